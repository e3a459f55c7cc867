"""Stored procedures of the mailbox store, dynamic and report databases."""

from schema import Parameter as P, Procedure

MAILBOX = [
    Procedure("csp_MessageMarkSeen", "Marks a message as heard or as new.",
              [P("pMessageObjectID", "CHAR(36)", None, "The message.", reftable="tbl_Message", refcolumn="MessageObjectID"),
               P("pSeen", "BOOLEAN", "'t'", "t to mark the message heard, f to mark it new.")],
              """	UPDATE tbl_Message SET Seen = pSeen, ModificationTime = CURRENT YEAR TO SECOND
		WHERE MessageObjectID = pMessageObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No message has the identifier ' || pMessageObjectID;
	END IF;
	EXECUTE PROCEDURE csp_MessageCountRefresh(pMessageObjectID);""",
              notes="The owner's message waiting lamp follows within a few seconds.",
              exceptions=[("MessageNotFound", "No message has the identifier given.")]),
    Procedure("csp_MessageDelete", "Moves a message to the deleted folder of its mailbox.",
              [P("pMessageObjectID", "CHAR(36)", None, "The message.", reftable="tbl_Message", refcolumn="MessageObjectID")],
              """	DEFINE vMailboxID CHAR(36);
	DEFINE vFolderID CHAR(36);

	SELECT MailboxObjectID INTO vMailboxID FROM tbl_Message WHERE MessageObjectID = pMessageObjectID;
	IF vMailboxID IS NULL THEN
		RAISE EXCEPTION -746, 0, 'No message has the identifier ' || pMessageObjectID;
	END IF;
	IF EXISTS (SELECT 1 FROM tbl_Mailbox WHERE ObjectID = vMailboxID AND Undeletable = 1) THEN
		RAISE EXCEPTION -746, 0, 'Messages of this mailbox may not be deleted';
	END IF;
	SELECT f.ObjectID INTO vFolderID FROM tbl_Folder f, tbl_FolderInfo i
		WHERE f.MailboxObjectID = vMailboxID AND i.FolderInfoObjectID = f.FolderInfoObjectID AND i.FolderType = 2;
	UPDATE tbl_Message SET Deleted = 't'::BOOLEAN, FolderObjectID = vFolderID, ModificationTime = CURRENT YEAR TO SECOND
		WHERE MessageObjectID = pMessageObjectID;""",
              exceptions=[("MessageNotFound", "No message has the identifier given."),
                          ("MailboxUndeletable", "The mailbox keeps all messages for legal reasons.")]),
    Procedure("csp_MailboxEmptyDeleted", "Removes the messages in a mailbox's deleted folder and returns how many were removed.",
              [P("pMailboxObjectID", "CHAR(36)", None, "The mailbox.", reftable="tbl_Mailbox", refcolumn="ObjectID")],
              """	DEFINE vCount INT;

	DELETE FROM tbl_Attachment WHERE MessageObjectID IN
		(SELECT MessageObjectID FROM tbl_Message WHERE MailboxObjectID = pMailboxObjectID AND Deleted = 't'::BOOLEAN);
	DELETE FROM tbl_Message WHERE MailboxObjectID = pMailboxObjectID AND Deleted = 't'::BOOLEAN;
	LET vCount = DBINFO('sqlca.sqlerrd2');
	RETURN vCount;""",
              returning="INT", function=True),
    Procedure("csp_QuotaModify", "Changes the size limits of mailboxes. Parameters left empty keep their value.",
              [P("pQuotaObjectID", "CHAR(36)", None, "The limits.", reftable="tbl_Quota", refcolumn="QuotaObjectID"),
               P("pReceive", "INT8", "NULL", "Size in kilobytes above which no more messages are taken.", reftable="tbl_Quota", refcolumn="Receive"),
               P("pSend", "INT8", "NULL", "Size in kilobytes above which the owner may not send.", reftable="tbl_Quota", refcolumn="Send"),
               P("pWarning", "INT8", "NULL", "Size in kilobytes at which the owner is warned.", reftable="tbl_Quota", refcolumn="Warning")],
              """	UPDATE tbl_Quota SET Receive = NVL(pReceive, Receive), Send = NVL(pSend, Send), Warning = NVL(pWarning, Warning)
		WHERE QuotaObjectID = pQuotaObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No quota has the identifier ' || pQuotaObjectID;
	END IF;""",
              exceptions=[("QuotaNotFound", "No quota has the identifier given.")]),
    Procedure("csp_GetMailboxSize", "Returns the number of messages in a mailbox and their size in bytes.",
              [P("pMailboxObjectID", "CHAR(36)", None, "The mailbox.", reftable="tbl_Mailbox", refcolumn="ObjectID")],
              """	DEFINE vCount INT;
	DEFINE vBytes BIGINT;

	SELECT COUNT(*), NVL(SUM(ByteSize), 0) INTO vCount, vBytes FROM tbl_Message WHERE MailboxObjectID = pMailboxObjectID;
	RETURN vCount, vBytes;""",
              returning="INT AS messages, BIGINT AS bytes", function=True, audit=False),
    Procedure("csp_MessageCountRefresh", "Recounts the new and saved messages of the mailbox that holds a message.",
              [P("pMessageObjectID", "CHAR(36)", None, "A message of the mailbox.", reftable="tbl_Message", refcolumn="MessageObjectID")],
              """	DEFINE vUserID CHAR(36);

	SELECT b.UserObjectID INTO vUserID FROM tbl_Message m, tbl_Mailbox b
		WHERE m.MessageObjectID = pMessageObjectID AND b.ObjectID = m.MailboxObjectID;
	UPDATE orviadyndb:tbl_MessageCount SET
		NewVoice = (SELECT COUNT(*) FROM tbl_Message m, tbl_Mailbox b WHERE b.UserObjectID = vUserID AND m.MailboxObjectID = b.ObjectID AND m.Seen = 'f'::BOOLEAN AND m.Deleted = 'f'::BOOLEAN),
		LastUpdate = CURRENT YEAR TO SECOND
		WHERE UserObjectID = vUserID;""",
              audit=False),
]

