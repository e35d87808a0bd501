#!/usr/bin/env python3
"""Runs migration-shaped PostgreSQL scripts as written and as `quelvo-lint --fix` writes them, each in a fresh
PostgreSQL 15 database, and says where the two end apart with no finding at a statement that says why.

  scripts/pg_schema_change_fuzz.py [--seed N ...] [--cases N] [--case K] [--jobs N] [--binary PATH]
                                   [--no-shrink] [--verbose]

Each case is a script of its own, drawn from its seed and number, with a model of what PostgreSQL holds at each
point so that the script loads whole as written: one to three tables (a serial, bigserial or INTEGER identity
column, inline or in pg_dump's ADD GENERATED form, an INTEGER id numbered by pg_dump's CREATE SEQUENCE, OWNED BY
and SET DEFAULT with its setval, or none; INTEGER, BIGINT, TEXT, DATE, NUMERIC and INTEGER[] columns; inline
keys, a PRIMARY KEY and a UNIQUE on the same columns among them), rows by INSERT and by pg_dump's COPY, then 4
to 16 changes: more rows, UPDATE that backfills NULLs and DELETE that drops duplicates ahead of a key, ADD,
DROP and RENAME COLUMN, ALTER COLUMN TYPE, SET and DROP NOT NULL, SET and DROP DEFAULT, ADD PRIMARY KEY,
UNIQUE and FOREIGN KEY (a PRIMARY KEY and a UNIQUE on the same columns too) and DROP CONSTRAINT, RENAME TO,
DROP TABLE and CREATE again, INHERITS children after column changes of the parent, CREATE TABLE ... LIKE,
views and LANGUAGE sql functions (under pg_dump's check_function_bodies = false too) whose expressions read
the columns as PostgreSQL's operators, arrays and calls take them: `date + id`, `@>` of an array, substr(),
overlay(), lpad(), make_interval(), and the forms that take any integer.

`quelvo-lint` lints the script (a crash is a fault) and fixes it; the input and the fixed script are each loaded
into a schema of their own (the Quelvo-only ASYNC set aside), and their catalogues compared: tables, columns
with their types, NOT NULL and defaults (a serial or identity column the fix makes a BIGINT identity is the
same column), constraints, indexes, views and what each returns, functions and what each returns, the rows of
every table and the next id each identity or sequence default gives. A difference about an object is
explained by a finding at a statement that makes, changes or fills it (under any name it had) that says the
fixed script differs: one fixed with a warning, or unfixable, of a rule other than those that leave the
statement as written or change nothing a table holds (`UNRELATED`); a finding that names columns speaks of
those columns alone. Each case is counted as agree, finding (every difference
explained), silent (a difference no finding explains, or any difference where the fix exits 0) or not judged
(the script as written raised an error: the generator's model is wrong there). Each silent case is printed
with its script and differences, and, unless --no-shrink, with the shortest script that keeps the same
differences. The last line gives the counts per class and the seeds; a seed and count repeat a run exactly,
and `--seed N --case K` repeats one case.

One throw-away PostgreSQL cluster (load_check's) and one database in it serve the whole run; each script runs
in a schema of its own, dropped after its case. This is a measuring tool for developers: CI never runs it.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from load_check import REPO, Server, set_aside_async  # noqa: E402
from mysql_differential_fuzz import stopping  # noqa: E402
from mysql_meaning_check import postgres_errors  # noqa: E402

# Rules whose finding leaves the statement as written, or changes nothing a table, view or function holds: such
# a finding says nothing of a difference.
UNRELATED = {"index_async", "identity_cache_missing", "foreign_key_not_valid", "check_not_valid", "array_type",
             "multi_ddl_transaction", "mixed_ddl_dml_transaction", "index_using"}
LEFT_AS_WRITTEN = re.compile(r"^at_unsupported_")

# Each column type: its SQL, and how a value is drawn.
TYPES = {
    "int": "INTEGER",
    "bigint": "BIGINT",
    "text": "TEXT",
    "date": "DATE",
    "numeric": "NUMERIC(10,2)",
    "intarr": "INTEGER[]",
}
KEYABLE = ["int", "bigint", "text", "date"]
DEFAULTS = {"int": "0", "bigint": "1", "text": "'none'", "date": "'2000-01-01'", "numeric": "1.25",
            "intarr": "'{}'"}


def literal(kind, value):
    if value is None:
        return "NULL"
    if kind in ("int", "bigint", "numeric"):
        return str(value)
    if kind == "intarr":
        return "'{" + ",".join(map(str, value)) + "}'"
    return f"'{value}'"


def copy_field(kind, value):
    if value is None:
        return "\\N"
    if kind == "intarr":
        return "{" + ",".join(map(str, value)) + "}"
    return str(value)


class Counter:
    """What the next default of an identity or sequence gives; a LIKE ... INCLUDING DEFAULTS copy shares it."""

    def __init__(self, sequence=None):
        self.next, self.sequence = 1, sequence


class Column:
    def __init__(self, name, kind, notnull=False, default=None, auto=None, counter=None):
        self.name, self.kind, self.notnull, self.default = name, kind, notnull, default
        # serial, bigserial, identity, always (GENERATED ALWAYS), sequence (a DEFAULT nextval), or None
        self.auto, self.counter = auto, counter


class Table:
    def __init__(self, name):
        self.name, self.columns = name, []
        self.primary = None          # (name, columns)
        self.uniques = {}            # name -> columns
        self.foreign = {}            # name -> (columns, parent, parent columns)
        self.droppable = set()       # constraint names a DROP CONSTRAINT may take
        self.rows = []               # dicts of column name -> value
        self.names = {name}
        self.children, self.parent = [], None
        self.viewed = set()          # columns a view reads
        self.called = False          # whether a function reads it

    def column(self, name):
        return next((c for c in self.columns if c.name == name), None)

    def key_columns(self):
        used = set(self.primary[1] if self.primary else [])
        for cols in self.uniques.values():
            used.update(cols)
        for cols, _, _ in self.foreign.values():
            used.update(cols)
        return used


def draw(r, kind):
    if kind in ("int", "bigint"):
        return r.randint(1, 12)
    if kind == "text":
        return r.choice(["ab", "cde", "fghij", "klmnopq", "x"])
    if kind == "date":
        return f"2024-01-{r.randint(1, 9):02d}"
    if kind == "numeric":
        return r.choice(["1.50", "2.25", "10.00"])
    return [r.randint(1, 6) for _ in range(r.randint(0, 3))]


# View and function expressions over an integer column `{c}` of the table, with the columns of other kinds they
# need and the type they return of an INTEGER. Each is a use PostgreSQL takes of an INTEGER; some it refuses of
# a BIGINT, and a function declared to return an INTEGER refuses a BIGINT body.
USES = [
    ("{c} + 1", [], "integer"),
    ("{c} * 2 - {c}", [], "integer"),
    ("sum({c})", [], "bigint"),
    ("{c}::text", [], "text"),
    ("{c}::numeric", [], "numeric"),
    ("{d} + {c}", ["date"], "date"),
    ("{d} - {c}", ["date"], "date"),
    ("{c} + {d}", ["date"], "date"),
    ("DATE '2024-02-01' + {c}", [], "date"),
    ("substr({t}, {c})", ["text"], "text"),
    ("overlay({t} placing 'x' from {c})", ["text"], "text"),
    ("lpad({t}, {c})", ["text"], "text"),
    ("repeat({t}, {c})", ["text"], "text"),
    ("left({t}, {c})", ["text"], "text"),
    ("make_interval(days => {c})", [], "interval"),
    ("{a} @> ARRAY[{c}]", ["intarr"], "boolean"),
    ("ARRAY[{c}] <@ {a}", ["intarr"], "boolean"),
    ("{a} && ARRAY[{c}]", ["intarr"], "boolean"),
    ("{a} = ARRAY[{c}]", ["intarr"], "boolean"),
    ("{c} = ANY ('{{1,2,3}}'::integer[])", [], "boolean"),
    ("{c} IN (1, 2, 3)", [], "boolean"),
    ("{c} BETWEEN 2 AND 5", [], "boolean"),
    ("coalesce({c}, 0) % 3", [], "integer"),
    ("abs({c} - 4)", [], "integer"),
    ("greatest({c}, 3)", [], "integer"),
    ("CASE WHEN {c} > 3 THEN 'big' ELSE 'small' END", [], "text"),
    ("to_char({c}, 'FM999')", [], "text"),
    ("generate_series(1, {c})", [], "integer"),
    ("chr({c} + 64)", [], "text"),
]


class Case:
    """A script drawn from a seed and number, with a model of what PostgreSQL holds at each point."""

    def __init__(self, seed, number):
        self.random = random.Random(f"pg:{seed}:{number}")
        self.tables, self.statements, self.serial = {}, [], 0
        self.every = []                  # every table the script made, dropped ones too
        self.relations = set()           # names taken in the schema: tables, views, sequences, indexes

    def fresh(self, prefix):
        self.serial += 1
        return f"{prefix}{self.serial}"

    def emit(self, statement, tables=()):
        self.statements.append(statement)
        for table in tables:
            table.names.add(table.name)

    def take_relation(self, base):
        """The name PostgreSQL gives an object it names itself: the base, or the base with 1, 2, ... after it."""
        name, n = base, 0
        while name in self.relations:
            n += 1
            name = f"{base}{n}"
        self.relations.add(name)
        return name

    # --- tables ---

    def new_table(self, name=None):
        r = self.random
        table = Table(name or self.fresh("t"))
        self.relations.add(table.name)
        shape = r.choice(["serial", "bigserial", "identity", "always", "pg_dump_sequence", "pg_dump_identity",
                          "integer", "none"])
        parts, after = [], []
        if shape != "none":
            id_col = Column("id", "bigint" if shape == "bigserial" else "int", True)
            if shape in ("serial", "bigserial"):
                id_col.auto, id_col.counter = "serial", Counter(self.take_relation(f"{table.name}_id_seq"))
                parts.append(f"id {shape}")
            elif shape in ("identity", "always"):
                id_col.auto = shape
                id_col.counter = Counter(self.take_relation(f"{table.name}_id_seq"))
                form = "ALWAYS" if shape == "always" else "BY DEFAULT"
                parts.append(f"id integer GENERATED {form} AS IDENTITY")
            else:
                parts.append("id integer NOT NULL")
            table.columns.append(id_col)
            if r.random() < 0.5 or shape in ("pg_dump_sequence", "pg_dump_identity"):
                name = self.take_relation(f"{table.name}_pkey")
                if shape in ("pg_dump_sequence", "pg_dump_identity"):
                    # pg_dump adds the key after the rows.
                    after.append(("primary", name))
                else:
                    parts[-1] += " PRIMARY KEY"
                    table.primary = (name, ["id"])
        for _ in range(r.randint(1, 4)):
            kind = r.choice(list(TYPES))
            col = Column(self.fresh("c"), kind, r.random() < 0.3, DEFAULTS[kind] if r.random() < 0.3 else None)
            table.columns.append(col)
            parts.append(self.column_sql(col))
        if table.primary and r.random() < 0.25:
            # A PRIMARY KEY and a UNIQUE on the same columns, which PostgreSQL makes one index.
            parts.append(f"CONSTRAINT {self.fresh('u')} UNIQUE (id)")
        if r.random() < 0.2:
            keyable = [c for c in table.columns if c.kind in KEYABLE and c.auto is None]
            if keyable:
                col = r.choice(keyable)
                name = self.take_relation(f"{table.name}_{col.name}_key")
                parts.append(f"UNIQUE ({col.name})")
                table.uniques[name] = [col.name]
        self.tables[table.name] = table
        self.every.append(table)
        self.emit(f"CREATE TABLE {table.name} ({', '.join(parts)});", [table])
        if shape == "pg_dump_sequence":
            col = table.columns[0]
            seq = self.take_relation(f"{table.name}_id_seq")
            col.auto, col.counter = "sequence", Counter(seq)
            self.emit(f"CREATE SEQUENCE {seq} AS integer START WITH 1 INCREMENT BY 1 NO MINVALUE NO MAXVALUE "
                      "CACHE 1;")
            self.emit(f"ALTER SEQUENCE {seq} OWNED BY {table.name}.id;", [table])
            self.emit(f"ALTER TABLE ONLY {table.name} ALTER COLUMN id SET DEFAULT nextval('{seq}'::regclass);",
                      [table])
        elif shape == "pg_dump_identity":
            col = table.columns[0]
            seq = self.take_relation(f"{table.name}_id_seq")
            col.auto, col.counter = "identity", Counter(seq)
            self.emit(f"ALTER TABLE {table.name} ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (\n"
                      f"    SEQUENCE NAME {seq}\n    START WITH 1\n    INCREMENT BY 1\n    NO MINVALUE\n"
                      "    NO MAXVALUE\n    CACHE 1\n);", [table])
        if shape.startswith("pg_dump"):
            self.rows(table, copy=True, explicit=True)
        for what, name in after:
            table.primary = (name, ["id"])
            self.emit(f"ALTER TABLE ONLY {table.name} ADD CONSTRAINT {name} PRIMARY KEY (id);", [table])
        return table

    def column_sql(self, col):
        text = f"{col.name} {TYPES[col.kind]}"
        if col.default is not None:
            text += f" DEFAULT {col.default}"
        return text + (" NOT NULL" if col.notnull else "")

    def live(self):
        return list(self.tables.values())

    # --- rows ---

    def row_fits(self, table, row):
        for col in table.columns:
            if col.notnull and row.get(col.name) is None:
                return False
        keys = ([table.primary[1]] if table.primary else []) + list(table.uniques.values())
        for cols in keys:
            value = tuple(row.get(c) for c in cols)
            if None in value and table.primary and cols is table.primary[1]:
                return False
            if None not in value and any(tuple(old.get(c) for c in cols) == value for old in table.rows):
                return False
        for cols, parent, refs in table.foreign.values():
            value = tuple(row.get(c) for c in cols)
            if None not in value and not any(tuple(p.get(c) for c in refs) == value for p in parent.rows):
                return False
        return True

    def rows(self, table, copy=False, explicit=False):
        """Rows for the table, written as INSERT or as pg_dump's COPY; explicit ids set the counter after them."""
        r = self.random
        made = []
        for _ in range(r.randint(1, 4)):
            row = {}
            for col in table.columns:
                if col.auto and not explicit:
                    continue
                if col.auto:
                    row[col.name] = col.counter.next + len(made)
                    continue
                if col.default is not None and r.random() < 0.3 and not copy:
                    continue
                nullable = not col.notnull
                if col.kind in ("int", "bigint") and any(col.name in cols for cols, _, _ in table.foreign.values()):
                    parents = [(cols, parent, refs) for cols, parent, refs in table.foreign.values()
                               if col.name in cols]
                    cols, parent, refs = parents[0]
                    values = [p.get(refs[cols.index(col.name)]) for p in parent.rows]
                    values = [v for v in values if v is not None]
                    row[col.name] = r.choice(values) if values and r.random() < 0.7 else None
                    continue
                row[col.name] = None if nullable and r.random() < 0.25 else draw(r, col.kind)
            full = self.complete(table, row, made)
            if full is not None and self.row_fits(table, full) and \
                    all(not same_key(table, full, other) for _, other in made):
                made.append((row, full))
        if not made:
            return
        for col in table.columns:
            if col.auto and not explicit:
                for row, full in made:
                    full[col.name] = col.counter.next
                    col.counter.next += 1
        written = [row for row, _ in made]
        names = [c.name for c in table.columns if any(c.name in row for row in written)]
        if copy:
            lines = ["\t".join(copy_field(table.column(n).kind, row.get(n)) for n in names) for row in written]
            self.emit(f"COPY {table.name} ({', '.join(names)}) FROM stdin;\n" + "\n".join(lines) + "\n\\.",
                      [table])
        elif not names:
            for _ in written:
                self.emit(f"INSERT INTO {table.name} DEFAULT VALUES;", [table])
        else:
            overriding = " OVERRIDING SYSTEM VALUE" if any(table.column(n).auto == "always" for n in names) else ""
            values = ", ".join("(" + ", ".join(literal(table.column(n).kind, row[n]) if n in row else "DEFAULT"
                                               for n in names) + ")" for row in written)
            self.emit(f"INSERT INTO {table.name} ({', '.join(names)}){overriding} VALUES {values};", [table])
        table.rows.extend(full for _, full in made)
        if explicit:
            for col in table.columns:
                if col.auto:
                    top = max(full[col.name] for _, full in made)
                    col.counter.next = max(col.counter.next, top + 1)
                    self.emit(f"SELECT pg_catalog.setval('{col.counter.sequence}', {col.counter.next - 1}, true);")

    def complete(self, table, row, made):
        """The row as stored: defaults where left out, and a default's id where the counter gives it."""
        full = {}
        counted = {}
        for col in table.columns:
            if col.name in row:
                full[col.name] = row[col.name]
            elif col.auto:
                counted[col.name] = col.counter.next + len(made)
                full[col.name] = counted[col.name]
            elif col.default is not None:
                full[col.name] = default_value(col)
            else:
                full[col.name] = None
        return full

    # --- changes ---

    def change(self):
        r = self.random
        if not self.tables:
            self.new_table()
            return
        table = r.choice(self.live())
        what = r.choice(["rows", "rows", "copy", "backfill_key", "dedupe_key", "add_column", "drop_column",
                         "rename_column", "alter_type", "set_not_null", "drop_not_null", "set_default",
                         "drop_default", "primary", "unique", "same_keys", "foreign", "drop_constraint",
                         "rename_table", "recreate", "rename_and_create", "inherits", "like", "view", "view",
                         "function", "function", "new_table"])
        getattr(self, "change_" + what)(table)

    def frozen(self, table):
        """A table whose columns stay: an INHERITS child or parent. What ALTER does to a parent's columns it does
        to the children, which the fixed script declares apart, with a finding that says they are no longer
        linked; the generator looks at the columns as the child's CREATE TABLE finds them."""
        return bool(table.children) or table.parent is not None

    def change_rows(self, table):
        self.rows(table)

    def change_copy(self, table):
        self.rows(table, copy=True)

    def change_new_table(self, table):
        if len(self.tables) < 4:
            self.new_table()

    def change_add_column(self, table):
        r = self.random
        if self.frozen(table):
            return
        kind = r.choice(list(TYPES))
        col = Column(self.fresh("c"), kind, False, DEFAULTS[kind] if r.random() < 0.4 else None)
        if col.default is not None and r.random() < 0.5:
            col.notnull = True
        table.columns.append(col)
        for row in table.rows:
            row[col.name] = default_value(col)
        self.emit(f"ALTER TABLE {table.name} ADD COLUMN {self.column_sql(col)};", [table])

    def plain_columns(self, table):
        return [c for c in table.columns if c.auto is None and c.name not in table.key_columns()
                and c.name not in table.viewed]

    def change_drop_column(self, table):
        free = self.plain_columns(table)
        if self.frozen(table) or not free or len(table.columns) < 2:
            return
        col = self.random.choice(free)
        table.columns.remove(col)
        for row in table.rows:
            row.pop(col.name, None)
        self.emit(f"ALTER TABLE {table.name} DROP COLUMN {col.name};", [table])

    def change_rename_column(self, table):
        if self.frozen(table) or not table.columns:
            return
        col = self.random.choice(table.columns)
        old, col.name = col.name, self.fresh("c")
        for row in table.rows:
            row[col.name] = row.pop(old)
        lists = ([table.primary[1]] if table.primary else []) + list(table.uniques.values())
        lists += [cols for cols, _, _ in table.foreign.values()]
        lists += [refs for other in self.live() for _, parent, refs in other.foreign.values() if parent is table]
        for cols in lists:
            cols[:] = [col.name if c == old else c for c in cols]
        if old in table.viewed:
            table.viewed.discard(old)
            table.viewed.add(col.name)
        self.emit(f"ALTER TABLE {table.name} RENAME COLUMN {old} TO {col.name};", [table])

    def change_alter_type(self, table):
        r = self.random
        cols = [c for c in self.plain_columns(table) if c.kind in ("int", "date", "numeric")]
        if self.frozen(table) or not cols:
            return
        col = r.choice(cols)
        target = {"int": ["bigint", "text", "numeric"], "date": ["text"], "numeric": ["text"]}[col.kind]
        kind = r.choice(target)
        using = f" USING {col.name}::{TYPES[kind].lower()}" if kind == "text" and r.random() < 0.5 else ""
        if kind == "text":
            for row in table.rows:
                if row.get(col.name) is not None:
                    row[col.name] = str(row[col.name])
        col.kind = kind
        if col.default is not None:
            # The default is cast as the column's; text takes every default here as written.
            col.default = DEFAULTS[kind] if kind != "text" else col.default
            if kind == "text":
                col.default = None
                self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} DROP DEFAULT;", [table])
        self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} TYPE {TYPES[kind]}{using};", [table])

    def change_set_not_null(self, table):
        cols = [c for c in table.columns if not c.notnull and c.auto is None]
        if self.frozen(table) or not cols:
            return
        col = self.random.choice(cols)
        if any(row.get(col.name) is None for row in table.rows) and not self.backfill(table, col):
            return
        col.notnull = True
        self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} SET NOT NULL;", [table])

    def change_drop_not_null(self, table):
        cols = [c for c in table.columns if c.notnull and c.auto is None
                and c.name not in (table.primary[1] if table.primary else [])]
        if self.frozen(table) or not cols:
            return
        col = self.random.choice(cols)
        col.notnull = False
        self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} DROP NOT NULL;", [table])

    def change_set_default(self, table):
        cols = [c for c in table.columns if c.auto is None]
        if self.frozen(table) or not cols:
            return
        col = self.random.choice(cols)
        col.default = DEFAULTS[col.kind]
        self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} SET DEFAULT {col.default};", [table])

    def change_drop_default(self, table):
        cols = [c for c in table.columns if c.default is not None and c.auto is None]
        if self.frozen(table) or not cols:
            return
        col = self.random.choice(cols)
        col.default = None
        self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} DROP DEFAULT;", [table])

    def backfill(self, table, col):
        """The UPDATE a migration writes ahead of a NOT NULL or a key: the NULLs get a value."""
        if any(col.name in cols for cols, _, _ in table.foreign.values()):
            # A foreign key's backfill would name a parent row that may not be there.
            return False
        value = draw(self.random, col.kind) if col.kind != "intarr" else []
        for row in table.rows:
            if row.get(col.name) is None:
                row[col.name] = value
        self.emit(f"UPDATE {self.only(table)}{table.name} SET {col.name} = {literal(col.kind, value)} "
                  f"WHERE {col.name} IS NULL;", [table])
        return True

    def only(self, table):
        """ONLY where the table has children, whose rows an UPDATE or DELETE of the parent would reach."""
        return "ONLY " if table.children else ""

    def dedupe(self, table, cols):
        """The DELETE a migration writes ahead of a key: every row whose values the key would refuse goes."""
        seen = collections.Counter(tuple(row.get(c) for c in cols) for row in table.rows)
        doubled = [value for value, n in seen.items() if n > 1 and None not in value]
        if not doubled:
            return True
        if self.referenced(table):
            return False
        table.rows = [row for row in table.rows if tuple(row.get(c) for c in cols) not in doubled]
        if len(cols) == 1:
            col = table.column(cols[0])
            values = ", ".join(literal(col.kind, value[0]) for value in doubled)
            self.emit(f"DELETE FROM {self.only(table)}{table.name} WHERE {cols[0]} IN ({values});", [table])
        else:
            match = " AND ".join(f"a.{c} = b.{c}" for c in cols)
            self.emit(f"DELETE FROM {self.only(table)}{table.name} a USING {table.name} b WHERE {match} "
                      "AND a.ctid <> b.ctid;", [table])
        return True

    def referenced(self, table):
        return any(parent is table for other in self.live() for _, parent, _ in other.foreign.values())

    def key_candidates(self, table, primary):
        cols = [c for c in table.columns if c.kind in KEYABLE and (c.auto is None or c.kind == "int")]
        if primary and table.children:
            cols = [c for c in cols if c.notnull]
        return cols

    def add_key(self, table, primary, cols=None, note_droppable=True):
        r = self.random
        if cols is None:
            candidates = self.key_candidates(table, primary)
            if not candidates:
                return None
            cols = [c.name for c in r.sample(candidates, min(len(candidates), r.choice([1, 1, 2])))]
        if primary:
            if table.primary is not None:
                return None
            for name in cols:
                col = table.column(name)
                if any(row.get(name) is None for row in table.rows):
                    if self.referenced(table) or not self.backfill(table, col):
                        return None
        if not self.dedupe(table, cols):
            return None
        name = self.take_relation(f"{table.name}_{'_'.join(cols)}_{'pkey' if primary else 'key'}"
                                  if r.random() < 0.5 else self.fresh("k"))
        if primary:
            table.primary = (name, list(cols))
            for c in cols:
                table.column(c).notnull = True
        else:
            table.uniques[name] = list(cols)
        if note_droppable:
            table.droppable.add(name)
        kind = "PRIMARY KEY" if primary else "UNIQUE"
        only = "ONLY " if r.random() < 0.3 else ""
        self.emit(f"ALTER TABLE {only}{table.name} ADD CONSTRAINT {name} {kind} ({', '.join(cols)});", [table])
        return cols

    def change_backfill_key(self, table):
        cols = [c for c in self.key_candidates(table, True) if any(row.get(c.name) is None for row in table.rows)]
        if cols:
            self.add_key(table, True, [self.random.choice(cols).name])
        else:
            self.add_key(table, True)

    def change_dedupe_key(self, table):
        for col in self.key_candidates(table, False):
            values = [row.get(col.name) for row in table.rows if row.get(col.name) is not None]
            if len(values) != len(set(map(repr, values))):
                self.add_key(table, False, [col.name])
                return
        self.add_key(table, False)

    def change_primary(self, table):
        self.add_key(table, True)

    def change_unique(self, table):
        self.add_key(table, False)

    def change_same_keys(self, table):
        cols = self.add_key(table, True)
        if cols:
            self.add_key(table, False, cols)
        elif table.primary:
            self.add_key(table, False, table.primary[1])

    def change_foreign(self, table):
        r = self.random
        parents = [t for t in self.live() if t.primary and len(t.primary[1]) == 1]
        if not parents:
            return
        parent = r.choice(parents)
        target = parent.column(parent.primary[1][0])
        kind = target.kind if target.kind != "int" else r.choice(["int", "bigint"])
        name = self.fresh("fk")
        if not self.frozen(table) and r.random() < 0.6:
            col = Column(self.fresh("c"), kind)
            table.columns.append(col)
            for row in table.rows:
                row[col.name] = None
            self.emit(f"ALTER TABLE {table.name} ADD COLUMN {self.column_sql(col)};", [table])
            values = [p[target.name] for p in parent.rows]
            if values and table.rows and r.random() < 0.7:
                value = r.choice(values)
                for row in table.rows:
                    row[col.name] = value
                self.emit(f"UPDATE {self.only(table)}{table.name} SET {col.name} = {literal(kind, value)};",
                          [table])
        else:
            cols = [c for c in table.columns if c.kind == target.kind and c.auto is None]
            if not cols:
                return
            col = r.choice(cols)
            values = {p[target.name] for p in parent.rows}
            if any(row.get(col.name) is not None and row[col.name] not in values for row in table.rows):
                if col.notnull:
                    return
                for row in table.rows:
                    if row.get(col.name) not in values:
                        row[col.name] = None
                self.emit(f"UPDATE {self.only(table)}{table.name} SET {col.name} = NULL WHERE {col.name} NOT IN "
                          f"(SELECT {target.name} FROM {parent.name});", [table, parent])
        table.foreign[name] = ([col.name], parent, [target.name])
        table.droppable.add(name)
        self.emit(f"ALTER TABLE {table.name} ADD CONSTRAINT {name} FOREIGN KEY ({col.name}) "
                  f"REFERENCES {parent.name} ({target.name});", [table, parent])

    def change_drop_constraint(self, table):
        names = sorted(table.droppable)
        if not names:
            return
        name = self.random.choice(names)
        if table.primary and table.primary[0] == name:
            if self.referenced(table):
                return
            table.primary = None
        elif name in table.uniques:
            cols = table.uniques[name]
            if any(parent is table and refs == cols for other in self.live()
                   for _, parent, refs in other.foreign.values()):
                return
            del table.uniques[name]
        elif name in table.foreign:
            del table.foreign[name]
        else:
            table.droppable.discard(name)
            return
        table.droppable.discard(name)
        self.emit(f"ALTER TABLE {table.name} DROP CONSTRAINT {name};", [table])

    def change_rename_table(self, table):
        old = table.name
        table.name = self.fresh("r")
        self.relations.add(table.name)
        del self.tables[old]
        self.tables[table.name] = table
        self.emit(f"ALTER TABLE {old} RENAME TO {table.name};", [table])

    def droppable_table(self, table):
        return not (self.referenced(table) or table.children or table.viewed)

    def change_recreate(self, table):
        if not self.droppable_table(table):
            return
        del self.tables[table.name]
        if table.parent:
            table.parent.children.remove(table)
        self.emit(f"DROP TABLE {table.name};", [table])
        self.new_table(table.name)

    def change_rename_and_create(self, table):
        old = table.name
        self.change_rename_table(table)
        self.new_table(old)

    def change_inherits(self, parent):
        # A query of the parent reads the children's rows too, which the fix declares apart with a finding
        # that says so: no view or function reads a parent.
        if parent.viewed or parent.called or len(self.tables) > 5:
            return
        child = Table(self.fresh("t"))
        self.relations.add(child.name)
        for col in parent.columns:
            # A child takes a serial's DEFAULT and so its sequence; an identity it does not take.
            copied = Column(col.name, col.kind, col.notnull or col.auto is not None,
                            col.default if col.auto is None else None)
            if col.auto in ("serial", "sequence"):
                copied.auto, copied.counter = col.auto, col.counter
            child.columns.append(copied)
        extra = Column(self.fresh("c"), "text")
        child.columns.append(extra)
        child.parent = parent
        parent.children.append(child)
        self.tables[child.name] = child
        self.every.append(child)
        self.emit(f"CREATE TABLE {child.name} ({self.column_sql(extra)}) INHERITS ({parent.name});",
                  [child, parent])

    def change_like(self, source):
        r = self.random
        if len(self.tables) > 5:
            return
        table = Table(self.fresh("t"))
        self.relations.add(table.name)
        option = r.choice(["", " INCLUDING DEFAULTS", " INCLUDING ALL"])
        for col in source.columns:
            copied = Column(col.name, col.kind, col.notnull or col.auto is not None)
            if option and col.auto is None:
                copied.default = col.default
            if option and col.auto in ("serial", "sequence"):
                copied.auto, copied.counter = col.auto, col.counter
            if option == " INCLUDING ALL" and col.auto in ("identity", "always"):
                copied.auto, copied.counter = col.auto, Counter(self.take_relation(f"{table.name}_{col.name}_seq"))
            table.columns.append(copied)
        if option == " INCLUDING ALL":
            if source.primary:
                table.primary = (self.take_relation(f"{table.name}_pkey"), list(source.primary[1]))
            for cols in source.uniques.values():
                table.uniques[self.take_relation(f"{table.name}_{'_'.join(cols)}_key")] = list(cols)
        self.tables[table.name] = table
        self.every.append(table)
        self.emit(f"CREATE TABLE {table.name} (LIKE {source.name}{option});", [table, source])

    def use(self, table):
        """An expression over an integer column of the table (its id where it has one), or None."""
        r = self.random
        ints = [c for c in table.columns if c.kind == "int"]
        if not ints:
            return None
        ids = [c for c in ints if c.auto or c.name == "id"]
        col = r.choice(ids) if ids and r.random() < 0.7 else r.choice(ints)
        by_kind = collections.defaultdict(list)
        for c in table.columns:
            by_kind[c.kind].append(c)
        usable = [u for u in USES if all(by_kind[k] for k in u[1])]
        template, needs, returns = r.choice(usable)
        read = {col.name}
        fill = {"c": col.name}
        for kind, place in (("date", "d"), ("text", "t"), ("intarr", "a")):
            if kind in needs:
                other = r.choice(by_kind[kind])
                fill[place] = other.name
                read.add(other.name)
        return template.format(**fill), read, returns

    def change_view(self, table):
        if table.children or table.parent:
            return
        made = self.use(table)
        if made is None:
            return
        expression, read, _ = made
        name = self.take_relation(self.fresh("v"))
        table.viewed |= read
        aggregate = expression.startswith("sum(")
        order = "" if aggregate or "generate_series" in expression else f" ORDER BY {sorted(read)[0]}"
        self.emit(f"CREATE VIEW {name} AS SELECT {expression} AS x FROM {table.name}{order};", [table])

    def change_function(self, table):
        r = self.random
        if table.children:
            return
        table.called = True
        made = self.use(table)
        if made is None:
            return
        expression, read, returns = made
        name = self.fresh("f")
        if r.random() < 0.3:
            self.emit("SET check_function_bodies = false;")
        self.emit(f"CREATE FUNCTION {name}() RETURNS SETOF {returns} LANGUAGE sql STABLE AS $$ "
                  f"SELECT {expression} FROM {table.name} $$;", [table])

    def script(self):
        r = self.random
        for _ in range(r.randint(1, 3)):
            self.new_table()
        for table in self.live():
            if r.random() < 0.7:
                self.rows(table, copy=r.random() < 0.4)
        for _ in range(r.randint(4, 16)):
            self.change()
        return self.statements


