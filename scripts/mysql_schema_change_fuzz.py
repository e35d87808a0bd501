#!/usr/bin/env python3
"""Runs long sequences of MySQL schema changes in MariaDB beside their translation in PostgreSQL, and says where
the two end apart with no finding at a statement that says why.

  scripts/mysql_schema_change_fuzz.py [--seed N ...] [--cases N] [--case K] [--jobs N] [--binary PATH]

Each case is a script of its own, drawn from its seed and number, over two or three databases as an upgrade
script reaches them: it starts with USE of the connection's database, moves to the others by USE now and then,
and names tables and views bare in the database in use or qualified with theirs. One to three tables of the
common column types (some with an unsigned BIGINT identity, some written in mysqldump's order with a key to a
table created after them, some with UNIQUE keys on the primary key's columns or two on one column), then 3 to
15 changes chosen where MySQL takes them: ADD, DROP, MODIFY, CHANGE and RENAME COLUMN, SET and DROP DEFAULT,
ADD and DROP PRIMARY KEY (in turn, in one statement or two), UNIQUE keys, indexes and foreign keys, named or
left for MySQL to name (an index by its first column, a foreign key `<table>_ibfk_<n>`) and dropped by those
names, keys on columns another key covers, CREATE UNIQUE INDEX, RENAME INDEX, RENAME TABLE and ALTER TABLE ...
RENAME with TO, AS or neither, to a name bare or qualified (into another database too), CREATE TABLE ...
LIKE, views over the tables, DROP VIEW, several changes in one ALTER TABLE, DROP and CREATE again. The
databases are made fresh in MariaDB and the script loaded there, and `quelvo-lint --fix --dialect mysql`'s
translation into a fresh PostgreSQL 15 database (the Quelvo-only ASYNC set aside), which holds every database
in one schema; then the same inserts, some that MySQL refuses (a NULL, a missing parent, a duplicate, a value
out of range), are run on both, one at a time.

The final tables, their columns, primary keys, unique column sets and foreign keys are compared, the views
and their columns, and which inserts each side took. A difference about a table or view is explained when the
translation gave a finding that says so at a statement that names it (by any of its names), a table it reads
or a view that reads it: for the schema, an unfixable finding or one that says something was left out,
dropped or removed; for the inserts, any finding but those that say nothing of what a table takes. Each case is counted as agree, finding (every difference explained), silent
(a difference no finding explains) or not judged (MariaDB refused a change the generator meant to be valid);
each silent case is printed with its script and differences. The last line gives the counts and seeds; a seed
and count repeat a run exactly, and `--seed N --case K` repeats one case.

One throw-away MariaDB server and one PostgreSQL cluster (the classes of load_check and mysql_meaning_check)
serve the whole run. This is a measuring tool for developers: CI never runs it.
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
from mysql_meaning_check import MariaDb, mariadb_errors, postgres_errors  # noqa: E402

# Each common type: its MySQL text, a value both read alike, values MySQL refuses, and a DEFAULT.
TYPES = {
    "int": ("INT", "'7'", ["'2147483648'"], "'0'"),
    "bigint": ("BIGINT", "'9000000000'", [], "'1'"),
    "ubig": ("BIGINT UNSIGNED", "'12'", ["'-1'"], "'0'"),
    "smallint": ("SMALLINT", "'300'", ["'40000'"], "'5'"),
    "bool": ("TINYINT(1)", "'1'", [], "'0'"),
    "decimal": ("DECIMAL(10,2)", "'12.5'", ["'123456789012'"], "'1.25'"),
    "double": ("DOUBLE", "'1.5'", [], "'1e2'"),
    "varchar": ("VARCHAR(20)", "'abc'", ["'" + "x" * 30 + "'"], "'none'"),
    "char": ("CHAR(5)", "'ab'", ["'abcdefgh'"], "'z'"),
    "text": ("TEXT", "'long text'", [], None),
    "date": ("DATE", "'2024-01-02'", ["'2024-02-30'"], "'2000-01-01'"),
    "datetime": ("DATETIME", "'2024-01-02 03:04:05'", [], "'2000-01-01 00:00:00'"),
    "time": ("TIME", "'10:11:12'", [], "'00:00:00'"),
    "enum": ("ENUM('a','b')", "'a'", ["'c'"], "'b'"),
}
KEYABLE = ["int", "bigint", "ubig", "smallint", "varchar", "char", "date"]

# Findings that say nothing of what a table holds or takes.
SILENT_RULES = {"mysql_auto_increment_to_identity", "foreign_key_not_valid", "index_async", "mysql_index_renamed",
                "alter_add_unique_collapse", "alter_add_primary_key_collapse", "mysql_data_statement_dropped"}
LEFT_OUT = re.compile(r"left out|dropped|removed|not (?:be )?(?:written|created)|passed on untranslated|"
                      r"will not load|kept as written|refuse", re.I)


class Column:
    def __init__(self, name, kind, nullable, default):
        self.name, self.kind, self.nullable, self.default = name, kind, nullable, default

    def sql(self):
        text = f"{self.name} {TYPES[self.kind][0]}" + ("" if self.nullable else " NOT NULL")
        return text + (f" DEFAULT {self.default}" if self.default is not None else "")


class Table:
    def __init__(self, name, database):
        self.name, self.database, self.columns, self.primary, self.auto = name, database, [], None, None
        # Unique keys and indexes by name; foreign keys by name, each with the number MySQL gave it when it
        # named the key itself (`<table>_ibfk_<n>`), or None.
        self.uniques, self.indexes, self.keys, self.generated = {}, {}, {}, {}
        # Indexes MySQL made for a foreign key, named by its column: no statement names them.
        self.key_indexes = set()
        self.names = {name}

    def column(self, name):
        return next((c for c in self.columns if c.name == name), None)

    def index_names(self):
        return set(self.uniques) | set(self.indexes) | self.key_indexes | {"PRIMARY"}

    def generated_index_name(self, column):
        """The name MySQL gives an index written without one: its first column's, then _2, _3 and on."""
        name, taken, n = column, {n.lower() for n in self.index_names()}, 2
        while name.lower() in taken:
            name, n = f"{column}_{n}", n + 1
        return name

    def key_name(self, name):
        """The name MySQL shows for the foreign key: its own, or `<table>_ibfk_<n>` as the table is named now."""
        return f"{self.name}_ibfk_{self.generated[name]}" if self.generated.get(name) else name