DYNAMIC = [
    Procedure("csp_MwiRequestCreate", "Asks for a user's message waiting lamp to be switched on or off.",
              [P("pUserObjectID", "CHAR(36)", None, "The directory user.", reftable="tbl_MwiRequest", refcolumn="UserObjectID"),
               P("pExtension", "VARCHAR(40)", None, "Extension of the lamp.", reftable="tbl_MwiRequest", refcolumn="Extension"),
               P("pMwiOn", "BOOLEAN", None, "t to switch the lamp on, f to switch it off.", reftable="tbl_MwiRequest", refcolumn="MwiOn")],
              """	INSERT INTO tbl_MwiRequest (ObjectID, UserObjectID, Extension, MwiOn, RequestTime, Status, Attempts)
		VALUES (fn_NewObjectID(), pUserObjectID, pExtension, pMwiOn, CURRENT YEAR TO SECOND, 0, 0);"""),
    Procedure("csp_NotificationQueueFlush", "Gives up the waiting notifications of a user, or of everyone, and returns how many were given up.",
              [P("pUserObjectID", "CHAR(36)", "NULL", "The directory user; everyone when empty.", reftable="tbl_NotificationQueue", refcolumn="UserObjectID")],
              """	UPDATE tbl_NotificationQueue SET Status = 2 WHERE Status = 0 AND (pUserObjectID IS NULL OR UserObjectID = pUserObjectID);
	RETURN DBINFO('sqlca.sqlerrd2');""",
              returning="INT", function=True),
    Procedure("csp_PortStatusReset", "Marks a port idle after it was left in a wrong state.",
              [P("pMediaPortObjectID", "CHAR(36)", None, "The port.", reftable="tbl_PortStatus", refcolumn="MediaPortObjectID")],
              """	UPDATE tbl_PortStatus SET State = 0, CallerANI = NULL, Conversation = NULL, StateChanged = CURRENT YEAR TO SECOND
		WHERE MediaPortObjectID = pMediaPortObjectID;
	IF DBINFO('sqlca.sqlerrd2') = 0 THEN
		RAISE EXCEPTION -746, 0, 'No port has the identifier ' || pMediaPortObjectID;
	END IF;
""", compact=True, exceptions=[("PortNotFound", "No port has the identifier given.")]),
]

REPORT = [
    Procedure("csp_CallHistoryPurge", "Removes the records of calls made before a given day and returns how many were removed.",
              [P("pOlderThan", "DATE", None, "Records of calls made before this day are removed.", reftable="tbl_CallHistory", refcolumn="CallDate")],
              """	DELETE FROM tbl_CallHistory WHERE CallDate < pOlderThan;
	RETURN DBINFO('sqlca.sqlerrd2');""",
              returning="INT", function=True),
    Procedure("csp_AuditLogPurge", "Removes audit records older than a number of days.",
              [P("pDays", "INTEGER", "90", "Age in days of the oldest records kept.")],
              """	IF pDays < 30 THEN
		RAISE EXCEPTION -746, 0, 'Audit records are kept for at least 30 days';
	END IF;
	DELETE FROM tbl_AuditLog WHERE EventTime < CURRENT YEAR TO SECOND - pDays UNITS DAY;""",
              exceptions=[("TooRecent", "Audit records are kept for at least 30 days.")]),
    Procedure("csp_ReportPortUsage", "Sums up the use of all ports in a time range.",
              [P("pStart", "DATETIME YEAR TO SECOND", None, "Start of the range.", reftable="tbl_PortUsage", refcolumn="IntervalStart"),
               P("pEnd", "DATETIME YEAR TO SECOND", None, "End of the range."),
               P("pMinUtilisation", "DECIMAL(5,2)", "0", "Only hours in which a port was busy at least this percentage of the time are counted.", reftable="tbl_PortUsage", refcolumn="Utilisation")],
              """	DEFINE vCalls INT;
	DEFINE vSeconds BIGINT;

	SELECT NVL(SUM(Calls), 0), NVL(SUM(SecondsInUse), 0) INTO vCalls, vSeconds FROM tbl_PortUsage
		WHERE IntervalStart >= pStart AND IntervalStart < pEnd AND Utilisation >= pMinUtilisation;
	RETURN vCalls, vSeconds;""",
              returning="INT AS calls, BIGINT AS seconds", function=True, audit=False),
]