def default_value(col):
    if col.default is None:
        return None
    text = col.default.strip("'")
    if col.kind in ("int", "bigint"):
        return int(text)
    if col.kind == "intarr":
        return []
    return text


def same_key(table, row, other):
    keys = ([table.primary[1]] if table.primary else []) + list(table.uniques.values())
    for cols in keys:
        value = tuple(row.get(c) for c in cols)
        if None not in value and value == tuple(other.get(c) for c in cols):
            return True
    return False


# --- judging ---

# What a schema holds, each item keyed by the table, view or function it is about, read by one call in the
# server: every psql started costs more than the queries. A view or function that fails returns ERROR, whatever
# the message: one that fails as written and fixed alike is the same. Next ids are drawn last, column by column in one order.
CATALOGUE = r"""
CREATE SCHEMA judge;
CREATE FUNCTION judge.catalogue(s text) RETURNS TABLE(obj text, kind text, item text) LANGUAGE plpgsql AS $f$
DECLARE r record; v text;
BEGIN
  PERFORM set_config('search_path', quote_ident(s), true);
  FOR r IN SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = s AND c.relkind = 'r' LOOP
    obj := r.relname; kind := 'table'; item := r.relname; RETURN NEXT;
    EXECUTE format('SELECT count(*) || ''|'' || md5(coalesce(string_agg(x::text, E''\n'' ORDER BY x::text), ''''))'
                   ' FROM ONLY %I.%I x', s, r.relname) INTO v;
    kind := 'rows'; item := v; RETURN NEXT;
  END LOOP;
  FOR r IN SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod) AS type, a.attnotnull,
                  coalesce(pg_get_expr(d.adbin, d.adrelid), '') AS def, a.attidentity <> '' AS identity
           FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace
           LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
           WHERE n.nspname = s AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped LOOP
    obj := r.relname; kind := 'column';
    item := concat_ws(E'\t', r.attname, r.type, r.attnotnull, r.def, r.identity); RETURN NEXT;
  END LOOP;
  FOR r IN SELECT c.relname, k.conname, pg_get_constraintdef(k.oid) AS def FROM pg_constraint k
           JOIN pg_class c ON c.oid = k.conrelid JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = s AND k.contype IN ('p', 'u', 'f', 'c') LOOP
    obj := r.relname; kind := 'constraint'; item := r.conname || ' ' || replace(r.def, ' NOT VALID', '');
    RETURN NEXT;
  END LOOP;
  FOR r IN SELECT c.relname, i.relname AS name, pg_get_indexdef(i.oid) AS def FROM pg_index x
           JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class c ON c.oid = x.indrelid
           JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = s LOOP
    obj := r.relname; kind := 'index';
    item := r.name || ': ' || replace(replace(r.def, ' USING btree', ''), quote_ident(s) || '.', ''); RETURN NEXT;
  END LOOP;
  FOR r IN SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = s AND c.relkind = 'v' LOOP
    BEGIN
      EXECUTE format('SELECT md5(coalesce(string_agg(v::text, '','' ORDER BY v::text), '''')) || ''|'' || count(*)'
                     ' FROM %I.%I v', s, r.relname) INTO v;
    EXCEPTION WHEN OTHERS THEN v := 'ERROR';
    END;
    obj := r.relname; kind := 'view'; item := r.relname || ' returns ' || v; RETURN NEXT;
  END LOOP;
  FOR r IN SELECT p.proname FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = s LOOP
    BEGIN
      EXECUTE format('SELECT md5(coalesce(string_agg(f::text, '','' ORDER BY f::text), '''')) || ''|'' || count(*)'
                     ' FROM %I.%I() f', s, r.proname) INTO v;
    EXCEPTION WHEN OTHERS THEN v := 'ERROR';
    END;
    obj := r.proname; kind := 'function'; item := r.proname || '() returns ' || v; RETURN NEXT;
  END LOOP;
  FOR r IN SELECT c.relname, a.attname, coalesce(pg_get_serial_sequence(format('%I.%I', s, c.relname), a.attname),
                  substring(pg_get_expr(d.adbin, d.adrelid) from 'nextval\(''(.*)''::regclass\)')) AS seq
           FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace
           LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
           WHERE n.nspname = s AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped
             AND (a.attidentity <> '' OR pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%')
           ORDER BY 1, 2 LOOP
    BEGIN
      v := nextval(r.seq)::text;
    EXCEPTION WHEN OTHERS THEN v := '?';
    END;
    obj := r.relname; kind := 'next id'; item := r.attname || ' ' || v; RETURN NEXT;
  END LOOP;
END $f$;
"""