class View:
    def __init__(self, name, database, table, columns):
        self.name, self.database, self.table, self.columns = name, database, table, columns
        self.names = {name}


class Case:
    """A script drawn from a seed and number, with a model of the tables MySQL holds at each point."""

    def __init__(self, seed, number):
        self.random = random.Random(f"{seed}:{number}")
        self.tables, self.views, self.lines, self.serial = {}, {}, [], 0
        # Every table and view the script made, dropped ones too: a table PostgreSQL keeps may be one MySQL
        # dropped.
        self.every = []
        self.all_names = collections.defaultdict(set)
        # The database the client connects to, and the others the script reaches, each by USE or by
        # qualified names.
        self.databases = [f"sc_{seed}_{number}"] + [f"sc_{seed}_{number}_{k}"
                                                     for k in "bc"[:self.random.randint(1, 2)]]
        self.current = self.databases[0]
        # As a script for more than one database starts: the translation cannot know the connection's.
        self.lines.append(f"USE {self.current};")

    def fresh(self, prefix):
        self.serial += 1
        return f"{prefix}{self.serial}"

    def emit(self, statement, tables):
        self.lines.append(statement)
        for table in tables:
            table.names.add(table.name)

    def ref(self, thing, name=None):
        """How the script names a table or view: bare in the database in use, now and then qualified with it,
        and qualified in another database."""
        name = name or thing.name
        if thing.database == self.current and self.random.random() < 0.6:
            return name
        return f"{thing.database}.{name}"

    def use(self):
        self.current = self.random.choice(self.databases)
        self.lines.append(f"USE {self.current};")

    def some_database(self):
        """Most tables in the connection's database, as in most scripts; some in the others."""
        return self.databases[0] if self.random.random() < 0.6 else self.random.choice(self.databases)

    def new_table(self, name=None, refer=None, database=None):
        r = self.random
        table = Table(name or self.fresh("t"), database or self.some_database())
        shape = r.choice(["ubig", "int", "none"])
        if shape != "none":
            table.columns.append(Column("id", shape, False, None))
            table.auto, table.primary = "id", ["id"]
        for _ in range(r.randint(1, 4)):
            kind = r.choice(list(TYPES))
            nullable = r.random() < 0.6
            default = TYPES[kind][3] if r.random() < 0.5 else None
            table.columns.append(Column(self.fresh("c"), kind, nullable, default))
        parts = [c.sql() + (" AUTO_INCREMENT" if c.name == table.auto else "") for c in table.columns]
        if table.primary:
            parts.append(f"PRIMARY KEY ({', '.join(table.primary)})")
            # Keys on the primary key's columns, which PostgreSQL makes one index.
            for _ in range(r.choice([0, 0, 1, 2])):
                if r.random() < 0.5:
                    key = self.fresh("u")
                    parts.append(f"UNIQUE KEY {key} ({', '.join(table.primary)})")
                else:
                    key = table.generated_index_name(table.primary[0])
                    parts.append(f"UNIQUE ({', '.join(table.primary)})")
                table.uniques[key] = list(table.primary)
        keyable = [c for c in table.columns if c.kind in KEYABLE and c.name != table.auto]
        if keyable and r.random() < 0.2:
            col = r.choice(keyable)
            for _ in range(2):
                key = self.fresh("u")
                parts.append(f"UNIQUE KEY {key} ({col.name})")
                table.uniques[key] = [col.name]
        if refer is not None:
            parent, column = refer
            col = Column(self.fresh("c"), parent.column(column).kind, True, None)
            table.columns.append(col)
            parts.append(col.sql())
            parts.append(self.foreign_key(table, col, parent, column))
        self.tables[table.name] = table
        self.every.append(table)
        self.emit(f"CREATE TABLE {self.ref(table)} ({', '.join(parts)});", [table])
        return table

    def foreign_key(self, table, col, parent, column):
        """The text of a foreign key from `col` to the parent's column, named or left for MySQL to name."""
        if self.random.random() < 0.5:
            name = self.fresh("fk")
            text = f"CONSTRAINT {name} FOREIGN KEY ({col.name}) REFERENCES {self.ref(parent)} ({column})"
        else:
            name = self.fresh("anon")
            numbers = [n for n in table.generated.values() if n]
            table.generated[name] = max(numbers, default=0) + 1
            text = f"FOREIGN KEY ({col.name}) REFERENCES {self.ref(parent)} ({column})"
        table.keys[name] = ([col.name], parent, [column])
        table.key_indexes.add(col.name)
        return text

    def referenced(self, table, column=None):
        return any(parent is table and (column is None or column in cols)
                   for other in self.tables.values() for _, (_, parent, cols) in other.keys.items())

    def key_columns(self, table):
        used = set(table.primary or [])
        for cols in list(table.uniques.values()) + list(table.indexes.values()):
            used.update(cols)
        for cols, _, _ in table.keys.values():
            used.update(cols)
        return used

    def rename_table(self, table, database, new):
        del self.tables[table.name]
        table.name, table.database = new, database
        self.tables[new] = table
        table.names.add(new)

    def change(self):
        r = self.random
        table = r.choice(list(self.tables.values()))
        t = self.ref(table)
        plain = [c for c in table.columns if c.name != table.auto]
        choices = ["add", "add", "drop", "modify", "change", "rename", "set_default", "drop_default", "unique",
                   "index", "unique_index", "foreign", "added_foreign", "drop_key", "rename_table", "several",
                   "recreate", "primary", "use", "same_key", "generated_key", "drop_generated", "primary_turn",
                   "rename_index", "like", "view", "view", "drop_view"]
        what = r.choice(choices)
        if what == "use":
            self.use()
        elif what == "add":
            kind = r.choice(list(TYPES))
            col = Column(self.fresh("c"), kind, r.random() < 0.5, TYPES[kind][3] if r.random() < 0.6 else None)
            if not col.nullable and col.default is None and kind == "text":
                col.nullable = True
            table.columns.append(col)
            self.emit(f"ALTER TABLE {t} ADD COLUMN {col.sql()};", [table])
        elif what == "drop":
            free = [c for c in plain if c.name not in self.key_columns(table)]
            if len(table.columns) < 2 or not free:
                return
            col = r.choice(free)
            table.columns.remove(col)
            self.emit(f"ALTER TABLE {t} DROP COLUMN {col.name};", [table])
        elif what in ("modify", "change"):
            free = [c for c in plain if c.name not in self.key_columns(table)]
            if not free:
                return
            col = r.choice(free)
            col.kind, col.default, col.nullable = r.choice(["varchar", "text", "bigint", "decimal"]), None, True
            if what == "modify":
                self.emit(f"ALTER TABLE {t} MODIFY COLUMN {col.sql()};", [table])
            else:
                old, col.name = col.name, self.fresh("c")
                self.rename_column_in_model(table, old, col.name)
                self.emit(f"ALTER TABLE {t} CHANGE COLUMN {old} {col.sql()};", [table])
        elif what == "rename":
            if not table.columns:
                return
            col = r.choice(table.columns)
            old, col.name = col.name, self.fresh("c")
            self.rename_column_in_model(table, old, col.name)
            if table.auto == old:
                table.auto = col.name
            self.emit(f"ALTER TABLE {t} RENAME COLUMN {old} TO {col.name};", [table])
        elif what == "set_default":
            cols = [c for c in plain if TYPES[c.kind][3] is not None]
            if not cols:
                return
            col = r.choice(cols)
            col.default = TYPES[col.kind][3]
            self.emit(f"ALTER TABLE {t} ALTER COLUMN {col.name} SET DEFAULT {col.default};", [table])
        elif what == "drop_default":
            col = r.choice(table.columns)
            col.default = None
            self.emit(f"ALTER TABLE {t} ALTER COLUMN {col.name} DROP DEFAULT;", [table])
        elif what in ("unique", "index", "unique_index", "generated_key"):
            cols = [c for c in table.columns if c.kind in KEYABLE and c.name not in table.key_indexes]
            if not cols:
                return
            col = r.choice(cols)
            if what == "generated_key":
                name = table.generated_index_name(col.name)
                unique = r.random() < 0.6
                (table.uniques if unique else table.indexes)[name] = [col.name]
                self.emit(f"ALTER TABLE {t} ADD {'UNIQUE' if unique else 'INDEX'} ({col.name});", [table])
                return
            name = self.fresh("k")
            if what == "index":
                table.indexes[name] = [col.name]
                self.emit(f"ALTER TABLE {t} ADD KEY {name} ({col.name});", [table])
            elif what == "unique":
                table.uniques[name] = [col.name]
                self.emit(f"ALTER TABLE {t} ADD UNIQUE KEY {name} ({col.name});", [table])
            else:
                table.uniques[name] = [col.name]
                self.emit(f"CREATE UNIQUE INDEX {name} ON {t} ({col.name});", [table])
        elif what == "same_key":
            # A key on columns another key of the table already covers.
            covered = [cols for cols in [table.primary] + list(table.uniques.values()) if cols]
            if not covered:
                return
            cols = list(r.choice(covered))
            name = self.fresh("u")
            table.uniques[name] = cols
            form = r.choice([f"ALTER TABLE {t} ADD UNIQUE KEY {name} ({', '.join(cols)});",
                             f"ALTER TABLE {t} ADD CONSTRAINT {name} UNIQUE ({', '.join(cols)});",
                             f"CREATE UNIQUE INDEX {name} ON {t} ({', '.join(cols)});"])
            self.emit(form, [table])
        elif what == "primary":
            if table.primary is None:
                cols = [c for c in table.columns if c.kind in KEYABLE and not c.nullable]
                if not cols:
                    return
                col = r.choice(cols)
                table.primary = [col.name]
                self.emit(f"ALTER TABLE {t} ADD PRIMARY KEY ({col.name});", [table])
            elif table.auto is None and not self.referenced(table):
                table.primary = None
                self.emit(f"ALTER TABLE {t} DROP PRIMARY KEY;", [table])
            elif table.auto is not None and not self.referenced(table) and len(table.columns) > 1:
                col = table.column(table.auto)
                self.drop_column_in_model(table, col)
                table.auto = table.primary = None
                self.emit(f"ALTER TABLE {t} DROP COLUMN {col.name};", [table])
        elif what == "primary_turn":
            # DROP and ADD PRIMARY KEY in turn, in one statement or two.
            if table.auto is not None or self.referenced(table):
                return
            cols = [c for c in table.columns if c.kind in KEYABLE and not c.nullable]
            if not cols:
                return
            new = [c.name for c in r.sample(cols, min(len(cols), r.choice([1, 1, 2])))]
            add = f"ADD PRIMARY KEY ({', '.join(new)})"
            if table.primary is None:
                self.emit(f"ALTER TABLE {t} {add};", [table])
            elif r.random() < 0.5:
                self.emit(f"ALTER TABLE {t} DROP PRIMARY KEY, {add};", [table])
            else:
                self.emit(f"ALTER TABLE {t} DROP PRIMARY KEY;", [table])
                self.emit(f"ALTER TABLE {self.ref(table)} {add};", [table])
            table.primary = new
        elif what in ("foreign", "added_foreign"):
            parents = [p for p in self.tables.values() if p.primary and len(p.primary) == 1]
            if not parents:
                return
            parent = r.choice(parents)
            target = parent.column(parent.primary[0])
            col = Column(self.fresh("c"), target.kind, True, None)
            table.columns.append(col)
            key = self.foreign_key(table, col, parent, target.name)
            if what == "added_foreign":
                self.emit(f"ALTER TABLE {t} ADD COLUMN {col.sql()}, ADD {key};", [table, parent])
            else:
                self.emit(f"ALTER TABLE {t} ADD COLUMN {col.sql()};", [table])
                self.emit(f"ALTER TABLE {self.ref(table)} ADD {key};", [table, parent])
        elif what in ("drop_key", "drop_generated"):
            generated = [name for name in table.keys if table.generated.get(name)]
            named = [name for name in table.keys if not table.generated.get(name)]
            pool = generated if what == "drop_generated" else named
            if pool and r.random() < 0.7:
                name = r.choice(pool)
                shown = table.key_name(name)
                del table.keys[name]
                clause = r.choice(["DROP FOREIGN KEY", "DROP CONSTRAINT"])
                self.emit(f"ALTER TABLE {t} {clause} {shown};", [table])
            elif table.indexes or table.uniques:
                book = r.choice([b for b in (table.indexes, table.uniques) if b])
                name = r.choice(list(book))
                del book[name]
                self.emit(f"ALTER TABLE {t} DROP INDEX {name};", [table])
        elif what == "rename_index":
            book = [b for b in (table.indexes, table.uniques) if b]
            if not book:
                return
            book = r.choice(book)
            old = r.choice(list(book))
            new = self.fresh("k")
            book[new] = book.pop(old)
            self.emit(f"ALTER TABLE {t} RENAME {r.choice(['INDEX', 'KEY'])} {old} TO {new};", [table])
        elif what == "rename_table":
            old_ref = t
            database = table.database if r.random() < 0.7 else r.choice(self.databases)
            new = self.fresh("r")
            target = f"{database}.{new}" if database != self.current or r.random() < 0.3 else new
            form = r.choice(["RENAME TABLE {0} TO {1};", "ALTER TABLE {0} RENAME TO {1};",
                             "ALTER TABLE {0} RENAME AS {1};", "ALTER TABLE {0} RENAME {1};"])
            self.rename_table(table, database, new)
            self.emit(form.format(old_ref, target), [table])
        elif what == "like":
            copy = Table(self.fresh("t"), self.some_database())
            copy.columns = [Column(c.name, c.kind, c.nullable, c.default) for c in table.columns]
            copy.primary, copy.auto = list(table.primary) if table.primary else None, table.auto
            copy.uniques = {k: list(v) for k, v in table.uniques.items()}
            copy.indexes = {k: list(v) for k, v in table.indexes.items()}
            # The indexes MySQL made for the foreign keys come along; the keys do not.
            copy.key_indexes = set(table.key_indexes)
            self.tables[copy.name] = copy
            self.every.append(copy)
            self.emit(f"CREATE TABLE {self.ref(copy)} LIKE {t};", [copy, table])
        elif what == "view":
            if not table.columns:
                return
            cols = [c.name for c in r.sample(table.columns, r.randint(1, len(table.columns)))]
            view = View(self.fresh("v"), self.some_database(), table, cols)
            self.views[view.name] = view
            self.every.append(view)
            self.emit(f"CREATE VIEW {self.ref(view)} AS SELECT {', '.join(cols)} FROM {t};", [view, table])
        elif what == "drop_view":
            if not self.views:
                return
            view = r.choice(list(self.views.values()))
            del self.views[view.name]
            self.emit(f"DROP VIEW {self.ref(view)};", [view])
        elif what == "several":
            parts = []
            kind = r.choice(list(TYPES))
            col = Column(self.fresh("c"), kind, True, TYPES[kind][3])
            table.columns.append(col)
            parts.append(f"ADD COLUMN {col.sql()}")
            others = [c for c in table.columns if c is not col]
            other = r.choice(others) if others else None
            if other is not None:
                other.default = None
                parts.append(f"ALTER COLUMN {other.name} DROP DEFAULT")
            # MySQL refuses to drop a column the statement alters.
            free = [c for c in plain if c.name not in self.key_columns(table) and c is not col and c is not other]
            if free and len(table.columns) > 2:
                dropped = r.choice(free)
                table.columns.remove(dropped)
                parts.append(f"DROP COLUMN {dropped.name}")
            self.emit(f"ALTER TABLE {t} {', '.join(parts)};", [table])
        elif what == "recreate":
            if self.referenced(table) or table.keys:
                return
            del self.tables[table.name]
            self.emit(f"DROP TABLE {t};", [table])
            self.new_table(table.name, database=table.database)

    def rename_column_in_model(self, table, old, new):
        for cols in [table.primary or []] + list(table.uniques.values()) + list(table.indexes.values()):
            cols[:] = [new if c == old else c for c in cols]
        for cols, parent, refs in table.keys.values():
            cols[:] = [new if c == old else c for c in cols]
        for other in self.tables.values():
            for cols, parent, refs in other.keys.values():
                if parent is table:
                    refs[:] = [new if c == old else c for c in refs]

    def drop_column_in_model(self, table, col):
        """MySQL takes a dropped column out of every index that holds it, and drops an index left empty."""
        table.columns.remove(col)
        for book in (table.uniques, table.indexes):
            for name, cols in list(book.items()):
                if col.name in cols:
                    cols.remove(col.name)
                    if not cols:
                        del book[name]

    def script(self):
        r = self.random
        count = r.randint(1, 3)
        if count >= 2 and r.random() < 0.3:
            # mysqldump's order: a key to a table created after its own.
            self.lines.append("SET FOREIGN_KEY_CHECKS=0;")
            later = Table(self.fresh("t"), self.some_database())
            later.columns.append(Column("id", r.choice(["ubig", "int"]), False, None))
            later.auto, later.primary = "id", ["id"]
            child = self.new_table(refer=(later, "id"))
            self.tables[later.name] = later
            self.every.append(later)
            self.emit(f"CREATE TABLE {self.ref(later)} ({later.columns[0].sql()} AUTO_INCREMENT, "
                      "PRIMARY KEY (id));", [later, child])
            self.lines.append("SET FOREIGN_KEY_CHECKS=1;")
            count -= 2
        for _ in range(count):
            self.new_table()
        for _ in range(r.randint(3, 15)):
            self.change()
        return "\n".join(self.lines) + "\n"

    def inserts(self):
        """Rows for every table, parents first: one both take, and some MySQL refuses. Each is a pair: MySQL's
        text, qualified with the table's database, and PostgreSQL's, where every database is one schema."""
        r = self.random
        rows = []
        for table in self.tables.values():
            insertable = [c for c in table.columns if c.name != table.auto]
            if not insertable:
                continue
            good = {c.name: TYPES[c.kind][1] for c in insertable}
            for cols, parent, refs in table.keys.values():
                for col in cols:
                    good[col] = "NULL"
            names = ", ".join(good)

            def row(columns, values):
                text = f" ({columns}) VALUES ({', '.join(values)});"
                rows.append((f"INSERT INTO {table.database}.{table.name}{text}", f"INSERT INTO {table.name}{text}"))
            row(names, good.values())
            for col in insertable:
                bad = TYPES[col.kind][2] + ([] if col.nullable else ["NULL"])
                if bad and r.random() < 0.5:
                    row(names, dict(good, **{col.name: r.choice(bad)}).values())
            left_out = [c for c in insertable if not c.nullable and c.default is None]
            if left_out:
                kept = {k: v for k, v in good.items() if k != left_out[0].name}
                if kept:
                    row(", ".join(kept), kept.values())
            for cols, parent, refs in table.keys.values():
                parent_column = parent.column(refs[0])
                wrong = "'999999'" if parent_column and parent_column.kind not in ("varchar", "char", "date") \
                    else "'zz'"
                row(names, dict(good, **{cols[0]: wrong}).values())
        return rows


