"""Column lines shared by many tables."""


def object_id(what):
    return f"ObjectID CHAR(36) NOT NULL | Unique identifier of the {what}. | pk type=GuidText"


def reference(name, what, target, not_null=False, index=False, notes=None):
    options = f"type=GuidText link={target}" + (" index" if index else "")
    line = f"{name} CHAR(36){' NOT NULL' if not_null else ''} | {what} | {options}"
    if notes:
        line += f" | {notes}"
    return line


CREATED = "CreationTime DATETIME YEAR TO SECOND | When the row was created."
MODIFIED = "ModificationTime DATETIME YEAR TO SECOND | When the row was last changed."


def schema_information():
    from schema import Table, View
    table = Table("tbl_SchemaInformation",
                  "The versions of the server software that have been installed on this database, one row per upgrade.",
                  f"""
{object_id("installation record")}
Product VARCHAR(32) NOT NULL | Version of the server product, four numbers separated by dots, for example 9.1.2.45. A build for a single customer carries the letters ES and a number after the fourth part.
SchemaVersion INTEGER NOT NULL | Version number of the database schema that the product installed.
IsCurrent SMALLINT NOT NULL | 1 for the version that runs now; exactly one row has 1. | type=Flag
InstallTime DATETIME YEAR TO SECOND | When the version was installed.
Description VARCHAR(255) | What the installation did, for example an upgrade from an earlier version.
""", notes="Administration tools read the row with IsCurrent = 1 to learn the version of the server they talk to.")
    view = View("vw_Schemainformation", "tbl_SchemaInformation",
                "The installed versions of the server software; the row with IsCurrent = 1 is the running version.",
                "select s.ObjectID, s.Product, s.SchemaVersion, s.IsCurrent, s.InstallTime, s.Description from tbl_SchemaInformation s",
                notes="The product column holds the version text that administration tools compare against.")
    return table, view