def column_item(text):
    """A column as compared: a serial, sequence default or identity that the fix makes a BIGINT identity is
    the same column."""
    name, kind, notnull, default, identity = text.split("\t")
    if identity == "t" or default.startswith("nextval("):
        kind, default = ("bigint" if kind in ("integer", "bigint") else kind), "(numbered)"
    return f"{name} {kind}{' NOT NULL' if notnull == 't' else ''} {default}".strip()


def catalogues(server, schemas):
    """What each schema holds, as a set of (object, kind, text); the schemas are dropped."""
    asked = "".join(f"SELECT '-- {schema}';\nSELECT * FROM judge.catalogue('{schema}');\n" for schema in schemas)
    result = server.psql(server.database, "-A", "-t", "-F", "\t", "-q", "-f", "-",
                         input_text=asked + f"DROP SCHEMA {', '.join(schemas)} CASCADE;\n")
    found, current = {}, None
    for line in result.stdout.split("\n"):
        if line.startswith("-- "):
            current = found.setdefault(line[3:], set())
        elif line and current is not None:
            obj, kind, item = line.split("\t", 2)
            current.add((obj, kind, column_item(item) if kind == "column" else item))
    return [found.get(schema, set()) for schema in schemas]


def differences(before, after):
    """(object, kind, text) of what the input's schema holds and the fixed one does not, and the other way."""
    found = []
    for item in sorted(before - after):
        found.append((item[0], item[1], f"as written only: {item[2]}"))
    for item in sorted(after - before):
        found.append((item[0], item[1], f"fixed only: {item[2]}"))
    return found