def catalogue_mariadb(maria, databases):
    """Every database of the case as one: PostgreSQL writes them into one schema."""
    within = "table_schema IN (" + ", ".join(f"'{d}'" for d in databases) + ")"
    kinds = {name.lower(): kind for name, kind in maria.rows(None, "SELECT table_name, table_type FROM "
                                                                   f"information_schema.tables WHERE {within}")}
    columns, views = collections.defaultdict(set), collections.defaultdict(set)
    for table, column in maria.rows(None, f"SELECT table_name, column_name FROM information_schema.columns WHERE {within}"):
        (views if kinds.get(table.lower()) == "VIEW" else columns)[table.lower()].add(column.lower())
    for name, kind in kinds.items():
        if kind == "BASE TABLE":
            columns.setdefault(name, set())
        elif kind == "VIEW":
            views.setdefault(name, set())
    uniques = collections.defaultdict(lambda: collections.defaultdict(list))
    for table, index, column in maria.rows(None, "SELECT table_name, index_name, column_name FROM "
                                                 f"information_schema.statistics WHERE non_unique = 0 AND {within} "
                                                 "ORDER BY seq_in_index"):
        uniques[table.lower()][index].append(column.lower())
    primary = {table: tuple(keys["PRIMARY"]) for table, keys in uniques.items() if "PRIMARY" in keys}
    unique = {table: {tuple(sorted(cols)) for cols in keys.values()} for table, keys in uniques.items()}
    keys = collections.defaultdict(set)
    for table, column, parent, referred in maria.rows(
            None, "SELECT table_name, column_name, referenced_table_name, referenced_column_name FROM "
                  f"information_schema.key_column_usage WHERE referenced_table_name IS NOT NULL AND {within}"):
        keys[table.lower()].add((column.lower(), parent.lower(), referred.lower()))
    return columns, primary, unique, keys, views


