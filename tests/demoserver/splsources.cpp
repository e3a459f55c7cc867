/*
 * Supplies the demo server's interpreted procedures as a map from procedure name to the full
 * CREATE FUNCTION or CREATE PROCEDURE text, each held as a raw string literal so quotes, tabs and
 * line breaks reach the server unchanged. The sources cover a WHILE loop, IF/ELIF branches, RAISE
 * EXCEPTION with a defaulted parameter, SELECT INTO with NVL and with no WHERE, an UPDATE
 * returning DBINFO('sqlca.sqlerrd2'), nested calls, endless self-recursion, a CHAR(3) assignment
 * from a longer parameter and a call to csp_NotThere, which no entry here defines.
 */
#include "splsources.h"

QMap<QString, QString> interpretedSources()
{
    // Worked results: csp_Sum(4) stores pN as 4, so vI runs 1 to 4 and the sum is 10; were 4.4
    // kept, the loop would run once more and give 15. csp_Nested(2) calls csp_Sum(2) for 3, then
    // csp_Sum(3) for 6. csp_Refuse('x') takes the default -746 and raises it with 'Not x, ever';
    // any other number is raised by itself.
    return {
        {QStringLiteral("csp_Sum"), QStringLiteral(R"(CREATE FUNCTION csp_Sum(pN INTEGER)
	RETURNING INTEGER;

	DEFINE vI, vSum INTEGER;

	LET vI = 0;
	LET vSum = 0;
	LET pN = pN + 0.4; -- a parameter keeps its type: 4.4 is stored as 4
	WHILE vI < pN
		LET vI = vI + 1;
		LET vSum = vSum + vI;
	END WHILE;
	RETURN vSum;
END FUNCTION;
)")},
        {QStringLiteral("csp_Sign"), QStringLiteral(R"(CREATE FUNCTION csp_Sign(pN DECIMAL(8,2)) RETURNING VARCHAR(8);
	IF pN < 0 THEN
		RETURN 'negative';
	ELIF pN = 0 THEN
		RETURN 'zero';
	ELSE
		RETURN 'positive';
	END IF;
END FUNCTION;
)")},
        // No ";" after the parameters: the server takes that too.
        {QStringLiteral("csp_Refuse"), QStringLiteral(R"(CREATE PROCEDURE csp_Refuse(pName VARCHAR(20), pNumber INT DEFAULT -746)
	INSERT INTO tbl_Location (ObjectID, DisplayName) VALUES (fn_NewObjectID(), pName);
	IF pNumber = -746 THEN
		RAISE EXCEPTION -746, 0, 'Not ' || pName || ', ever';
	END IF;
	RAISE EXCEPTION pNumber;
END PROCEDURE;
)")},
        {QStringLiteral("csp_UserOf"), QStringLiteral(R"(CREATE FUNCTION csp_UserOf(pObjectID CHAR(36))
	RETURNING VARCHAR(20) AS Alias, INT AS Quota;

	DEFINE vAlias VARCHAR(20);
	DEFINE vQuota INT;

	SELECT Alias, Quota INTO vAlias, vQuota FROM tbl_User WHERE ObjectID = pObjectID;
	RETURN NVL(vAlias, 'nobody'), vQuota;
END FUNCTION;
)")},
        {QStringLiteral("csp_AnyUser"), QStringLiteral(R"(CREATE FUNCTION csp_AnyUser() RETURNING VARCHAR(20);
	DEFINE vAlias VARCHAR(20);

	SELECT Alias INTO vAlias FROM tbl_User;
	RETURN vAlias;
END FUNCTION;
)")},
        {QStringLiteral("csp_SetQuotas"), QStringLiteral(R"(CREATE FUNCTION csp_SetQuotas(pAlias VARCHAR(40), pQuota INT)
	RETURNING INT;

	UPDATE tbl_User SET Quota = pQuota WHERE Alias = pAlias OR Alias LIKE 'd%';
	RETURN DBINFO('sqlca.sqlerrd2');
END FUNCTION;
)")},
        {QStringLiteral("csp_Nested"), QStringLiteral(R"(CREATE FUNCTION csp_Nested(pN INT) RETURNING INT;
	DEFINE vFirst INT;
	DEFINE vSecond INT;

	EXECUTE FUNCTION csp_Sum(pN) INTO vFirst;
	LET vSecond = csp_Sum(vFirst);
	RETURN vSecond;
END FUNCTION;
)")},
        {QStringLiteral("csp_Forever"), QStringLiteral(R"(CREATE PROCEDURE csp_Forever(pName VARCHAR(20))
	INSERT INTO tbl_Location (ObjectID, DisplayName) VALUES (fn_NewObjectID(), pName);
	EXECUTE PROCEDURE csp_Forever(pName);
END PROCEDURE;
)")},
        {QStringLiteral("csp_NewPlace"), QStringLiteral(R"(CREATE FUNCTION csp_NewPlace(pName VARCHAR(20))
	RETURNING INT, CHAR(3);

	DEFINE vObjectID CHAR(36);
	DEFINE vShort CHAR(3);

	LET vObjectID = fn_NewObjectID();
	LET vShort = pName;
	INSERT INTO tbl_Location (ObjectID, DisplayName) VALUES (vObjectID, pName);
	RETURN LENGTH((SELECT ObjectID FROM tbl_Location WHERE DisplayName = pName)), vShort;
END FUNCTION;
)")},
        {QStringLiteral("csp_CallsMissing"), QStringLiteral(R"(CREATE PROCEDURE csp_CallsMissing(pName VARCHAR(20))
	INSERT INTO tbl_Location (ObjectID, DisplayName) VALUES (fn_NewObjectID(), pName);
	EXECUTE PROCEDURE csp_NotThere(pName);
END PROCEDURE;
)")},
    };
}