def statement_lines(statements):
    """The first line of each statement in the script, and the script."""
    lines, text, line = [], [], 1
    for statement in statements:
        lines.append(line)
        text.append(statement)
        line += statement.count("\n") + 1
    return lines, "\n".join(text) + "\n"


def explaining(finding):
    rule, status = finding["rule"], finding["fix_result"]["status"]
    return status in ("fixed_with_warning", "unfixable") and rule not in UNRELATED and not LEFT_AS_WRITTEN.match(rule)


# The object a statement makes, changes or fills: a finding there is about it.
SUBJECT = re.compile(r"(?:CREATE (?:TABLE|VIEW|FUNCTION|SEQUENCE)|ALTER (?:TABLE|SEQUENCE)(?: ONLY)?|DROP TABLE|"
                     r"INSERT INTO|UPDATE(?: ONLY)?|DELETE FROM(?: ONLY)?|COPY)\s+(\w+)")


def says(finding, column):
    """Whether a finding speaks of a column: one that names columns (in backticks) speaks of those alone."""
    if column is None:
        return True
    named = set(re.findall(r"`([^`]+)`", finding["message"] + " " + (finding["fix_result"].get("detail") or "")))
    return not named or column in named


def judge(case, statements, binary, server, lock):
    """The verdict of one script: (verdict, differences that no finding explains, differences explained)."""
    starts, script = statement_lines(statements)
    linted = subprocess.run([binary, "--format", "json", "-"], input=script, text=True, capture_output=True)
    if linted.returncode not in (0, 1) or not linted.stdout:
        return "silent", [("*", "crash", f"lint ended {linted.returncode}: {linted.stderr[-300:]}")], []
    fixed = subprocess.run([binary, "--fix", "--format", "json", "-"], input=script, text=True, capture_output=True)
    if fixed.returncode not in (0, 1, 3) or not fixed.stdout:
        return "silent", [("*", "crash", f"--fix ended {fixed.returncode}: {fixed.stderr[-300:]}")], []
    report = json.loads(fixed.stdout)["files"][0]
    with lock:
        server.schemas += 1
        written, rewritten = f"w{server.schemas}", f"f{server.schemas}"

    def load(schema, sql):
        # The first line makes the schema: PostgreSQL's line numbers are one on.
        done = server.psql(server.database, "-q", "-v", "VERBOSITY=terse", "-f", "-",
                           input_text=f"CREATE SCHEMA {schema}; SET search_path = {schema};\n" + sql)
        return {line - 1: message for line, message in postgres_errors(done.stderr).items()}

    refused = load(written, script)
    out = load(rewritten, set_aside_async(report["fixed_sql"] or ""))
    before, after = catalogues(server, [written, rewritten])
    if refused:
        return "not judged", [("*", "input", f"line {line}: {message}") for line, message in refused.items()], []
    apart = differences(before, after)
    fixed_errors = [("*", "fixed script refused", message) for _, message in sorted(out.items())]
    if not apart:
        return "agree", [], []
    names = collections.defaultdict(set)
    for table in case.every:
        for name in table.names:
            names[name] |= table.names
    said = collections.defaultdict(list)
    for finding in report["diagnostics"]:
        if not explaining(finding):
            continue
        index = max((i for i, start in enumerate(starts) if start <= finding["line"]), default=None)
        if index is None:
            continue
        subject = SUBJECT.match(statements[index])
        if subject:
            said[subject.group(1)].append(finding)
    silent, explained = [], []
    for obj, kind, text in apart:
        related = names.get(obj, {obj})
        column = text.split(": ", 1)[1].split()[0] if kind in ("column", "next id") else None
        if fixed.returncode != 0 and any(says(finding, column) for name in related for finding in said[name]):
            explained.append((obj, kind, text))
        else:
            silent.append((obj, kind, text))
    if silent:
        return "silent", silent + fixed_errors, explained
    return "finding", [], explained


