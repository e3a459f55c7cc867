-- Schema of the mailbox store database of the demo server.
-- Written by tools/demogen/generate.py from its model. Do not edit by hand.
-- Types such as DATETIME YEAR TO SECOND are quoted because SQLite reads no
-- keyword inside a type name. The quotes do not become part of the type.
-- Every statement ends with the only semicolon it contains.

CREATE TABLE tbl_SchemaInformation (
    ObjectID CHAR(36) NOT NULL,
    Product VARCHAR(32) NOT NULL,
    SchemaVersion INTEGER NOT NULL,
    IsCurrent SMALLINT NOT NULL,
    InstallTime "DATETIME YEAR TO SECOND",
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Mailbox (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    AgingPolicyObjectID CHAR(36),
    QuotaObjectID CHAR(36),
    Undeletable SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    LastAccessTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_mailbox_userobjectid ON tbl_Mailbox (UserObjectID);

CREATE TABLE tbl_FolderInfo (
    FolderInfoObjectID CHAR(36) NOT NULL,
    Name VARCHAR(32) NOT NULL,
    FolderType SMALLINT,
    PRIMARY KEY (FolderInfoObjectID)
);

CREATE TABLE tbl_Folder (
    ObjectID CHAR(36) NOT NULL,
    MailboxObjectID CHAR(36) NOT NULL,
    FolderInfoObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_folder_mailboxobjectid ON tbl_Folder (MailboxObjectID);

CREATE TABLE tbl_Quota (
    QuotaObjectID CHAR(36) NOT NULL,
    Receive INTEGER,
    Send INTEGER,
    Warning INTEGER,
    PRIMARY KEY (QuotaObjectID)
);

CREATE TABLE tbl_Message (
    MessageObjectID CHAR(36) NOT NULL,
    MailboxObjectID CHAR(36) NOT NULL,
    FolderObjectID CHAR(36),
    MessageType SMALLINT,
    Subject VARCHAR(255),
    Sender VARCHAR(255),
    SenderDisplayName VARCHAR(64),
    CallerANI VARCHAR(40),
    ArrivalTime "DATETIME YEAR TO SECOND",
    CreationTime "DATETIME YEAR TO SECOND",
    ModificationTime "DATETIME YEAR TO SECOND",
    Duration INTEGER,
    ByteSize INTEGER,
    Priority SMALLINT,
    Sensitivity SMALLINT,
    Seen BOOLEAN,
    Deleted BOOLEAN,
    Delivered BOOLEAN,
    Dispatch BOOLEAN,
    Notified BOOLEAN,
    ReadReceiptRequested BOOLEAN,
    ReadReceiptSent BOOLEAN,
    Secure BOOLEAN,
    Transcript TEXT,
    PRIMARY KEY (MessageObjectID)
);
CREATE INDEX ix_message_mailboxobjectid ON tbl_Message (MailboxObjectID);
CREATE INDEX ix_message_folderobjectid ON tbl_Message (FolderObjectID);

CREATE TABLE tbl_MessageRecipient (
    ObjectID CHAR(36) NOT NULL,
    MessageObjectID CHAR(36) NOT NULL,
    RecipientAddress VARCHAR(255) NOT NULL,
    RecipientType SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_messagerecipient_messageobjectid ON tbl_MessageRecipient (MessageObjectID);

CREATE TABLE tbl_Attachment (
    ObjectID CHAR(36) NOT NULL,
    MessageObjectID CHAR(36) NOT NULL,
    FileName VARCHAR(255),
    ContentType VARCHAR(64),
    ByteSize INTEGER,
    Duration INTEGER,
    Content BYTE,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_attachment_messageobjectid ON tbl_Attachment (MessageObjectID);

create view vw_Schemainformation as select s.ObjectID, s.Product, s.SchemaVersion, s.IsCurrent, s.InstallTime, s.Description from tbl_SchemaInformation s;
create view vw_Mailbox as select m.ObjectID, m.UserObjectID, m.AgingPolicyObjectID, m.QuotaObjectID, m.Undeletable, m.CreationTime, m.LastAccessTime from tbl_Mailbox m;
create view vw_FolderInfo as select i.FolderInfoObjectID, i.Name, i.FolderType from tbl_FolderInfo i;
create view vw_Folder as select f.ObjectID, f.MailboxObjectID, f.FolderInfoObjectID, i.Name as FolderName from tbl_Folder f inner join tbl_FolderInfo i on i.FolderInfoObjectID = f.FolderInfoObjectID;
create view vw_Quota as select q.QuotaObjectID, q.Receive, q.Send, q.Warning from tbl_Quota q;
create view vw_Message as select m.MessageObjectID, m.MailboxObjectID, m.FolderObjectID, m.MessageType, m.Subject, m.Sender, m.SenderDisplayName, m.CallerANI, m.ArrivalTime, m.CreationTime, m.ModificationTime, m.Duration, m.ByteSize, m.Priority, m.Sensitivity, m.Seen, m.Deleted, m.Delivered, m.Dispatch, m.Notified, m.ReadReceiptRequested, m.ReadReceiptSent, m.Secure from tbl_Message m;
create view vw_MessageRecipient as select r.ObjectID, r.MessageObjectID, r.RecipientAddress, r.RecipientType from tbl_MessageRecipient r;
create view vw_Attachment as select a.ObjectID, a.MessageObjectID, a.FileName, a.ContentType, a.ByteSize, a.Duration from tbl_Attachment a;
