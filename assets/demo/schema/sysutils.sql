-- Schema of the system utility database of the demo server.
-- Written by tools/demogen/generate.py from its model. Do not edit by hand.
-- Types such as DATETIME YEAR TO SECOND are quoted because SQLite reads no
-- keyword inside a type name. The quotes do not become part of the type.
-- Every statement ends with the only semicolon it contains.

CREATE TABLE bar_server (
    srv_name VARCHAR(128) NOT NULL,
    srv_node CHAR(64),
    srv_synctime INTEGER,
    PRIMARY KEY (srv_name)
);

CREATE TABLE bar_object (
    obj_oid SERIAL NOT NULL,
    obj_srv_name VARCHAR(128) NOT NULL,
    obj_name VARCHAR(128) NOT NULL,
    obj_type CHAR(2),
    PRIMARY KEY (obj_oid)
);

CREATE TABLE bar_action (
    act_aid SERIAL NOT NULL,
    act_oid INTEGER NOT NULL,
    act_type SMALLINT,
    act_status INTEGER,
    act_start "DATETIME YEAR TO SECOND",
    act_end "DATETIME YEAR TO SECOND",
    PRIMARY KEY (act_aid)
);

CREATE TABLE bar_instance (
    ins_aid INTEGER NOT NULL,
    ins_oid INTEGER NOT NULL,
    ins_level SMALLINT,
    ins_copyid_hi INTEGER,
    ins_copyid_lo INTEGER,
    ins_time INTEGER,
    ins_verify SMALLINT,
    ins_verify_date "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ins_aid)
);

CREATE TABLE bar_version (
    bar_version CHAR(4) NOT NULL,
    PRIMARY KEY (bar_version)
);