def signature(silent):
    """The class of a silent case: the kinds of object that differ, and what PostgreSQL refused of the fixed
    script, names set aside."""
    kinds = sorted({kind for _, kind, _ in silent if kind != "fixed script refused"})
    refusals = sorted({re.sub(r'"[^"]*"', '"…"', re.sub(r" at character \d+", "", text))
                       for _, kind, text in silent if kind == "fixed script refused"})
    return tuple(kinds + refusals)


def shrink(case, statements, binary, server, lock, wanted):
    """The shortest script, by dropping statements one at a time from the end, that stays silent the same way."""
    current = list(statements)
    changed = True
    while changed:
        changed = False
        for i in range(len(current) - 1, -1, -1):
            trial = current[:i] + current[i + 1:]
            verdict, silent, _ = judge(case, trial, binary, server, lock)
            if verdict == "silent" and signature(silent) == wanted:
                current, changed = trial, True
    return current


def run_case(server, binary, seed, number, lock, shrunk):
    """The case's verdict; the first silent case of each class is shrunk, unless `shrunk` is None."""
    case = Case(seed, number)
    statements = case.script()
    verdict, silent, explained = judge(case, statements, binary, server, lock)
    small = None
    if verdict == "silent" and shrunk is not None:
        with lock:
            first = signature(silent) not in shrunk
            shrunk.add(signature(silent))
        if first:
            small = shrink(case, statements, binary, server, lock, signature(silent))
    return verdict, statements, silent, explained, small


