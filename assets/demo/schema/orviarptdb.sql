-- Schema of the report database of the demo server.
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

CREATE TABLE tbl_CallHistory (
    RecordID SERIAL NOT NULL,
    CallStartTime "DATETIME YEAR TO SECOND" NOT NULL,
    CallEndTime "DATETIME YEAR TO SECOND",
    CallDate DATE,
    DurationSeconds INTEGER,
    Direction SMALLINT,
    CallType SMALLINT,
    CallerANI VARCHAR(40),
    DialedNumber VARCHAR(40),
    RedirectingNumber VARCHAR(40),
    MediaPortObjectID CHAR(36),
    UserObjectID CHAR(36),
    HandlerObjectID CHAR(36),
    DisconnectReason SMALLINT,
    BytesRecorded BIGINT,
    PRIMARY KEY (RecordID)
);

CREATE TABLE tbl_PortUsage (
    MediaPortObjectID CHAR(36) NOT NULL,
    IntervalStart "DATETIME YEAR TO SECOND" NOT NULL,
    Calls INTEGER,
    SecondsInUse INTEGER,
    Utilisation DECIMAL(5,2),
    PRIMARY KEY (MediaPortObjectID, IntervalStart)
);

CREATE TABLE tbl_MailboxUsage (
    UserObjectID CHAR(36) NOT NULL,
    ReportDate DATE NOT NULL,
    MessagesReceived INTEGER,
    MessagesStored INTEGER,
    StoredBytes BIGINT,
    PRIMARY KEY (UserObjectID, ReportDate)
);

CREATE TABLE tbl_AuditLog (
    RecordID SERIAL NOT NULL,
    EventTime "DATETIME YEAR TO SECOND" NOT NULL,
    AuditAlias VARCHAR(64),
    AuditComponent VARCHAR(64),
    ProcedureName VARCHAR(64),
    DatabaseName VARCHAR(32),
    TargetObjectID CHAR(36),
    Description LVARCHAR(1024),
    PRIMARY KEY (RecordID)
);

CREATE TABLE tbl_ReportDefinition (
    ObjectID CHAR(36) NOT NULL,
    ReportName VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    QueryText TEXT,
    LastRun "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

create view vw_Schemainformation as select s.ObjectID, s.Product, s.SchemaVersion, s.IsCurrent, s.InstallTime, s.Description from tbl_SchemaInformation s;
create view vw_CallHistory as select h.RecordID, h.CallStartTime, h.CallEndTime, h.CallDate, h.DurationSeconds, h.Direction, h.CallType, h.CallerANI, h.DialedNumber, h.RedirectingNumber, h.MediaPortObjectID, h.UserObjectID, h.HandlerObjectID, h.DisconnectReason, h.BytesRecorded from tbl_CallHistory h;
create view vw_PortUsage as select u.MediaPortObjectID, u.IntervalStart, u.Calls, u.SecondsInUse, u.Utilisation from tbl_PortUsage u;
create view vw_MailboxUsage as select u.UserObjectID, u.ReportDate, u.MessagesReceived, u.MessagesStored, u.StoredBytes from tbl_MailboxUsage u;
create view vw_AuditLog as select a.RecordID, a.EventTime, a.AuditAlias, a.AuditComponent, a.ProcedureName, a.DatabaseName, a.TargetObjectID, a.Description from tbl_AuditLog a;
create view vw_ReportDefinition as select r.ObjectID, r.ReportName, r.Description, r.LastRun from tbl_ReportDefinition r;
