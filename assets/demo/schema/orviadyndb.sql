-- Schema of the dynamic database of the demo server.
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

CREATE TABLE tbl_PortStatus (
    MediaPortObjectID CHAR(36) NOT NULL,
    State SMALLINT,
    CallerANI VARCHAR(40),
    Conversation VARCHAR(64),
    StateChanged "DATETIME YEAR TO SECOND",
    PRIMARY KEY (MediaPortObjectID)
);

CREATE TABLE tbl_MwiRequest (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    Extension VARCHAR(40),
    MwiOn BOOLEAN,
    RequestTime "DATETIME YEAR TO SECOND",
    Status SMALLINT,
    Attempts SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_mwirequest_userobjectid ON tbl_MwiRequest (UserObjectID);

CREATE TABLE tbl_NotificationQueue (
    ObjectID CHAR(36) NOT NULL,
    NotificationDeviceObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    QueueTime "DATETIME YEAR TO SECOND",
    NextAttempt "DATETIME YEAR TO SECOND",
    Attempts SMALLINT,
    Status SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_notificationqueue_userobjectid ON tbl_NotificationQueue (UserObjectID);

CREATE TABLE tbl_MessageCount (
    UserObjectID CHAR(36) NOT NULL,
    NewVoice INTEGER,
    NewUrgent INTEGER,
    Saved INTEGER,
    LastUpdate "DATETIME YEAR TO SECOND",
    PRIMARY KEY (UserObjectID)
);

CREATE TABLE tbl_ActiveSession (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36),
    MediaPortObjectID CHAR(36) NOT NULL,
    StartTime "DATETIME YEAR TO SECOND",
    Conversation VARCHAR(64),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_ConfigurationChange (
    ObjectID CHAR(36) NOT NULL,
    ConfigurationObjectID CHAR(36) NOT NULL,
    ChangeTime "DATETIME YEAR TO SECOND",
    Processed BOOLEAN,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_LicenseUsage (
    FeatureName VARCHAR(64) NOT NULL,
    Licensed INTEGER,
    InUse INTEGER,
    LastChecked "DATETIME YEAR TO SECOND",
    PRIMARY KEY (FeatureName)
);

create view vw_Schemainformation as select s.ObjectID, s.Product, s.SchemaVersion, s.IsCurrent, s.InstallTime, s.Description from tbl_SchemaInformation s;
create view vw_PortStatus as select p.MediaPortObjectID, p.State, p.CallerANI, p.Conversation, p.StateChanged from tbl_PortStatus p;
create view vw_MwiRequest as select r.ObjectID, r.UserObjectID, r.Extension, r.MwiOn, r.RequestTime, r.Status, r.Attempts from tbl_MwiRequest r;
create view vw_NotificationQueue as select q.ObjectID, q.NotificationDeviceObjectID, q.UserObjectID, q.QueueTime, q.NextAttempt, q.Attempts, q.Status from tbl_NotificationQueue q;
create view vw_MessageCount as select c.UserObjectID, c.NewVoice, c.NewUrgent, c.Saved, c.LastUpdate from tbl_MessageCount c;
create view vw_ActiveSession as select s.ObjectID, s.UserObjectID, s.MediaPortObjectID, s.StartTime, s.Conversation from tbl_ActiveSession s;
create view vw_ConfigurationChange as select c.ObjectID, c.ConfigurationObjectID, c.ChangeTime, c.Processed from tbl_ConfigurationChange c;
create view vw_LicenseUsage as select l.FeatureName, l.Licensed, l.InUse, l.LastChecked from tbl_LicenseUsage l;
