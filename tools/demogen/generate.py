#!/usr/bin/env python3
"""Writes the demo server's schema scripts, procedure sources and data
dictionary files from the model in this folder.

Run it after changing the model:  python3 tools/demogen/generate.py
It writes into the source tree's assets/ folder, or into the folder given as
its one argument (tools/demogen/check compares such a copy with the assets).
"""

import os
import sys
from xml.sax.saxutils import quoteattr, escape

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import common  # noqa: E402
import directory_handlers  # noqa: E402
import directory_people  # noqa: E402
import directory_system  # noqa: E402
import procedures_directory  # noqa: E402
import procedures_stores  # noqa: E402
import stores  # noqa: E402
import configuration  # noqa: E402
from customtypes import CUSTOM_TYPES  # noqa: E402
from schema import View, table_source_of  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
if len(sys.argv) > 1:
    ASSETS = os.path.abspath(sys.argv[1])
VERSION_FOLDER = os.path.join(ASSETS, "DataDictionary", "QTR90")


class Database:
    def __init__(self, name, dictionary, title, tables, views, procedures):
        self.name = name
        self.dictionary = dictionary
        self.title = title
        self.tables = tables
        self.views = views
        self.procedures = procedures
        self.objects = {}
        for table in tables:
            table.source_of = table_source_of(table)
            self.add(table)
        for view in views:
            view.resolve(self.objects)
            self.add(view)
        self.check()

    def add(self, thing):
        key = thing.name.lower()
        if key in self.objects:
            raise ValueError(f"{self.name}: {thing.name} defined twice")
        self.objects[key] = thing

    def check(self):
        types = {custom.name for custom in CUSTOM_TYPES}
        for table in self.tables:
            for column in table.columns:
                if column.link and column.link.lower() not in self.objects:
                    raise ValueError(f"{table.name}.{column.name}: link to unknown {column.link}")
                if column.custom_type and column.custom_type not in types:
                    raise ValueError(f"{table.name}.{column.name}: unknown custom type {column.custom_type}")
        for procedure in self.procedures:
            for parameter in procedure.parameters:
                if parameter.reftable:
                    table = self.objects.get(parameter.reftable.lower())
                    if table is None or table.column(parameter.refcolumn) is None:
                        raise ValueError(f"{procedure.name}.{parameter.name}: unknown {parameter.reftable}.{parameter.refcolumn}")


def directory():
    info_table, info_view = common.schema_information()
    return Database("orviadirdb", "OrviaDirDB.xml", "directory",
                    [info_table] + directory_people.TABLES + directory_handlers.TABLES + directory_system.TABLES,
                    [info_view] + directory_people.VIEWS + directory_handlers.VIEWS + directory_system.VIEWS,
                    procedures_directory.PROCEDURES)


def with_information(name, dictionary, title, tables, views, procedures):
    info_table, info_view = common.schema_information()
    return Database(name, dictionary, title, [info_table] + tables, [info_view] + views, procedures)


def databases():
    return [
        directory(),
        with_information("orviadyndb", "OrviaDynDB.xml", "dynamic", stores.DYNAMIC_TABLES, stores.DYNAMIC_VIEWS, procedures_stores.DYNAMIC),
        with_information("orviambxdb", "OrviaMbxDB.xml", "mailbox store", stores.MAILBOX_TABLES, stores.MAILBOX_VIEWS, procedures_stores.MAILBOX),
        with_information("orviarptdb", "OrviaRptDB.xml", "report", stores.REPORT_TABLES, stores.REPORT_VIEWS, procedures_stores.REPORT),
        Database("sysutils", None, "system utility", stores.SYSUTILS_TABLES, [], []),
    ]


def write(path, text, byte_order_mark=False):
    data = text.encode("ascii")  # the program reads these files as single-byte text
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as handle:
        handle.write((b"\xef\xbb\xbf" if byte_order_mark else b"") + data)


def schema_script(database):
    parts = [f"-- Schema of the {database.title} database of the demo server.",
             "-- Written by tools/demogen/generate.py from its model. Do not edit by hand.",
             "-- Types such as DATETIME YEAR TO SECOND are quoted because SQLite reads no",
             "-- keyword inside a type name. The quotes do not become part of the type.",
             "-- Every statement ends with the only semicolon it contains.", ""]
    for table in database.tables:
        parts.append(table.ddl())
        parts.append("")
    for view in database.views:
        parts.append(view.ddl())
    text = "\n".join(parts).rstrip() + "\n"
    statements = [chunk for chunk in text.split(";") if chunk.strip()]
    expected = len(database.tables) + len(database.views) + sum(
        1 for table in database.tables for column in table.columns if column.index)
    if len(statements) != expected:
        raise ValueError(f"{database.name}: a semicolon inside a statement or comment")
    return text


def attributes(pairs):
    return "".join(f" {key}={quoteattr(value)}" for key, value in pairs if value is not None)


def flags(names):
    return [(name.capitalize(), "1") for name in names]


def column_xml(column, indent):
    datatype, length = column.type_parts()
    pairs = [("Name", column.name), ("DataType", datatype), ("Length", length),
             ("Description", column.description), ("Default", column.default),
             ("CustomType", column.custom_type)] + flags(column.flags)
    children = []
    if column.notes:
        children.append(f"{indent}  <Notes>{escape(column.notes)}</Notes>")
    if column.minimum is not None or column.maximum is not None:
        children.append(f"{indent}  <Restrictions><Range{attributes([('Min', column.minimum), ('Max', column.maximum)])}/></Restrictions>")
    if not children:
        return f"{indent}<Column{attributes(pairs)}/>"
    return f"{indent}<Column{attributes(pairs)}>\n" + "\n".join(children) + f"\n{indent}</Column>"


