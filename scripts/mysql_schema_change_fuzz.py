#!/usr/bin/env python3
"""Runs long sequences of MySQL schema changes in MariaDB beside their translation in PostgreSQL, and says where
the two end apart with no finding at a statement that says why.

  scripts/mysql_schema_change_fuzz.py [--seed N ...] [--cases N] [--case K] [--jobs N] [--binary PATH]

Each case is a script of its own, drawn from its seed and number: one to three tables of the common column
types (some with an unsigned BIGINT identity, some written in mysqldump's order with a key to a table created
after them), then 3 to 15 changes chosen where MySQL takes them: ADD, DROP, MODIFY, CHANGE and RENAME COLUMN,
SET and DROP DEFAULT, ADD and DROP PRIMARY KEY, UNIQUE keys, indexes and foreign keys (a column added with its
key, in one statement or two), CREATE UNIQUE INDEX, RENAME TABLE, ALTER TABLE ... RENAME TO/AS, several changes
in one ALTER TABLE, DROP and CREATE again. The script is loaded into a fresh MariaDB database, and `quelvo-lint
--fix --dialect mysql`'s translation into a fresh PostgreSQL 15 database (the Quelvo-only ASYNC set aside);
then the same inserts, some that MySQL refuses (a NULL, a missing parent, a duplicate, a value out of range),
are run on both, one at a time.

The final tables, their columns, primary keys, unique column sets and foreign keys are compared, and which
inserts each side took. A difference about a table is explained when the translation gave a finding that
says so at a statement that names the table (by any of its names): for the schema, an unfixable finding or
one that says something was left out, dropped or removed; for the inserts, any finding but those that say
nothing of what a table takes. Each case is counted as agree, finding (every difference explained), silent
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
    def __init__(self, name):
        self.name, self.columns, self.primary, self.auto = name, [], None, None
        self.uniques, self.indexes, self.keys = {}, {}, {}
        self.names = {name}

    def column(self, name):
        return next((c for c in self.columns if c.name == name), None)


class Case:
    """A script drawn from a seed and number, with a model of the tables MySQL holds at each point."""

    def __init__(self, seed, number):
        self.random = random.Random(f"{seed}:{number}")
        self.tables, self.lines, self.serial = {}, [], 0
        # Every table the script made, dropped ones too: a table PostgreSQL
        # keeps may be one MySQL dropped.
        self.every = []
        self.all_names = collections.defaultdict(set)

    def fresh(self, prefix):
        self.serial += 1
        return f"{prefix}{self.serial}"

    def emit(self, statement, tables):
        self.lines.append(statement)
        for table in tables:
            table.names.add(table.name)

    def new_table(self, name=None, refer=None):
        r = self.random
        table = Table(name or self.fresh("t"))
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
        if refer is not None:
            parent, column = refer
            name = self.fresh("fk")
            col = Column(self.fresh("c"), parent.column(column).kind, True, None)
            table.columns.append(col)
            parts.append(col.sql())
            parts.append(f"CONSTRAINT {name} FOREIGN KEY ({col.name}) REFERENCES {parent.name} ({column})")
            table.keys[name] = ([col.name], parent, [column])
        self.tables[table.name] = table
        self.every.append(table)
        self.emit(f"CREATE TABLE {table.name} ({', '.join(parts)});", [table])
        return table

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

    def change(self):
        r = self.random
        table = r.choice(list(self.tables.values()))
        plain = [c for c in table.columns if c.name != table.auto]
        choices = ["add", "add", "drop", "modify", "change", "rename", "set_default", "drop_default", "unique",
                   "index", "unique_index", "foreign", "added_foreign", "drop_key", "rename_table", "several",
                   "recreate", "primary"]
        what = r.choice(choices)
        if what == "add":
            kind = r.choice(list(TYPES))
            col = Column(self.fresh("c"), kind, r.random() < 0.5, TYPES[kind][3] if r.random() < 0.6 else None)
            if not col.nullable and col.default is None and kind == "text":
                col.nullable = True
            table.columns.append(col)
            self.emit(f"ALTER TABLE {table.name} ADD COLUMN {col.sql()};", [table])
        elif what == "drop":
            free = [c for c in plain if c.name not in self.key_columns(table)]
            if len(table.columns) < 2 or not free:
                return
            col = r.choice(free)
            table.columns.remove(col)
            self.emit(f"ALTER TABLE {table.name} DROP COLUMN {col.name};", [table])
        elif what in ("modify", "change"):
            free = [c for c in plain if c.name not in self.key_columns(table)]
            if not free:
                return
            col = r.choice(free)
            col.kind, col.default, col.nullable = r.choice(["varchar", "text", "bigint", "decimal"]), None, True
            if what == "modify":
                self.emit(f"ALTER TABLE {table.name} MODIFY COLUMN {col.sql()};", [table])
            else:
                old, col.name = col.name, self.fresh("c")
                self.emit(f"ALTER TABLE {table.name} CHANGE COLUMN {old} {col.sql()};", [table])
        elif what == "rename":
            if not table.columns:
                return
            col = r.choice(table.columns)
            old, col.name = col.name, self.fresh("c")
            for cols in [table.primary or []] + list(table.uniques.values()) + list(table.indexes.values()):
                cols[:] = [col.name if c == old else c for c in cols]
            for cols, parent, refs in table.keys.values():
                cols[:] = [col.name if c == old else c for c in cols]
            for other in self.tables.values():
                for cols, parent, refs in other.keys.values():
                    if parent is table:
                        refs[:] = [col.name if c == old else c for c in refs]
            if table.auto == old:
                table.auto = col.name
            self.emit(f"ALTER TABLE {table.name} RENAME COLUMN {old} TO {col.name};", [table])
        elif what == "set_default":
            cols = [c for c in plain if TYPES[c.kind][3] is not None]
            if not cols:
                return
            col = r.choice(cols)
            col.default = TYPES[col.kind][3]
            self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} SET DEFAULT {col.default};", [table])
        elif what == "drop_default":
            col = r.choice(table.columns)
            col.default = None
            self.emit(f"ALTER TABLE {table.name} ALTER COLUMN {col.name} DROP DEFAULT;", [table])
        elif what in ("unique", "index", "unique_index"):
            cols = [c for c in table.columns if c.kind in KEYABLE]
            if not cols:
                return
            col = r.choice(cols)
            name = self.fresh("k")
            if what == "index":
                table.indexes[name] = [col.name]
                self.emit(f"ALTER TABLE {table.name} ADD KEY {name} ({col.name});", [table])
            elif what == "unique":
                table.uniques[name] = [col.name]
                self.emit(f"ALTER TABLE {table.name} ADD UNIQUE KEY {name} ({col.name});", [table])
            else:
                table.uniques[name] = [col.name]
                self.emit(f"CREATE UNIQUE INDEX {name} ON {table.name} ({col.name});", [table])
        elif what == "primary":
            if table.primary is None:
                cols = [c for c in table.columns if c.kind in KEYABLE and not c.nullable]
                if not cols:
                    return
                col = r.choice(cols)
                table.primary = [col.name]
                self.emit(f"ALTER TABLE {table.name} ADD PRIMARY KEY ({col.name});", [table])
            elif table.auto is None and not self.referenced(table):
                table.primary = None
                self.emit(f"ALTER TABLE {table.name} DROP PRIMARY KEY;", [table])
            elif table.auto is not None and not self.referenced(table) and len(table.columns) > 1:
                col = table.column(table.auto)
                table.columns.remove(col)
                table.auto = table.primary = None
                self.emit(f"ALTER TABLE {table.name} DROP COLUMN {col.name};", [table])
        elif what in ("foreign", "added_foreign"):
            parents = [t for t in self.tables.values() if t.primary and len(t.primary) == 1]
            if not parents:
                return
            parent = r.choice(parents)
            target = parent.column(parent.primary[0])
            name = self.fresh("fk")
            col = Column(self.fresh("c"), target.kind, True, None)
            table.columns.append(col)
            table.keys[name] = ([col.name], parent, [target.name])
            key = f"CONSTRAINT {name} FOREIGN KEY ({col.name}) REFERENCES {parent.name} ({target.name})"
            if what == "added_foreign":
                self.emit(f"ALTER TABLE {table.name} ADD COLUMN {col.sql()}, ADD {key};", [table, parent])
            else:
                self.emit(f"ALTER TABLE {table.name} ADD COLUMN {col.sql()};", [table])
                self.emit(f"ALTER TABLE {table.name} ADD {key};", [table, parent])
        elif what == "drop_key":
            if table.keys and r.random() < 0.5:
                name = r.choice(list(table.keys))
                del table.keys[name]
                self.emit(f"ALTER TABLE {table.name} DROP FOREIGN KEY {name};", [table])
            elif table.indexes:
                name = r.choice(list(table.indexes))
                del table.indexes[name]
                self.emit(f"ALTER TABLE {table.name} DROP INDEX {name};", [table])
        elif what == "rename_table":
            old = table.name
            table.name = self.fresh("r")
            del self.tables[old]
            self.tables[table.name] = table
            form = r.choice(["RENAME TABLE {0} TO {1};", "ALTER TABLE {0} RENAME TO {1};",
                             "ALTER TABLE {0} RENAME AS {1};"])
            self.emit(form.format(old, table.name), [table])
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
            self.emit(f"ALTER TABLE {table.name} {', '.join(parts)};", [table])
        elif what == "recreate":
            if self.referenced(table) or table.keys:
                return
            del self.tables[table.name]
            self.emit(f"DROP TABLE {table.name};", [table])
            self.new_table(table.name)

    def script(self):
        r = self.random
        count = r.randint(1, 3)
        if count >= 2 and r.random() < 0.3:
            # mysqldump's order: a key to a table created after its own.
            self.lines.append("SET FOREIGN_KEY_CHECKS=0;")
            later = Table(self.fresh("t"))
            later.columns.append(Column("id", r.choice(["ubig", "int"]), False, None))
            later.auto, later.primary = "id", ["id"]
            child = self.new_table(refer=(later, "id"))
            self.tables[later.name] = later
            self.every.append(later)
            self.emit(f"CREATE TABLE {later.name} ({later.columns[0].sql()} AUTO_INCREMENT, PRIMARY KEY (id));",
                      [later, child])
            self.lines.append("SET FOREIGN_KEY_CHECKS=1;")
            count -= 2
        for _ in range(count):
            self.new_table()
        for _ in range(r.randint(3, 15)):
            self.change()
        return "\n".join(self.lines) + "\n"

    def inserts(self):
        """Rows for every table, parents first: one both take, and some MySQL refuses."""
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
            rows.append(f"INSERT INTO {table.name} ({names}) VALUES ({', '.join(good.values())});")
            for col in insertable:
                bad = TYPES[col.kind][2] + ([] if col.nullable else ["NULL"])
                if bad and r.random() < 0.5:
                    row = dict(good, **{col.name: r.choice(bad)})
                    rows.append(f"INSERT INTO {table.name} ({names}) VALUES ({', '.join(row.values())});")
            left_out = [c for c in insertable if not c.nullable and c.default is None]
            if left_out:
                row = {k: v for k, v in good.items() if k != left_out[0].name}
                if row:
                    rows.append(f"INSERT INTO {table.name} ({', '.join(row)}) VALUES ({', '.join(row.values())});")
            for cols, parent, refs in table.keys.values():
                row = dict(good, **{cols[0]: "'999999'" if parent.column(refs[0]) and
                                    parent.column(refs[0]).kind not in ("varchar", "char", "date") else "'zz'"})
                rows.append(f"INSERT INTO {table.name} ({names}) VALUES ({', '.join(row.values())});")
        return rows


def catalogue_mariadb(maria, database):
    columns = collections.defaultdict(set)
    for table, column in maria.rows(database, "SELECT table_name, column_name FROM information_schema.columns "
                                              f"WHERE table_schema = '{database}'"):
        columns[table.lower()].add(column.lower())
    uniques = collections.defaultdict(lambda: collections.defaultdict(list))
    for table, index, column in maria.rows(database, "SELECT table_name, index_name, column_name FROM "
                                                     "information_schema.statistics WHERE non_unique = 0 AND "
                                                     f"table_schema = '{database}' ORDER BY seq_in_index"):
        uniques[table.lower()][index].append(column.lower())
    primary = {table: tuple(keys["PRIMARY"]) for table, keys in uniques.items() if "PRIMARY" in keys}
    unique = {table: {tuple(sorted(cols)) for cols in keys.values()} for table, keys in uniques.items()}
    keys = collections.defaultdict(set)
    for table, column, parent, referred in maria.rows(
            database, "SELECT table_name, column_name, referenced_table_name, referenced_column_name FROM "
                      "information_schema.key_column_usage WHERE referenced_table_name IS NOT NULL AND "
                      f"table_schema = '{database}'"):
        keys[table.lower()].add((column.lower(), parent.lower(), referred.lower()))
    return columns, primary, unique, keys


def catalogue_postgres(server, database):
    def rows(query):
        return server.rows(database, query)
    columns = collections.defaultdict(set)
    for table, column in rows("SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                              "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE a.attnum > 0 AND NOT "
                              "a.attisdropped AND c.relkind = 'r' AND n.nspname = 'public'"):
        columns[table].add(column)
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
    return columns, primary, unique, keys


def differences(maria_side, pg_side):
    """(table, what) of every way the two catalogues differ."""
    found = []
    names = ("columns", "primary key", "unique keys", "foreign keys")
    tables = set(maria_side[0]) | set(pg_side[0])
    for table in sorted(tables):
        if table not in pg_side[0]:
            found.append((table, "table missing in PostgreSQL"))
            continue
        if table not in maria_side[0]:
            found.append((table, "table only in PostgreSQL"))
            continue
        for name, left, right in zip(names, maria_side, pg_side):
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
    database = f"sc_{seed}_{number}"
    maria_run = maria.client(None, f"DROP DATABASE IF EXISTS {database}; CREATE DATABASE {database};")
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
                for _, parent, _ in model.keys.values():
                    related |= parent.names
            return any(explains(by_table[name], schema) for name in related)

        silent, said = [], []
        schema_apart = set()
        for table, what in differences(catalogue_mariadb(maria, database), catalogue_postgres(server, pg_database)):
            schema_apart.add(table)
            (said if explained(table, True) else silent).append((table, what))
        inserts = case.inserts()
        mine = maria.client(database, "\n".join(inserts) + "\n")
        theirs = server.psql(pg_database, "-q", "-v", "VERBOSITY=terse", "-f", "-", input_text="\n".join(inserts) + "\n")
        maria_refused, pg_refused = set(mariadb_errors(mine.stderr)), set(postgres_errors(theirs.stderr))
        for line, insert in enumerate(inserts, 1):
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
        maria.client(None, f"DROP DATABASE IF EXISTS {database};")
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