def catalogue_postgres(server, database):
    def rows(query):
        return server.rows(database, query)
    columns, views = collections.defaultdict(set), collections.defaultdict(set)
    for table, kind in rows("SELECT c.relname, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                            "WHERE c.relkind IN ('r', 'v') AND n.nspname = 'public'"):
        (columns if kind == "r" else views).setdefault(table, set())
    for table, kind, column in rows(
            "SELECT c.relname, c.relkind, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE a.attnum > 0 AND NOT a.attisdropped AND "
            "c.relkind IN ('r', 'v') AND n.nspname = 'public'"):
        (columns if kind == "r" else views)[table].add(column)
    primary, unique = {}, collections.defaultdict(set)
    for table, is_primary, cols in rows(
            "SELECT c.relname, i.indisprimary, string_agg(a.attname, ',' ORDER BY k.n) FROM pg_index i "
            "JOIN pg_class c ON c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
            "CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY k(attnum, n) "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum "
            "WHERE i.indisunique AND n.nspname = 'public' GROUP BY c.relname, i.indexrelid, i.indisprimary"):
        cols = cols.split(",")
        if is_primary == "t":
            primary[table] = tuple(cols)
        unique[table].add(tuple(sorted(cols)))
    keys = collections.defaultdict(set)
    for table, column, parent, referred in rows(
            "SELECT c.relname, a.attname, p.relname, pa.attname FROM pg_constraint k "
            "JOIN pg_class c ON c.oid = k.conrelid JOIN pg_class p ON p.oid = k.confrelid "
            "CROSS JOIN LATERAL unnest(k.conkey, k.confkey) AS u(own, other) "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = u.own "
            "JOIN pg_attribute pa ON pa.attrelid = p.oid AND pa.attnum = u.other WHERE k.contype = 'f'"):
        keys[table].add((column, parent, referred))
    return columns, primary, unique, keys, views


def differences(maria_side, pg_side):
    """(table, what) of every way the two catalogues differ."""
    found = []
    names = ("columns", "primary key", "unique keys", "foreign keys")
    for view in sorted(set(maria_side[4]) | set(pg_side[4])):
        if view not in pg_side[4]:
            found.append((view, "view missing in PostgreSQL"))
        elif view not in maria_side[4]:
            found.append((view, "view only in PostgreSQL"))
        elif maria_side[4][view] != pg_side[4][view]:
            found.append((view, f"view columns: MariaDB {sorted(maria_side[4][view])} PostgreSQL "
                                f"{sorted(pg_side[4][view])}"))
    tables = set(maria_side[0]) | set(pg_side[0])
    for table in sorted(tables):
        if table not in pg_side[0]:
            found.append((table, "table missing in PostgreSQL"))
            continue
        if table not in maria_side[0]:
            found.append((table, "table only in PostgreSQL"))
            continue
        for name, left, right in zip(names, maria_side[:4], pg_side[:4]):
            if left.get(table) != right.get(table) and (left.get(table) or right.get(table)):
                found.append((table, f"{name}: MariaDB {sorted(left.get(table) or [])} PostgreSQL "
                                     f"{sorted(right.get(table) or [])}"))
    return found


def findings_by_table(case, diagnostics, script):
    """By each name a table had, the findings at the statements that name it."""
    lines = script.split("\n")
    by_table = collections.defaultdict(list)
    names = collections.defaultdict(list)
    for table in case.every:
        for name in table.names:
            names[name].append(table)
    for finding in diagnostics:
        statement = lines[finding["line"] - 1] if 0 < finding["line"] <= len(lines) else ""
        for word in set(re.findall(r"\w+", statement)):
            if word in names:
                by_table[word].append(finding)
    return by_table, names


def explains(findings, schema):
    for finding in findings:
        status = finding["fix_result"]["status"]
        detail = finding["fix_result"].get("detail") or ""
        if schema and (status == "unfixable" or LEFT_OUT.search(detail + " " + finding["message"])):
            return True
        if not schema and finding["rule"] not in SILENT_RULES and status != "fixed":
            return True
    return False


def run_case(maria, server, binary, seed, number, lock):
    case = Case(seed, number)
    script = case.script()
    database = case.databases[0]
    maria.client(None, "".join(f"DROP DATABASE IF EXISTS {d}; CREATE DATABASE {d};" for d in case.databases))
    maria_run = maria.client(database, script)
    refused = mariadb_errors(maria_run.stderr)
    translated = subprocess.run([binary, "--fix", "--format", "json", "--dialect", "mysql", "-"], input=script,
                                text=True, capture_output=True)
    if translated.returncode not in (0, 1, 3) or not translated.stdout:
        return "silent", script, [("*", f"quelvo-lint ended {translated.returncode}: {translated.stderr[-300:]}")]
    report = json.loads(translated.stdout)["files"][0]
    with lock:
        pg_database = server.fresh_database()
    server.load(pg_database, set_aside_async(report["fixed_sql"] or ""))
    try:
        if refused:
            return "not judged", script, [("*", f"MariaDB refused line {line}: {text}")
                                          for line, text in refused.items()]
        by_table, names = findings_by_table(case, report["diagnostics"], script)

        def explained(table, schema):
            """A finding about the table, or about a table its keys reference, whose fate its own follows."""
            related = set()
            for model in names.get(table, []):
                related |= model.names
                if isinstance(model, View):
                    related |= model.table.names
                    continue
                for _, parent, _ in model.keys.values():
                    related |= parent.names
                # A view is said where a finding names a table it reads.
                for view in case.every:
                    if isinstance(view, View) and view.table is model:
                        related |= view.names
            return any(explains(by_table[name], schema) for name in related)

        silent, said = [], []
        schema_apart = set()
        for table, what in differences(catalogue_mariadb(maria, case.databases),
                                       catalogue_postgres(server, pg_database)):
            schema_apart.add(table)
            (said if explained(table, True) else silent).append((table, what))
        inserts = case.inserts()
        mine = maria.client(database, "\n".join(mysql for mysql, _ in inserts) + "\n")
        theirs = server.psql(pg_database, "-q", "-v", "VERBOSITY=terse", "-f", "-",
                             input_text="\n".join(postgres for _, postgres in inserts) + "\n")
        maria_refused, pg_refused = set(mariadb_errors(mine.stderr)), set(postgres_errors(theirs.stderr))
        for line, (_, insert) in enumerate(inserts, 1):
            if (line in maria_refused) == (line in pg_refused):
                continue
            table = insert.split()[2]
            what = f"insert taken by {'PostgreSQL' if line in maria_refused else 'MariaDB'} alone: {insert}"
            if table in schema_apart or explained(table, False):
                said.append((table, what))
            else:
                silent.append((table, what))
        if silent:
            return "silent", script, silent
        return ("finding" if said else "agree"), script, said
    finally:
        maria.client(None, "".join(f"DROP DATABASE IF EXISTS {d};" for d in case.databases))
        server.psql("postgres", "-c", f"DROP DATABASE IF EXISTS {pg_database}")


def default_binary():
    return os.path.join(REPO, "build", "quelvo-lint")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, action="append", help="a seed (repeat for several; default 1)")
    parser.add_argument("--cases", type=int, default=500, help="cases per seed")
    parser.add_argument("--case", type=int, help="run only this case of the seed")
    parser.add_argument("--binary", default=default_binary(), help="the quelvo-lint binary")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--verbose", action="store_true", help="print the differences findings explain too")
    args = parser.parse_args()
    seeds = args.seed or [1]
    work = [(seed, args.case) for seed in seeds] if args.case is not None else \
        [(seed, number) for seed in seeds for number in range(args.cases)]
    counts = collections.Counter()
    lock = threading.Lock()
    with MariaDb() as maria, Server() as server:
        with stopping(concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)) as pool:
            futures = {pool.submit(run_case, maria, server, args.binary, seed, number, lock): (seed, number)
                       for seed, number in work}
            for future in concurrent.futures.as_completed(futures):
                seed, number = futures[future]
                verdict, script, found = future.result()
                counts[verdict] += 1
                if verdict == "silent" or (args.verbose and found):
                    print(f"== {verdict}: --seed {seed} --case {number}\n{script}")
                    for table, what in found:
                        print(f"   {table}: {what}")
    print(f"cases {sum(counts.values())}: agree {counts['agree']}, finding {counts['finding']}, "
          f"silent {counts['silent']}, not judged {counts['not judged']}; seeds {' '.join(map(str, seeds))}")
    return 1 if counts["silent"] else 0


if __name__ == "__main__":
    sys.exit(main())
