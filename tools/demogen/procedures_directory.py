"""Stored procedures of the directory database."""

from schema import Parameter as P, Procedure

FULL_NAME = P("pFullName", "VARCHAR(255)", None, "Full name of the configuration value, beginning with System.",
              reftable="tbl_Configuration", refcolumn="FullName")
NOT_FOUND = ("NodeNotFound", "No configuration value has the full name given, or the name is that of a folder.")
WRONG_TYPE = ("WrongType", "The value has another type; use the procedure for that type.")
AUDIT = "\tEXECUTE PROCEDURE csp_AuditWrite('{name}', {target}, pAuditAlias, pAuditComponent);"


def configuration(kind, column, type_code, value_type, value_description, conversion, checks="", defines="", notes=None):
    name = f"csp_ConfigurationModify{kind}"
    return Procedure(
        name,
        f"Changes a configuration value of type {kind}.",
        [FULL_NAME, P("pValue", value_type, None, value_description)],
        f"""	DEFINE vObjectID CHAR(36);
	DEFINE vType INT;

	SELECT ObjectID, Type INTO vObjectID, vType FROM tbl_Configuration
		WHERE FullName = pFullName AND HasChildNodes = 0;
	IF vObjectID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No configuration value is named ' || pFullName;
	END IF;
	IF vType <> {type_code} THEN
		RAISE EXCEPTION -746, 0, pFullName || ' is not a value of type {kind}';
	END IF;
{checks}	UPDATE tbl_Configuration SET {column} = {conversion} WHERE ObjectID = vObjectID;
	EXECUTE PROCEDURE csp_ConfigurationNotify(vObjectID);
{AUDIT.format(name=name, target="pFullName")}""",
        notes=notes or "The running services read the new value within a minute.",
        exceptions=[NOT_FOUND, WRONG_TYPE] + ([("BadValue", "The value cannot be converted to the value's type.")] if checks else []))


OBJECT_ID = "CHAR(36)"

