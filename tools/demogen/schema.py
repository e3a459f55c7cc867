"""Building blocks of the demo schema model.

Each database is described once here; generate.py writes from it the schema
scripts the demo server runs, the stored procedure sources and the data
dictionary files that ship with the program, so the three never disagree.
"""

import re

INFORMIX_TYPE = re.compile(r"^([A-Za-z]+(?: [A-Za-z]+)*?)(?:\((\d+(?:,\d+)?)\))?((?: [A-Z]+)*)$")


def sqlite_type(declared):
    """SQLite reads no keyword such as TO inside a type name; quoting the whole
    name keeps it, unquoted, as the column's declared type."""
    return f'"{declared}"' if " TO " in declared else declared


class Column:
    def __init__(self, name, sql_type, not_null, description, options, notes):
        self.name = name
        self.sql_type = sql_type
        self.not_null = not_null
        self.description = description
        self.notes = notes
        self.primary_key = False
        self.index = False
        self.link = None
        self.custom_type = None
        self.default = None
        self.minimum = None
        self.maximum = None
        self.flags = []
        for option in options:
            if option == "pk":
                self.primary_key = True
            elif option == "index":
                self.index = True
            elif option in ("deprecated", "obsolete", "private"):
                self.flags.append(option)
            elif "=" in option:
                key, value = option.split("=", 1)
                if key == "link":
                    self.link = value
                elif key == "type":
                    self.custom_type = value
                elif key == "default":
                    self.default = value
                elif key == "min":
                    self.minimum = value
                elif key == "max":
                    self.maximum = value
                else:
                    raise ValueError(f"unknown option {option} on {name}")
            else:
                raise ValueError(f"unknown option {option} on {name}")

    def type_parts(self):
        """The dictionary's datatype word and length for the declared type."""
        match = re.match(r"^(\w+)\((\d+(?:,\d+)?)\)$", self.sql_type)
        if match:
            return match.group(1).lower(), match.group(2)
        return self.sql_type.lower(), None


def parse_columns(text, owner):
    columns = []
    for line in text.strip().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        head = fields[0].split(None, 1)
        if len(head) != 2 or len(fields) < 2:
            raise ValueError(f"{owner}: bad column line: {line}")
        name, declared = head
        not_null = declared.endswith(" NOT NULL")
        if not_null:
            declared = declared[: -len(" NOT NULL")].strip()
        options = fields[2].split() if len(fields) > 2 else []
        notes = fields[3] if len(fields) > 3 else None
        columns.append(Column(name, declared, not_null, fields[1], options, notes))
    return columns


class Table:
    def __init__(self, name, description, columns, notes=None, flags=()):
        self.name = name
        self.description = description
        self.notes = notes
        self.flags = list(flags)
        self.columns = parse_columns(columns, name)
        self.by_name = {column.name.lower(): column for column in self.columns}
        if len(self.by_name) != len(self.columns):
            raise ValueError(f"{name}: duplicate column")

    def column(self, name):
        return self.by_name.get(name.lower())

    def ddl(self):
        lines = []
        for column in self.columns:
            text = f"    {column.name} {sqlite_type(column.sql_type)}"
            if column.not_null:
                text += " NOT NULL"
            lines.append(text)
        keys = [column.name for column in self.columns if column.primary_key]
        if keys:
            lines.append(f"    PRIMARY KEY ({', '.join(keys)})")
        statements = [f"CREATE TABLE {self.name} (\n" + ",\n".join(lines) + "\n);"]
        for column in self.columns:
            if column.index:
                index = f"ix_{self.name[4:]}_{column.name}".lower()
                statements.append(f"CREATE INDEX {index} ON {self.name} ({column.name});")
        return "\n".join(statements)


class ViewColumn:
    def __init__(self, name, source=None, sql_type=None, description=None):
        self.name = name
        self.source = source  # (table, column) of a plain column
        self.sql_type = sql_type
        self.description = description


KEYWORDS = {"on", "inner", "left", "outer", "join", "where", "and", "or", "as", "right", "cross"}


def split_top_level(text, separator=","):
    parts, depth, current = [], 0, ""
    for character in text:
        if character == "(":
            depth += 1
        elif character == ")":
            depth -= 1
        if character == separator and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += character
    parts.append(current.strip())
    return parts