def table_xml(table):
    lines = [f"    <Table{attributes([('Name', table.name), ('Description', table.description)] + flags(table.flags))}>"]
    if table.notes:
        lines.append(f"      <Notes>{escape(table.notes)}</Notes>")
    lines.append("      <Columns>")
    lines += [column_xml(column, "        ") for column in table.columns]
    lines.append("      </Columns>")
    links = [column for column in table.columns if column.link]
    if links:
        lines.append("      <Links>")
        for column in links:
            lines.append(f"        <Link ObjectId={quoteattr(column.name)}><LinkData Table={quoteattr(column.link)}/></Link>")
        lines.append("      </Links>")
    lines.append("    </Table>")
    return "\n".join(lines)


def view_xml(view):
    pairs = [("Name", view.name), ("Description", view.description), ("RefTable", view.reftable)] + flags(view.flags)
    lines = [f"    <View{attributes(pairs)}>"]
    if view.notes:
        lines.append(f"      <Notes>{escape(view.notes)}</Notes>")
    lines.append("      <Columns>")
    for column in view.columns:
        if column.source:
            table, source = column.source
            lines.append(f"        <Column Name={quoteattr(column.name)} TableColumnRef={quoteattr(table.name + '.' + source.name)}/>")
        else:
            datatype = column.sql_type.split("(")[0].lower()
            length = column.sql_type.split("(")[1].rstrip(")") if "(" in column.sql_type else None
            lines.append(f"        <Column{attributes([('Name', column.name), ('DataType', datatype), ('Length', length), ('Description', column.description)])}/>")
    lines.append("      </Columns>")
    lines.append("    </View>")
    return "\n".join(lines)


def custom_type_xml(custom):
    lines = [f"    <CustomType{attributes([('Name', custom.name), ('Description', custom.description)])}>",
             "      <Restrictions>"]
    kind = custom.kind.capitalize()
    if custom.kind in ("length", "integer"):
        lines.append(f"        <Restriction{attributes([('Type', kind), ('Min', custom.minimum), ('Max', custom.maximum)])}/>")
    elif custom.kind == "regex":
        lines.append(f"        <Restriction{attributes([('Type', 'RegEx'), ('Description', custom.rule), ('Expression', custom.expression)])}/>")
    else:
        lines.append(f"        <Restriction Type={quoteattr(kind)}>")
        lines.append("          <Values>")
        for value, name, description in custom.values:
            lines.append(f"            <Value{attributes([('Value', value), ('Name', name), ('Description', description)])}/>")
        lines.append("          </Values>")
        lines.append("        </Restriction>")
    lines += ["      </Restrictions>", "    </CustomType>"]
    return "\n".join(lines)


def procedure_xml(procedure):
    lines = [f"    <StoredProc{attributes([('Name', procedure.name), ('Description', procedure.description)])}>{escape(procedure.notes or '')}"]
    lines.append("      <Params>")
    for parameter in procedure.parameters:
        key = "@" + parameter.name[1:]
        pairs = [("Name", key), ("Description", parameter.description),
                 ("RefTable", parameter.reftable), ("RefColumn", parameter.refcolumn)]
        lines.append(f"        <Param{attributes(pairs)}>{escape(parameter.notes or '')}</Param>")
    lines.append("      </Params>")
    lines.append("      <ExceptionList>")
    for name, description in procedure.exceptions:
        lines.append(f"        <Exception{attributes([('Name', name), ('Description', description)])}/>")
    lines.append("      </ExceptionList>")
    lines.append("    </StoredProc>")
    return "\n".join(lines)


def dictionary_xml(database):
    used = {column.custom_type for table in database.tables for column in table.columns if column.custom_type}
    parts = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- Data dictionary of the {database.title} database, schema of product version 9.1. -->",
             f'<OrviaDataDictionary Database="{database.name}" Version="9.1">',
             "  <Tables>"]
    parts += [table_xml(table) for table in database.tables]
    parts += ["  </Tables>", "  <Views>"]
    parts += [view_xml(view) for view in database.views]
    parts += ["  </Views>", "  <CustomTypes>"]
    parts += [custom_type_xml(custom) for custom in CUSTOM_TYPES if custom.name in used]
    parts += ["  </CustomTypes>", "  <StoredProcs>"]
    parts += [procedure_xml(procedure) for procedure in database.procedures]
    parts += ["  </StoredProcs>", "</OrviaDataDictionary>"]
    return "\n".join(parts) + "\n"


def main():
    for database in databases():
        write(os.path.join(ASSETS, "demo", "schema", database.name + ".sql"), schema_script(database))
        folder = os.path.join(ASSETS, "demo", "procedures", database.name)
        if database.procedures:
            for name in os.listdir(folder) if os.path.isdir(folder) else []:
                os.remove(os.path.join(folder, name))
        for procedure in database.procedures:
            write(os.path.join(folder, procedure.name + ".spl"), procedure.source())
        if database.dictionary:
            write(os.path.join(VERSION_FOLDER, database.dictionary), dictionary_xml(database))
    configuration.write(VERSION_FOLDER, write)


if __name__ == "__main__":
    main()