PROCEDURES = [
    configuration("Bool", "ValueBool", 11, "SMALLINT", "The new value: 1 for yes, 0 for no.",
                  "CASE WHEN pValue = 1 THEN 't' ELSE 'f' END",
                  checks="\tIF pValue NOT IN (0, 1) THEN\n\t\tRAISE EXCEPTION -746, 0, 'A yes or no value must be 0 or 1';\n\tEND IF;\n"),
    configuration("Long", "ValueLong", 3, "INTEGER", "The new whole number.", "pValue"),
    configuration("String", "ValueString", 8, "LVARCHAR(2048)", "The new text.", "pValue"),
    configuration("Date", "ValueDate", 7, "DATETIME YEAR TO SECOND", "The new date and time, for example 2024-03-01 08:00:00.", "pValue"),
    configuration("Float", "ValueFloat", 5, "VARCHAR(40)", "The new number, written with a point before the fraction.",
                  "vNumber",
                  defines="\tDEFINE vNumber FLOAT;\n",
                  checks="\tLET vNumber = pValue::FLOAT;\n",
                  notes="The number is passed as text so that the caller's decimal separator does not matter; it is converted on the server."),
    configuration("Guid", "ValueGUID", 88, "CHAR(36)", "Identifier of the object the value names.", "LOWER(pValue)"),
    Procedure("csp_ConfigurationModifyValue", "Changes a configuration value of any type, given as text and converted to the value's type.",
              [FULL_NAME, P("pValue", "LVARCHAR(2048)", None, "The new value as text.")],
              """	DEFINE vObjectID CHAR(36);
	DEFINE vType INT;

	SELECT ObjectID, Type INTO vObjectID, vType FROM tbl_Configuration
		WHERE FullName = pFullName AND HasChildNodes = 0;
	IF vObjectID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No configuration value is named ' || pFullName;
	END IF;
	IF vType = 3 THEN
		UPDATE tbl_Configuration SET ValueLong = pValue::INT WHERE ObjectID = vObjectID;
	ELIF vType = 5 THEN
		UPDATE tbl_Configuration SET ValueFloat = pValue::FLOAT WHERE ObjectID = vObjectID;
	ELIF vType = 7 THEN
		UPDATE tbl_Configuration SET ValueDate = pValue::DATETIME YEAR TO SECOND WHERE ObjectID = vObjectID;
	ELIF vType = 11 THEN
		UPDATE tbl_Configuration SET ValueBool = (pValue IN ('1', 't', 'true')) WHERE ObjectID = vObjectID;
	ELIF vType = 88 THEN
		UPDATE tbl_Configuration SET ValueGUID = LOWER(pValue) WHERE ObjectID = vObjectID;
	ELSE
		UPDATE tbl_Configuration SET ValueString = pValue WHERE ObjectID = vObjectID;
	END IF;
	EXECUTE PROCEDURE csp_ConfigurationNotify(vObjectID);
	EXECUTE PROCEDURE csp_AuditWrite('csp_ConfigurationModifyValue', pFullName, pAuditAlias, pAuditComponent);""",
              exceptions=[NOT_FOUND, ("BadValue", "The text cannot be converted to the value's type.")]),
    Procedure("csp_ConfigurationNotify", "Tells the running services that a configuration value has changed.",
              [P("pObjectID", OBJECT_ID, None, "The configuration value that changed.", reftable="tbl_Configuration", refcolumn="ObjectID")],
              """	INSERT INTO orviadyndb:tbl_ConfigurationChange (ObjectID, ConfigurationObjectID, ChangeTime, Processed)
		VALUES (fn_NewObjectID(), pObjectID, CURRENT YEAR TO SECOND, 'f');""",
              audit=False, notes="Called by the csp_ConfigurationModify procedures; there is no need to call it directly."),
    Procedure("csp_AuditWrite", "Writes a line to the audit log of the report database.",
              [P("pProcedureName", "VARCHAR(64)", None, "Procedure that made the change."),
               P("pTarget", "LVARCHAR(1024)", None, "Identifier or name of what was changed.")],
              """	INSERT INTO orviarptdb:tbl_AuditLog (RecordID, EventTime, AuditAlias, AuditComponent, ProcedureName, DatabaseName, Description)
		VALUES (0, CURRENT YEAR TO SECOND, pAuditAlias, pAuditComponent, pProcedureName, 'orviadirdb', pTarget);""",
              compact=True),
    Procedure("csp_UserCreate", "Creates a user with a mailbox from a user template and returns the new user's identifier.",
              [P("pAlias", "VARCHAR(64)", None, "Alias of the new user.", reftable="tbl_Alias", refcolumn="Alias"),
               P("pDisplayName", "VARCHAR(64)", None, "Full name of the new user.", reftable="tbl_User", refcolumn="DisplayName"),
               P("pFirstName", "VARCHAR(64)", "NULL", "Given name."),
               P("pLastName", "VARCHAR(64)", "NULL", "Family name."),
               P("pDtmfAccessId", "VARCHAR(40)", "NULL", "Extension of the new user; none when empty.", reftable="tbl_DtmfAccessId", refcolumn="DTMFAccessID"),
               P("pTemplateAlias", "VARCHAR(64)", "NULL", "Alias of the user template to copy; the default template when empty.", reftable="tbl_UserTemplate", refcolumn="Alias")],
              """	DEFINE vObjectID CHAR(36);
	DEFINE vTemplateID CHAR(36);
	DEFINE vTemplateHandlerID CHAR(36);
	DEFINE vHandlerID CHAR(36);

	IF EXISTS (SELECT 1 FROM tbl_Alias WHERE Alias = pAlias) THEN
		RAISE EXCEPTION -746, 0, 'The alias ' || pAlias || ' is already in use';
	END IF;
	IF pTemplateAlias IS NULL THEN
		SELECT ObjectID INTO vTemplateID FROM tbl_UserTemplate WHERE IsDefault = 1;
	ELSE
		SELECT ObjectID INTO vTemplateID FROM tbl_UserTemplate WHERE Alias = pTemplateAlias;
	END IF;
	IF vTemplateID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No user template is named ' || NVL(pTemplateAlias, '(default)');
	END IF;

	LET vObjectID = fn_NewObjectID();
	INSERT INTO tbl_User (ObjectID, DisplayName, FirstName, LastName, LocationObjectID, PartitionObjectID, CosObjectID, LanguageCode, CreationTime)
		SELECT vObjectID, pDisplayName, pFirstName, pLastName, LocationObjectID, PartitionObjectID, CosObjectID, LanguageCode, CURRENT YEAR TO SECOND
		FROM tbl_User WHERE ObjectID = vTemplateID;
	INSERT INTO tbl_GlobalUser (ObjectID, DisplayName, FirstName, LastName, LocationObjectID, PartitionObjectID, DigNetObjectID, IsLocal)
		SELECT ObjectID, DisplayName, FirstName, LastName, LocationObjectID, PartitionObjectID, ObjectID, 1 FROM tbl_User WHERE ObjectID = vObjectID;
	INSERT INTO tbl_Alias (ObjectID, Alias, Object_GlobalUserObjectID) VALUES (fn_NewObjectID(), pAlias, vObjectID);
	SELECT CallHandlerObjectID INTO vTemplateHandlerID FROM tbl_UserSubscriber WHERE ObjectID = vTemplateID;
	LET vHandlerID = csp_CallHandlerCopy(vTemplateHandlerID, pDisplayName, vObjectID);
	INSERT INTO tbl_UserSubscriber (ObjectID, CallHandlerObjectID, ListInDirectory, IsSetupComplete, CreationTime)
		VALUES (vObjectID, vHandlerID, 1, 0, CURRENT YEAR TO SECOND);
	IF pDtmfAccessId IS NOT NULL THEN
		EXECUTE FUNCTION csp_DtmfAccessIdCreate(vObjectID, pDtmfAccessId, NULL, 1, pAuditAlias, pAuditComponent);
	END IF;
	INSERT INTO tbl_MailboxMap (MailboxID, UserObjectID, MailboxStoreObjectID, CreationTime)
		SELECT FIRST 1 fn_NewObjectID(), vObjectID, s.ObjectID, CURRENT YEAR TO SECOND FROM tbl_MailboxStoreMap s WHERE s.IsEnabled = 1
		ORDER BY (SELECT COUNT(*) FROM tbl_MailboxMap m WHERE m.MailboxStoreObjectID = s.ObjectID);
	EXECUTE PROCEDURE csp_AuditWrite('csp_UserCreate', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              notes="The user is given the template's class of service, location and call handler settings, and a mailbox in the store with the most room.",
              exceptions=[("AliasInUse", "Another user, list or contact already has the alias."),
                          ("TemplateNotFound", "No user template has the alias given."),
                          ("ExtensionInUse", "The extension is already used in the partition.")]),
    Procedure("csp_UserModifyDisplayName", "Changes a user's display name, in the user and in the user's primary call handler. Returns the number of rows changed.",
              [P("pObjectID", OBJECT_ID, None, "The user.", reftable="tbl_User", refcolumn="ObjectID"),
               P("pDisplayName", "VARCHAR(64)", None, "The new name.", reftable="tbl_User", refcolumn="DisplayName")],
              """	DEFINE vCount INT;

	UPDATE tbl_User SET DisplayName = pDisplayName, ModificationTime = CURRENT YEAR TO SECOND WHERE ObjectID = pObjectID;
	LET vCount = DBINFO('sqlca.sqlerrd2');
	IF vCount = 0 THEN
		RAISE EXCEPTION -746, 0, 'No user has the identifier ' || pObjectID;
	END IF;
	UPDATE tbl_GlobalUser SET DisplayName = pDisplayName WHERE ObjectID = pObjectID;
	UPDATE tbl_Handler SET DisplayName = pDisplayName
		WHERE ObjectID = (SELECT CallHandlerObjectID FROM tbl_UserSubscriber WHERE ObjectID = pObjectID);
	EXECUTE PROCEDURE csp_AuditWrite('csp_UserModifyDisplayName', pObjectID, pAuditAlias, pAuditComponent);
	RETURN vCount;""",
              returning="INT", function=True,
              exceptions=[("UserNotFound", "No user has the identifier given.")]),
    Procedure("csp_UserModifyCos", "Moves a user to another class of service.",
              [P("pObjectID", OBJECT_ID, None, "The user.", reftable="tbl_User", refcolumn="ObjectID"),
               P("pCosObjectID", OBJECT_ID, None, "The class of service.", reftable="tbl_User", refcolumn="CosObjectID")],
              """	IF NOT EXISTS (SELECT 1 FROM tbl_Cos WHERE ObjectID = pCosObjectID) THEN
		RAISE EXCEPTION -746, 0, 'No class of service has the identifier ' || pCosObjectID;
	END IF;
	UPDATE tbl_User SET CosObjectID = pCosObjectID, ModificationTime = CURRENT YEAR TO SECOND WHERE ObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No user has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_UserModifyCos', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("CosNotFound", "No class of service has the identifier given."),
                          ("UserNotFound", "No user has the identifier given.")]),
    Procedure("csp_UserDelete", "Deletes a user with the user's mailbox, call handler, extensions and alias.",
              [P("pObjectID", OBJECT_ID, None, "The user.", reftable="tbl_User", refcolumn="ObjectID")],
              """	DEFINE vHandlerID CHAR(36);

	SELECT CallHandlerObjectID INTO vHandlerID FROM tbl_UserSubscriber WHERE ObjectID = pObjectID;
	IF vHandlerID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No user with a mailbox has the identifier ' || pObjectID;
	END IF;
	IF EXISTS (SELECT 1 FROM tbl_Location WHERE Admin_UserObjectID = pObjectID) THEN
		RAISE EXCEPTION -746, 0, 'The user is the administrator of a location';
	END IF;
	DELETE FROM tbl_MailboxMap WHERE UserObjectID = pObjectID;
	DELETE FROM tbl_DtmfAccessId WHERE Parent_SubscriberObjectID = pObjectID;
	DELETE FROM tbl_DistributionListMember WHERE MemberUserObjectID = pObjectID;
	DELETE FROM tbl_Alias WHERE Object_GlobalUserObjectID = pObjectID;
	DELETE FROM tbl_UserSubscriber WHERE ObjectID = pObjectID;
	EXECUTE PROCEDURE csp_CallHandlerDelete(vHandlerID, pAuditAlias, pAuditComponent);
	DELETE FROM tbl_GlobalUser WHERE ObjectID = pObjectID;
	DELETE FROM tbl_User WHERE ObjectID = pObjectID;
	EXECUTE PROCEDURE csp_AuditWrite('csp_UserDelete', pObjectID, pAuditAlias, pAuditComponent);""",
              notes="Call actions elsewhere that sent calls to the user's call handler are left as they are; the reference report of the administration tools finds them.",
              exceptions=[("UserNotFound", "No user with a mailbox has the identifier given."),
                          ("UserIsLocationAdmin", "The user is named as administrator of a location; name another one first.")]),
    Procedure("csp_AliasModify", "Gives a user, distribution list or contact a new alias.",
              [P("pObjectID", OBJECT_ID, None, "The object whose alias changes."),
               P("pAlias", "VARCHAR(64)", None, "The new alias.", reftable="tbl_Alias", refcolumn="Alias")],
              """	IF EXISTS (SELECT 1 FROM tbl_Alias WHERE Alias = pAlias) THEN
		RAISE EXCEPTION -746, 0, 'The alias ' || pAlias || ' is already in use';
	END IF;
	UPDATE tbl_Alias SET Alias = pAlias
		WHERE Object_GlobalUserObjectID = pObjectID OR Object_DistributionListObjectID = pObjectID OR Object_ContactObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No alias belongs to ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_AliasModify', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("AliasInUse", "Another object already has the alias."), ("ObjectNotFound", "No alias belongs to the object given.")]),
    Procedure("csp_DtmfAccessIdCreate", "Gives an object a further extension and returns the extension's identifier.",
              [P("pParentObjectID", OBJECT_ID, None, "The user, handler, distribution list, contact or location that gets the extension."),
               P("pDtmfAccessId", "VARCHAR(40)", None, "The extension number.", reftable="tbl_DtmfAccessId", refcolumn="DTMFAccessID"),
               P("pPartitionObjectID", OBJECT_ID, "NULL", "Partition of the extension; the owner's partition when empty.", reftable="tbl_DtmfAccessId", refcolumn="PartitionObjectID"),
               P("pIsPrimary", "SMALLINT", "0", "1 to make it the owner's main extension.", reftable="tbl_DtmfAccessId", refcolumn="IsPrimary")],
              """	DEFINE vObjectID CHAR(36);
	DEFINE vPartitionID CHAR(36);

	IF pDtmfAccessId MATCHES '*[^0-9*#]*' THEN
		RAISE EXCEPTION -746, 0, 'An extension holds only the keys 0 to 9, * and #';
	END IF;
	LET vPartitionID = pPartitionObjectID;
	IF vPartitionID IS NULL THEN
		SELECT PartitionObjectID INTO vPartitionID FROM tbl_User WHERE ObjectID = pParentObjectID;
	END IF;
	IF vPartitionID IS NULL THEN
		SELECT PartitionObjectID INTO vPartitionID FROM tbl_Handler WHERE ObjectID = pParentObjectID;
	END IF;
	IF vPartitionID IS NULL THEN
		SELECT PartitionObjectID INTO vPartitionID FROM tbl_DistributionList WHERE ObjectID = pParentObjectID;
	END IF;
	IF vPartitionID IS NULL THEN
		SELECT PartitionObjectID INTO vPartitionID FROM tbl_Location WHERE ObjectID = pParentObjectID;
	END IF;
	IF vPartitionID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No user, handler, list or location has the identifier ' || pParentObjectID;
	END IF;
	IF EXISTS (SELECT 1 FROM tbl_DtmfAccessId WHERE DTMFAccessID = pDtmfAccessId AND PartitionObjectID = vPartitionID) THEN
		RAISE EXCEPTION -746, 0, 'The extension ' || pDtmfAccessId || ' is already used in the partition';
	END IF;
	LET vObjectID = fn_NewObjectID();
	IF EXISTS (SELECT 1 FROM tbl_User WHERE ObjectID = pParentObjectID) THEN
		INSERT INTO tbl_DtmfAccessId (ObjectID, DTMFAccessID, PartitionObjectID, IsPrimary, Parent_SubscriberObjectID)
			VALUES (vObjectID, pDtmfAccessId, vPartitionID, pIsPrimary, pParentObjectID);
	ELIF EXISTS (SELECT 1 FROM tbl_Handler WHERE ObjectID = pParentObjectID) THEN
		INSERT INTO tbl_DtmfAccessId (ObjectID, DTMFAccessID, PartitionObjectID, IsPrimary, Parent_HandlerObjectID)
			VALUES (vObjectID, pDtmfAccessId, vPartitionID, pIsPrimary, pParentObjectID);
	ELIF EXISTS (SELECT 1 FROM tbl_DistributionList WHERE ObjectID = pParentObjectID) THEN
		INSERT INTO tbl_DtmfAccessId (ObjectID, DTMFAccessID, PartitionObjectID, IsPrimary, Parent_DistributionListObjectID)
			VALUES (vObjectID, pDtmfAccessId, vPartitionID, pIsPrimary, pParentObjectID);
	ELSE
		INSERT INTO tbl_DtmfAccessId (ObjectID, DTMFAccessID, PartitionObjectID, IsPrimary, Parent_LocationObjectID)
			VALUES (vObjectID, pDtmfAccessId, vPartitionID, pIsPrimary, pParentObjectID);
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_DtmfAccessIdCreate', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              exceptions=[("BadDigits", "The extension holds characters other than 0 to 9, * and #."),
                          ("OwnerNotFound", "The identifier names no user, handler, list or location."),
                          ("ExtensionInUse", "The extension is already used in the partition.")]),
    Procedure("csp_DtmfAccessIdDelete", "Removes an extension.",
              [P("pObjectID", OBJECT_ID, None, "The extension.", reftable="tbl_DtmfAccessId", refcolumn="ObjectID")],
              """	DELETE FROM tbl_DtmfAccessId WHERE ObjectID = pObjectID AND IsPrimary = 0;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'Main extensions are changed, not removed';
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_DtmfAccessIdDelete', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("PrimaryExtension", "The extension is its owner's main extension, or does not exist.")]),
    Procedure("csp_CallHandlerCreate", "Creates a call handler from a template and returns its identifier.",
              [P("pDisplayName", "VARCHAR(64)", None, "Name of the new handler.", reftable="tbl_Handler", refcolumn="DisplayName"),
               P("pTemplateObjectID", OBJECT_ID, "NULL", "The call handler template to copy; the system template when empty.", reftable="tbl_CallHandler", refcolumn="TemplateObjectID"),
               P("pDtmfAccessId", "VARCHAR(40)", "NULL", "Extension of the new handler.", reftable="tbl_DtmfAccessId", refcolumn="DTMFAccessID"),
               P("pRecipientObjectID", OBJECT_ID, "NULL", "User who receives messages left at the handler.", reftable="tbl_CallHandler", refcolumn="Recipient_GlobalUserObjectID")],
              """	DEFINE vObjectID CHAR(36);

	LET vObjectID = csp_CallHandlerCopy(pTemplateObjectID, pDisplayName, pRecipientObjectID);
	UPDATE tbl_CallHandler SET IsPrimary = 0, IsTemplate = 0 WHERE ObjectID = vObjectID;
	IF pDtmfAccessId IS NOT NULL THEN
		EXECUTE FUNCTION csp_DtmfAccessIdCreate(vObjectID, pDtmfAccessId, NULL, 1, pAuditAlias, pAuditComponent);
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_CallHandlerCreate', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              notes="The new handler gets the template's greetings, menu entries and transfer rules.",
              exceptions=[("TemplateNotFound", "The template identifier names no call handler template."),
                          ("ExtensionInUse", "The extension is already used in the partition.")]),
    Procedure("csp_CallHandlerCopy", "Copies a call handler with its greetings, menu entries and transfer rules; returns the copy's identifier.",
              [P("pSourceObjectID", OBJECT_ID, None, "The handler to copy.", reftable="tbl_CallHandler", refcolumn="ObjectID"),
               P("pDisplayName", "VARCHAR(64)", None, "Name of the copy."),
               P("pRecipientObjectID", OBJECT_ID, None, "Recipient of the copy's messages.")],
              """	DEFINE vObjectID CHAR(36);

	LET vObjectID = fn_NewObjectID();
	INSERT INTO tbl_Handler (ObjectID, DisplayName, ObjectType, LocationObjectID, PartitionObjectID, LanguageCode, CreationTime)
		SELECT vObjectID, pDisplayName, 3, LocationObjectID, PartitionObjectID, LanguageCode, CURRENT YEAR TO SECOND
		FROM tbl_Handler WHERE ObjectID = pSourceObjectID;
	INSERT INTO tbl_CallHandler (ObjectID, IsPrimary, IsTemplate, Recipient_GlobalUserObjectID, TemplateObjectID, MaxMsgLength, SendUrgentMsg, EditMsg)
		SELECT vObjectID, IsPrimary, 0, pRecipientObjectID, pSourceObjectID, MaxMsgLength, SendUrgentMsg, EditMsg
		FROM tbl_CallHandler WHERE ObjectID = pSourceObjectID;
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True, audit=False),
    Procedure("csp_CallHandlerModifyDisplayName", "Renames a call handler.",
              [P("pObjectID", OBJECT_ID, None, "The call handler.", reftable="tbl_Handler", refcolumn="ObjectID"),
               P("pDisplayName", "VARCHAR(64)", None, "The new name.", reftable="tbl_Handler", refcolumn="DisplayName")],
              """	UPDATE tbl_Handler SET DisplayName = pDisplayName WHERE ObjectID = pObjectID AND ObjectType = 3;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No call handler has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_CallHandlerModifyDisplayName', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("HandlerNotFound", "No call handler has the identifier given.")], compact=True),
    Procedure("csp_CallHandlerDelete", "Deletes a call handler with its greetings, menu entries, transfer rules and extensions.",
              [P("pObjectID", OBJECT_ID, None, "The call handler.", reftable="tbl_Handler", refcolumn="ObjectID")],
              """	IF EXISTS (SELECT 1 FROM tbl_CallHandler WHERE ObjectID = pObjectID AND IsTemplate = 1) THEN
		RAISE EXCEPTION -746, 0, 'A template cannot be deleted';
	END IF;
	DELETE FROM tbl_MenuEntry WHERE CallHandlerObjectID = pObjectID;
	DELETE FROM tbl_Greeting WHERE CallHandlerObjectID = pObjectID;
	DELETE FROM tbl_TransferOption WHERE CallHandlerObjectID = pObjectID;
	DELETE FROM tbl_DtmfAccessId WHERE Parent_HandlerObjectID = pObjectID;
	DELETE FROM tbl_CallHandler WHERE ObjectID = pObjectID;
	DELETE FROM tbl_Handler WHERE ObjectID = pObjectID;
	EXECUTE PROCEDURE csp_AuditWrite('csp_CallHandlerDelete', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("HandlerIsTemplate", "The handler is a template.")]),
    Procedure("csp_GreetingModify", "Changes one greeting of a call handler. Parameters left empty keep their value.",
              [P("pCallHandlerObjectID", OBJECT_ID, None, "The call handler.", reftable="tbl_Greeting", refcolumn="CallHandlerObjectID"),
               P("pGreetingType", "SMALLINT", None, "Which greeting.", reftable="tbl_Greeting", refcolumn="GreetingType"),
               P("pEnabled", "SMALLINT", "NULL", "1 to play the greeting.", reftable="tbl_Greeting", refcolumn="Enabled"),
               P("pPlayWhat", "SMALLINT", "NULL", "What the greeting plays.", reftable="tbl_Greeting", refcolumn="PlayWhat"),
               P("pTimeExpires", "DATETIME YEAR TO SECOND", "NULL", "When the greeting switches itself off.", reftable="tbl_Greeting", refcolumn="TimeExpires")],
              """	UPDATE tbl_Greeting SET
		Enabled = NVL(pEnabled, Enabled),
		PlayWhat = NVL(pPlayWhat, PlayWhat),
		TimeExpires = NVL(pTimeExpires, TimeExpires)
		WHERE CallHandlerObjectID = pCallHandlerObjectID AND GreetingType = pGreetingType;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'The call handler has no greeting of that type';
	END IF;
	IF pGreetingType = 0 AND pEnabled = 0 THEN
		RAISE EXCEPTION -746, 0, 'The standard greeting cannot be switched off';
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_GreetingModify', pCallHandlerObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("GreetingNotFound", "The call handler has no greeting of the type given."),
                          ("StandardAlwaysOn", "The standard greeting cannot be switched off.")]),
    Procedure("csp_MenuEntryModify", "Sets what happens when a caller presses a key during a call handler's greeting.",
              [P("pCallHandlerObjectID", OBJECT_ID, None, "The call handler.", reftable="tbl_MenuEntry", refcolumn="CallHandlerObjectID"),
               P("pTouchtoneKey", "CHAR(1)", None, "The key: 0 to 9, * or #.", reftable="tbl_MenuEntry", refcolumn="TouchtoneKey"),
               P("pAction", "SMALLINT", None, "What happens.", reftable="tbl_CallAction", refcolumn="Action"),
               P("pTargetHandlerObjectID", OBJECT_ID, "NULL", "Handler the call goes to.", reftable="tbl_CallAction", refcolumn="TargetHandlerObjectID"),
               P("pTargetConversation", "VARCHAR(64)", "NULL", "Conversation the call enters.", reftable="tbl_CallAction", refcolumn="TargetConversation"),
               P("pLocked", "SMALLINT", "NULL", "1 to take no further digits as an extension.", reftable="tbl_MenuEntry", refcolumn="Locked")],
              """	DEFINE vActionID CHAR(36);

	SELECT CallActionObjectID INTO vActionID FROM tbl_MenuEntry
		WHERE CallHandlerObjectID = pCallHandlerObjectID AND TouchtoneKey = pTouchtoneKey;
	IF vActionID IS NULL THEN
		LET vActionID = fn_NewObjectID();
		INSERT INTO tbl_CallAction (ObjectID, Action) VALUES (vActionID, 0);
		INSERT INTO tbl_MenuEntry (ObjectID, CallHandlerObjectID, TouchtoneKey, CallActionObjectID, Locked)
			VALUES (fn_NewObjectID(), pCallHandlerObjectID, pTouchtoneKey, vActionID, 0);
	END IF;
	IF pAction = 2 AND pTargetHandlerObjectID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'Name the handler that the call goes to';
	END IF;
	UPDATE tbl_CallAction SET Action = pAction, TargetHandlerObjectID = pTargetHandlerObjectID, TargetConversation = pTargetConversation
		WHERE ObjectID = vActionID;
	UPDATE tbl_MenuEntry SET Locked = NVL(pLocked, Locked)
		WHERE CallHandlerObjectID = pCallHandlerObjectID AND TouchtoneKey = pTouchtoneKey;
	EXECUTE PROCEDURE csp_AuditWrite('csp_MenuEntryModify', pCallHandlerObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("TargetMissing", "The action sends the call to a handler, but none is named.")]),
    Procedure("csp_TransferOptionModify", "Changes one transfer rule of a call handler. Parameters left empty keep their value.",
              [P("pCallHandlerObjectID", OBJECT_ID, None, "The call handler.", reftable="tbl_TransferOption", refcolumn="CallHandlerObjectID"),
               P("pTransferOptionType", "SMALLINT", None, "Which rule.", reftable="tbl_TransferOption", refcolumn="TransferOptionType"),
               P("pEnabled", "SMALLINT", "NULL", "1 to use the rule.", reftable="tbl_TransferOption", refcolumn="Enabled"),
               P("pExtension", "VARCHAR(40)", "NULL", "Number to ring.", reftable="tbl_TransferOption", refcolumn="Extension"),
               P("pRingsToWait", "SMALLINT", "NULL", "Rings before the caller is taken back.", reftable="tbl_TransferOption", refcolumn="RingsToWait")],
              """	UPDATE tbl_TransferOption SET
		Enabled = NVL(pEnabled, Enabled),
		Extension = NVL(pExtension, Extension),
		RingsToWait = NVL(pRingsToWait, RingsToWait)
		WHERE CallHandlerObjectID = pCallHandlerObjectID AND TransferOptionType = pTransferOptionType;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'The call handler has no transfer rule of that type';
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_TransferOptionModify', pCallHandlerObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("RuleNotFound", "The call handler has no transfer rule of the type given.")]),
    Procedure("csp_DistributionListCreate", "Creates a distribution list and returns its identifier.",
              [P("pAlias", "VARCHAR(64)", None, "Alias of the list.", reftable="tbl_Alias", refcolumn="Alias"),
               P("pDisplayName", "VARCHAR(64)", None, "Name of the list.", reftable="tbl_DistributionList", refcolumn="DisplayName"),
               P("pDtmfAccessId", "VARCHAR(40)", "NULL", "Extension of the list.", reftable="tbl_DtmfAccessId", refcolumn="DTMFAccessID")],
              """	DEFINE vObjectID CHAR(36);

	IF EXISTS (SELECT 1 FROM tbl_Alias WHERE Alias = pAlias) THEN
		RAISE EXCEPTION -746, 0, 'The alias ' || pAlias || ' is already in use';
	END IF;
	LET vObjectID = fn_NewObjectID();
	INSERT INTO tbl_DistributionList (ObjectID, DisplayName, LocationObjectID, PartitionObjectID, IsPublic, IsSystem, AllowContacts, CreationTime)
		SELECT vObjectID, pDisplayName, ObjectID, PartitionObjectID, 1, 0, 0, CURRENT YEAR TO SECOND FROM tbl_Location WHERE IsPrimary = 1;
	INSERT INTO tbl_Alias (ObjectID, Alias, Object_DistributionListObjectID) VALUES (fn_NewObjectID(), pAlias, vObjectID);
	IF pDtmfAccessId IS NOT NULL THEN
		EXECUTE FUNCTION csp_DtmfAccessIdCreate(vObjectID, pDtmfAccessId, NULL, 1, pAuditAlias, pAuditComponent);
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_DistributionListCreate', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              exceptions=[("AliasInUse", "Another object already has the alias.")]),
    Procedure("csp_DistributionListMemberAdd", "Adds a user, list or contact to a distribution list and returns the membership's identifier.",
              [P("pDistributionListObjectID", OBJECT_ID, None, "The list.", reftable="tbl_DistributionListMember", refcolumn="DistributionListObjectID"),
               P("pMemberObjectID", OBJECT_ID, None, "The user, list or contact to add.")],
              """	DEFINE vObjectID CHAR(36);

	IF pMemberObjectID = pDistributionListObjectID THEN
		RAISE EXCEPTION -746, 0, 'A list cannot be a member of itself';
	END IF;
	LET vObjectID = fn_NewObjectID();
	IF EXISTS (SELECT 1 FROM tbl_User WHERE ObjectID = pMemberObjectID) THEN
		INSERT INTO tbl_DistributionListMember (ObjectID, DistributionListObjectID, MemberUserObjectID, CreationTime)
			VALUES (vObjectID, pDistributionListObjectID, pMemberObjectID, CURRENT YEAR TO SECOND);
	ELIF EXISTS (SELECT 1 FROM tbl_DistributionList WHERE ObjectID = pMemberObjectID) THEN
		INSERT INTO tbl_DistributionListMember (ObjectID, DistributionListObjectID, MemberDistributionListObjectID, CreationTime)
			VALUES (vObjectID, pDistributionListObjectID, pMemberObjectID, CURRENT YEAR TO SECOND);
	ELIF EXISTS (SELECT 1 FROM tbl_Contact WHERE ObjectID = pMemberObjectID) THEN
		INSERT INTO tbl_DistributionListMember (ObjectID, DistributionListObjectID, MemberContactObjectID, CreationTime)
			VALUES (vObjectID, pDistributionListObjectID, pMemberObjectID, CURRENT YEAR TO SECOND);
	ELSE
		RAISE EXCEPTION -746, 0, 'No user, list or contact has the identifier ' || pMemberObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_DistributionListMemberAdd', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              exceptions=[("MemberIsList", "The list was to be made a member of itself."),
                          ("MemberNotFound", "The member identifier names no user, list or contact.")]),
    Procedure("csp_DistributionListMemberRemove", "Removes a member from a distribution list.",
              [P("pObjectID", OBJECT_ID, None, "The membership.", reftable="tbl_DistributionListMember", refcolumn="ObjectID")],
              """	DELETE FROM tbl_DistributionListMember WHERE ObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No list membership has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_DistributionListMemberRemove', pObjectID, pAuditAlias, pAuditComponent);""",
              compact=True, exceptions=[("MembershipNotFound", "No list membership has the identifier given.")]),
    Procedure("csp_CredentialReset", "Sets a new password or PIN for a user and unlocks the account.",
              [P("pUserObjectID", OBJECT_ID, None, "The user.", reftable="tbl_Credential", refcolumn="UserObjectID"),
               P("pCredentialType", "SMALLINT", None, "3 for the password, 4 for the PIN.", reftable="tbl_Credential", refcolumn="CredentialType"),
               P("pCredentials", "VARCHAR(128)", None, "The new secret, in clear; it is stored hashed."),
               P("pMustChange", "SMALLINT", "1", "1 when the user must choose a new secret at the next sign-in.", reftable="tbl_Credential", refcolumn="CredMustChange")],
              """	DEFINE vMinLength SMALLINT;

	SELECT p.MinLength INTO vMinLength FROM tbl_Credential c, tbl_CredentialPolicy p
		WHERE c.UserObjectID = pUserObjectID AND c.CredentialType = pCredentialType AND p.ObjectID = c.CredentialPolicyObjectID;
	IF LENGTH(pCredentials) < vMinLength THEN
		RAISE EXCEPTION -746, 0, 'The secret is shorter than the policy allows';
	END IF;
	UPDATE tbl_Credential SET Credentials = fn_HashCredential(pCredentials), CredMustChange = pMustChange,
		Locked = 0, HackCount = 0, TimeChanged = CURRENT YEAR TO SECOND
		WHERE UserObjectID = pUserObjectID AND CredentialType = pCredentialType;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No credential of that type belongs to ' || pUserObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_CredentialReset', pUserObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("TooShort", "The new secret is shorter than the credential policy allows."),
                          ("CredentialNotFound", "The user has no credential of the type given.")]),
    Procedure("csp_CredentialUnlock", "Unlocks a user's account after too many failed sign-ins.",
              [P("pUserObjectID", OBJECT_ID, None, "The user.", reftable="tbl_Credential", refcolumn="UserObjectID"),
               P("pCredentialType", "SMALLINT", "NULL", "3 for the password, 4 for the PIN; both when empty.", reftable="tbl_Credential", refcolumn="CredentialType")],
              """	UPDATE tbl_Credential SET Locked = 0, HackCount = 0, TimeLockout = NULL
		WHERE UserObjectID = pUserObjectID AND (pCredentialType IS NULL OR CredentialType = pCredentialType);
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No credential belongs to ' || pUserObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_CredentialUnlock', pUserObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("CredentialNotFound", "The user has no credential of the type given.")]),
    Procedure("csp_NotificationDeviceModifyActive", "Switches a notification device on or off.",
              [P("pObjectID", OBJECT_ID, None, "The device.", reftable="tbl_NotificationDevice", refcolumn="ObjectID"),
               P("pActive", "SMALLINT", None, "1 to use the device.", reftable="tbl_NotificationDevice", refcolumn="Active")],
              """	UPDATE tbl_NotificationDevice SET Active = pActive WHERE ObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No notification device has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_NotificationDeviceModifyActive', pObjectID, pAuditAlias, pAuditComponent);""",
              compact=True, exceptions=[("DeviceNotFound", "No notification device has the identifier given.")]),
    Procedure("csp_PartitionCreate", "Creates a partition and returns its identifier.",
              [P("pName", "VARCHAR(64)", None, "Name of the partition.", reftable="tbl_Partition", refcolumn="Name"),
               P("pDescription", "VARCHAR(255)", "NULL", "What the partition is for.", reftable="tbl_Partition", refcolumn="Description"),
               P("pLocationObjectID", OBJECT_ID, "NULL", "Location that owns it; this server's location when empty.", reftable="tbl_Partition", refcolumn="LocationObjectID")],
              """	DEFINE vObjectID CHAR(36);

	IF EXISTS (SELECT 1 FROM tbl_Partition WHERE Name = pName) THEN
		RAISE EXCEPTION -746, 0, 'A partition is already named ' || pName;
	END IF;
	LET vObjectID = fn_NewObjectID();
	INSERT INTO tbl_Partition (ObjectID, Name, Description, LocationObjectID)
		VALUES (vObjectID, pName, pDescription, NVL(pLocationObjectID, (SELECT ObjectID FROM tbl_Location WHERE IsPrimary = 1)));
	EXECUTE PROCEDURE csp_AuditWrite('csp_PartitionCreate', vObjectID, pAuditAlias, pAuditComponent);
	RETURN vObjectID;""",
              returning="CHAR(36)", function=True,
              exceptions=[("NameInUse", "Another partition has the name.")]),
    Procedure("csp_SearchSpaceMemberAdd", "Adds a partition to a search space.",
              [P("pSearchSpaceObjectID", OBJECT_ID, None, "The search space.", reftable="tbl_SearchSpaceMember", refcolumn="SearchSpaceObjectID"),
               P("pPartitionObjectID", OBJECT_ID, None, "The partition.", reftable="tbl_SearchSpaceMember", refcolumn="PartitionObjectID"),
               P("pSortOrder", "SMALLINT", "NULL", "Position in the search; last when empty.", reftable="tbl_SearchSpaceMember", refcolumn="SortOrder")],
              """	DEFINE vSortOrder SMALLINT;

	IF EXISTS (SELECT 1 FROM tbl_SearchSpaceMember WHERE SearchSpaceObjectID = pSearchSpaceObjectID AND PartitionObjectID = pPartitionObjectID) THEN
		RAISE EXCEPTION -746, 0, 'The partition is already in the search space';
	END IF;
	IF pSortOrder IS NULL THEN
		SELECT NVL(MAX(SortOrder), 0) + 1 INTO vSortOrder FROM tbl_SearchSpaceMember WHERE SearchSpaceObjectID = pSearchSpaceObjectID;
	ELSE
		LET vSortOrder = pSortOrder;
	END IF;
	INSERT INTO tbl_SearchSpaceMember (ObjectID, SearchSpaceObjectID, PartitionObjectID, SortOrder)
		VALUES (fn_NewObjectID(), pSearchSpaceObjectID, pPartitionObjectID, vSortOrder);
	EXECUTE PROCEDURE csp_AuditWrite('csp_SearchSpaceMemberAdd', pSearchSpaceObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("AlreadyMember", "The partition is already in the search space.")]),
    Procedure("csp_RoutingRuleModifyState", "Switches a routing rule on or off.",
              [P("pObjectID", OBJECT_ID, None, "The routing rule.", reftable="tbl_RoutingRule", refcolumn="ObjectID"),
               P("pState", "SMALLINT", None, "0 to switch the rule on, 1 to switch it off.", reftable="tbl_RoutingRule", refcolumn="State")],
              """	IF pState NOT IN (0, 1) THEN
		RAISE EXCEPTION -746, 0, 'The state is 0 or 1';
	END IF;
	UPDATE tbl_RoutingRule SET State = pState WHERE ObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No routing rule has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_RoutingRuleModifyState', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("BadState", "The state is neither 0 nor 1."), ("RuleNotFound", "No routing rule has the identifier given.")]),
    Procedure("csp_TaskPeriodicModify", "Changes how often a periodic task runs and when it runs next.",
              [P("pObjectID", OBJECT_ID, None, "The task.", reftable="tbl_TaskPeriodic", refcolumn="ObjectID"),
               P("pIntervalMinutes", "INTEGER", None, "Minutes between two runs.", reftable="tbl_TaskPeriodic", refcolumn="IntervalMinutes"),
               P("pNextRun", "DATETIME YEAR TO SECOND", "NULL", "When the task runs next; unchanged when empty.", reftable="tbl_TaskPeriodic", refcolumn="NextRun")],
              """	UPDATE tbl_TaskPeriodic SET IntervalMinutes = pIntervalMinutes, NextRun = NVL(pNextRun, NextRun) WHERE ObjectID = pObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No periodic task has the identifier ' || pObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_TaskPeriodicModify', pObjectID, pAuditAlias, pAuditComponent);""",
              exceptions=[("TaskNotFound", "No periodic task has the identifier given.")]),
    Procedure("csp_MailboxMove", "Moves a user's mailbox to another mailbox store.",
              [P("pUserObjectID", OBJECT_ID, None, "The user.", reftable="tbl_MailboxMap", refcolumn="UserObjectID"),
               P("pMailboxStoreObjectID", OBJECT_ID, None, "The store to move to.", reftable="tbl_MailboxMap", refcolumn="MailboxStoreObjectID")],
              """	IF NOT EXISTS (SELECT 1 FROM tbl_MailboxStoreMap WHERE ObjectID = pMailboxStoreObjectID AND IsEnabled = 1) THEN
		RAISE EXCEPTION -746, 0, 'The mailbox store does not exist or takes no new mailboxes';
	END IF;
	UPDATE tbl_MailboxMap SET MailboxStoreObjectID = pMailboxStoreObjectID WHERE UserObjectID = pUserObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No mailbox belongs to ' || pUserObjectID;
	END IF;
	EXECUTE PROCEDURE csp_AuditWrite('csp_MailboxMove', pUserObjectID, pAuditAlias, pAuditComponent);""",
              notes="The messages are copied by the mailbox store service after the map has changed; until then the user hears no messages.",
              exceptions=[("StoreNotAvailable", "The store does not exist or takes no new mailboxes."),
                          ("MailboxNotFound", "The user has no mailbox.")]),
    Procedure("csp_GetDirectoryCounts", "Counts the users, call handlers and distribution lists of this server.",
              [],
              """	DEFINE vUsers INT;
	DEFINE vHandlers INT;
	DEFINE vLists INT;

	SELECT COUNT(*) INTO vUsers FROM tbl_UserSubscriber;
	SELECT COUNT(*) INTO vHandlers FROM tbl_CallHandler WHERE IsPrimary = 0 AND IsTemplate = 0;
	SELECT COUNT(*) INTO vLists FROM tbl_DistributionList;
	RETURN vUsers, vHandlers, vLists;""",
              returning="INT AS users, INT AS callhandlers, INT AS distributionlists", function=True, audit=False),
    Procedure("csp_GetNextDtmfAccessId", "Finds the lowest free extension of a given length in a partition.",
              [P("pPartitionObjectID", OBJECT_ID, None, "The partition.", reftable="tbl_DtmfAccessId", refcolumn="PartitionObjectID"),
               P("pLength", "SMALLINT", "4", "Number of digits.")],
              """	DEFINE vCandidate INT;

	LET vCandidate = POW(10, pLength - 1);
	WHILE EXISTS (SELECT 1 FROM tbl_DtmfAccessId WHERE PartitionObjectID = pPartitionObjectID AND DTMFAccessID = vCandidate || '')
		LET vCandidate = vCandidate + 1;
	END WHILE;
	RETURN vCandidate || '';""",
              returning="VARCHAR(40)", function=True, audit=False, compact=True),
]