def default_binary():
    return os.path.join(REPO, "build", "quelvo-lint")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, action="append", help="a seed (repeat for several; default 1)")
    parser.add_argument("--cases", type=int, default=500, help="cases per seed")
    parser.add_argument("--case", type=int, help="run only this case of the seed")
    parser.add_argument("--binary", default=default_binary(), help="the quelvo-lint binary")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--no-shrink", action="store_true",
                        help="print silent cases without shrinking the first of each class")
    parser.add_argument("--verbose", action="store_true",
                        help="print the scripts the model got wrong and the differences findings explain too")
    args = parser.parse_args()
    seeds = args.seed or [1]
    work = [(seed, args.case) for seed in seeds] if args.case is not None else \
        [(seed, number) for seed in seeds for number in range(args.cases)]
    counts, classes = collections.Counter(), collections.Counter()
    lock = threading.Lock()
    with Server() as server:
        server.database, server.schemas = server.fresh_database(), 0
        server.psql(server.database, "-q", "-c", CATALOGUE)
        with stopping(concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)) as pool:
            shrunk = None if args.no_shrink else set()
            futures = {pool.submit(run_case, server, args.binary, seed, number, lock, shrunk):
                       (seed, number) for seed, number in work}
            for future in concurrent.futures.as_completed(futures):
                seed, number = futures[future]
                verdict, statements, silent, explained, small = future.result()
                counts[verdict] += 1
                if verdict == "silent":
                    classes[signature(silent)] += 1
                if verdict == "silent" or (args.verbose and (silent or explained)):
                    print(f"== {verdict}: --seed {seed} --case {number}\n{statement_lines(statements)[1]}",
                          end="")
                    for said, found in (("silent", silent), ("said", explained)):
                        for obj, kind, text in found:
                            print(f"   {said}: {obj} ({kind}): {text}")
                    if small is not None:
                        print(f"-- shrunk:\n{statement_lines(small)[1]}", end="")
                    sys.stdout.flush()
    for cls, n in classes.most_common():
        print(f"silent class {' + '.join(cls) or 'crash'}: {n}")
    print(f"cases {sum(counts.values())}: agree {counts['agree']}, finding {counts['finding']}, "
          f"silent {counts['silent']}, not judged {counts['not judged']}; seeds {' '.join(map(str, seeds))}")
    return 1 if counts["silent"] else 0


if __name__ == "__main__":
    sys.exit(main())