class View:
    def __init__(self, name, reftable, description, sql, notes=None, computed=None, flags=()):
        self.name = name
        self.reftable = reftable
        self.description = description
        self.notes = notes
        self.flags = list(flags)
        self.sql = " ".join(sql.split())
        self.computed = computed or {}
        self.columns = None

    def resolve(self, objects):
        """Works out each column's source from the select list and checks it."""
        match = re.match(r"^select (.*?) from (.*)$", self.sql)
        if not match:
            raise ValueError(f"{self.name}: view text must be 'select … from …'")
        select_list, from_part = match.groups()
        aliases = {}
        for table, alias in re.findall(r"(?:from|join|^)\s*(\w+)\s+(\w+)", from_part):
            if alias.lower() in KEYWORDS:
                alias = table
            if table.lower() in KEYWORDS:
                continue
            aliases[alias.lower()] = table
            aliases[table.lower()] = table
        self.columns = []
        for item in split_top_level(select_list):
            plain = re.match(r"^(\w+)\.(\w+)(?: as (\w+))?$", item)
            if plain:
                alias, column, label = plain.groups()
                table = aliases.get(alias.lower())
                if table is None:
                    raise ValueError(f"{self.name}: unknown alias {alias}")
                source = objects.get(table.lower())
                if source is None:
                    raise ValueError(f"{self.name}: unknown table {table}")
                base = source.source_of(column)
                if base is None:
                    raise ValueError(f"{self.name}: {table} has no column {column}")
                self.columns.append(ViewColumn(label or column, source=base))
                continue
            computed = re.match(r"^(.*) as (\w+)$", item)
            if not computed or computed.group(2) not in self.computed:
                raise ValueError(f"{self.name}: describe computed column {item}")
            sql_type, description = self.computed[computed.group(2)]
            self.columns.append(ViewColumn(computed.group(2), sql_type=sql_type, description=description))
        names = [column.name.lower() for column in self.columns]
        if len(set(names)) != len(names):
            raise ValueError(f"{self.name}: duplicate column name")
        if self.reftable and self.reftable.lower() not in objects:
            raise ValueError(f"{self.name}: unknown reftable {self.reftable}")

    def source_of(self, column):
        for own in self.columns:
            if own.name.lower() == column.lower():
                return own.source
        return None

    def ddl(self):
        return f"create view {self.name} as {self.sql};"


def table_source_of(table):
    def source_of(column):
        found = table.column(column)
        return (table, found) if found else None
    return source_of


class Parameter:
    def __init__(self, name, sql_type, default, description, reftable=None, refcolumn=None, notes=None):
        self.name = name
        self.sql_type = sql_type
        self.default = default
        self.description = description
        self.reftable = reftable
        self.refcolumn = refcolumn
        self.notes = notes


class Procedure:
    def __init__(self, name, description, parameters, body, returning=None, notes=None,
                 exceptions=(), function=False, audit=True, compact=False):
        self.name = name
        self.description = description
        self.parameters = list(parameters)
        if audit:
            self.parameters += [
                Parameter("pAuditAlias", "VARCHAR(64)", "NULL",
                          "Alias of the person or service that calls the procedure, for the audit log."),
                Parameter("pAuditComponent", "VARCHAR(64)", "NULL",
                          "Name of the program that calls the procedure, for the audit log."),
            ]
        self.body = body.strip("\n")
        self.returning = returning
        self.notes = notes
        self.exceptions = list(exceptions)
        self.function = function
        self.compact = compact

    def source(self):
        kind = "FUNCTION" if self.function else "PROCEDURE"
        header = []
        for parameter in self.parameters:
            text = f"{parameter.name} {parameter.sql_type}"
            if parameter.default is not None:
                text += f" DEFAULT {parameter.default}"
            header.append(text)
        # Parameters after the first go on lines of their own, indented by a
        # tab, unless the procedure is short enough to keep them on one line.
        separator = "," if self.compact else ",\n\t"
        text = f"CREATE {kind} {self.name}(" + separator.join(header) + ")"
        if self.returning:
            text += f"\n\tRETURNING {self.returning}"
        text += ";\n\n" + self.body + f"\n\nEND {kind};\n"
        return text
