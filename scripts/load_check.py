#!/usr/bin/env python3
"""Loads what quelvo-lint writes into a real PostgreSQL 15 server and says what
the fixed SQL loses.

  scripts/load_check.py pg FILE...      pg_dump files: the input and its --fix
                                        output, each into a fresh database
  scripts/load_check.py mysql FILE...   mysqldump files: the --fix --dialect mysql
                                        translation into a fresh database

For a pg_dump file it lists the errors the fixed file raises that the input did
not (save on statements the tool reported unfixable), and the tables, columns,
primary keys, rows (their count and a digest of their texts) and the next id
each identity or sequence default gives of the input that the fixed database
lacks (save those of tables the tool reported unfixable). For a mysqldump file it lists the tables of the translation that
were not created and that the tool did not report unfixable. The Quelvo-only
ASYNC word is set aside before loading.

The server runs as the `postgres` user in a temporary directory, on a free
port, and is stopped at the end; postgresql-15 is installed with apt-get when
missing. This is a measuring tool for developers: CI never runs it.
"""

import argparse
import collections
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

PG_BIN = "/usr/lib/postgresql/15/bin"
SERVER_USER = "postgres"
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(args, **kwargs):
    return subprocess.run(args, check=True, text=True, capture_output=True, **kwargs)


def as_server_user(args):
    return ["runuser", "-u", SERVER_USER, "--"] + args


class ThrowAwayServer:
    """A server in a directory of its own, owned by `user`: `start` starts it there, `__exit__` stops it and
    removes the directory, after a start that failed half-way too."""

    def __init__(self, prefix, user):
        self.prefix, self.user = prefix, user

    def __enter__(self):
        self.dir = tempfile.mkdtemp(prefix=self.prefix)
        shutil.chown(self.dir, self.user)
        try:
            self.start()
        except BaseException:
            self.__exit__()
            raise
        return self



def output_lines(stdout):
    """A client's lines of output. mariadb -B and psql -A -t write a row of one empty value as an empty line,
    and nothing else as one but the newline that ends the output."""
    lines = stdout.split("\n")
    if lines[-1] == "":
        lines.pop()
    return lines

class Server(ThrowAwayServer):
    """A throw-away PostgreSQL 15 cluster on a Unix socket in its own directory."""

    def __init__(self):
        super().__init__("quelvo-load-", SERVER_USER)

    def start(self):
        if not os.path.exists(os.path.join(PG_BIN, "postgres")):
            run(["apt-get", "install", "-y", "postgresql-15"])
        self.data = os.path.join(self.dir, "data")
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = str(probe.getsockname()[1])
        run(as_server_user([f"{PG_BIN}/initdb", "-D", self.data, "-A", "trust", "-E", "UTF8",
                            "--locale", "C.UTF-8"]))
        run(as_server_user([f"{PG_BIN}/pg_ctl", "-D", self.data, "-w", "-l", os.path.join(self.dir, "log"),
                            "-o", f"-p {self.port} -k {self.dir} -c listen_addresses='' "
                            # A throw-away cluster: nothing in it needs to outlive a crash.
                            "-c fsync=off -c synchronous_commit=off -c full_page_writes=off", "start"]))
        self.databases = 0

    def __exit__(self, *exc):
        if os.path.exists(os.path.join(self.data, "postmaster.pid")):
            subprocess.run(as_server_user([f"{PG_BIN}/pg_ctl", "-D", self.data, "-m", "immediate", "stop"]),
                           capture_output=True, timeout=60)
        shutil.rmtree(self.dir, ignore_errors=True)

    def psql(self, database, *args, input_text=None, timeout=None):
        return subprocess.run(["psql", "-X", "-h", self.dir, "-p", self.port, "-U", SERVER_USER, "-d", database]
                              + list(args), input=input_text, text=True, capture_output=True, timeout=timeout)

    def fresh_database(self):
        self.databases += 1
        name = f"load{self.databases}"
        self.psql("postgres", "-c", f"CREATE DATABASE {name}")
        return name

    def load(self, database, sql):
        """Runs a script as psql does and returns its errors as (message, statement)."""
        path = os.path.join(self.dir, f"{database}.sql")
        with open(path, "w") as out:
            out.write(sql)
        os.chmod(path, 0o644)
        result = self.psql(database, "-q", "-b", "-v", "VERBOSITY=terse", "-f", path)
        errors = []
        for block in re.split(r"^(?=psql:)", result.stderr, flags=re.M):
            match = re.match(r"psql:[^:]*:\d+: (ERROR|FATAL|error|STATEMENT): *", block)
            if not match:
                continue
            text = block[match.end():].strip()
            if match.group(1) == "STATEMENT" and errors:
                errors[-1] = (errors[-1][0], text)
            elif match.group(1) != "STATEMENT":
                errors.append((re.sub(r" at character \d+$", "", text), ""))
        return errors

    def rows(self, database, query):
        result = self.psql(database, "-A", "-t", "-F", "\t", "-c", query)
        return [tuple(line.split("\t")) for line in output_lines(result.stdout)]


USER_TABLES = ("FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
               "WHERE c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
               "AND n.nspname NOT LIKE 'pg_toast%'")


def catalogue(server, database, with_rows):
    tables = server.rows(database, f"SELECT n.nspname, c.relname {USER_TABLES}")
    columns = server.rows(database, "SELECT n.nspname, c.relname, a.attname FROM pg_attribute a "
                                    f"JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                                    "WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p') "
                                    "AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                                    "AND n.nspname NOT LIKE 'pg_toast%'")
    keys = server.rows(database, "SELECT n.nspname, c.relname, pg_get_constraintdef(k.oid) FROM pg_constraint k "
                                 "JOIN pg_class c ON c.oid = k.conrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE k.contype = 'p'")
    counts = []
    if with_rows:
        # A digest of the rows' texts beside their count: the same count of
        # other values (ids numbered otherwise) is a loss too.
        for schema, table in tables:
            count = server.rows(database, "SELECT count(*), md5(coalesce(string_agg(r::text, E'\\n' ORDER BY r::text), "
                                          f"'')) FROM ONLY \"{schema}\".\"{table}\" r")
            counts.append((schema, table) + (count[0] if count else ("?", "?")))
    return {"tables": set(tables), "columns": set(columns), "primary keys": set(keys), "rows": set(counts),
            "next ids": set(next_ids(server, database))}


def next_ids(server, database):
    """The id each identity or sequence default would give next, drawn column by column in one order: a counter
    rewound, or one that another column's draws now advance, gives other ids."""
    drawn = server.rows(database, "SELECT n.nspname, c.relname, a.attname, coalesce(pg_get_serial_sequence("
                                  "quote_ident(n.nspname) || '.' || quote_ident(c.relname), a.attname), substring("
                                  "pg_get_expr(d.adbin, d.adrelid) from 'nextval\\(''(.*)''::regclass\\)')) "
                                  "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                                  "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                  "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                                  "WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p') "
                                  "AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                                  "AND (a.attidentity <> '' OR pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%') "
                                  "ORDER BY 1, 2, 3")
    ids = []
    for schema, table, column, sequence in drawn:
        value = server.rows(database, f"SELECT nextval('{sequence}')") if sequence else []
        ids.append((schema, table, column, value[0][0] if value and value[0] else "?"))
    return ids


def quelvo_fix(binary, path, dialect):
    args = [binary, "--fix", "--format", "json", "-"] + (["--dialect", "mysql"] if dialect == "mysql" else [])
    with open(path) as source:
        result = subprocess.run(args, stdin=source, text=True, capture_output=True)
    report = json.loads(result.stdout)["files"][0]
    unfixable = {d["line"] for d in report["diagnostics"] if d["fix_result"]["status"] == "unfixable"}
    return report["fixed_sql"] or "", unfixable


def set_aside_async(sql):
    return re.sub(r"^(\s*(?:CREATE (?:UNIQUE )?INDEX|ALTER TABLE)) ASYNC\b", r"\1", sql, flags=re.M | re.I)


def statement_spans(text, starts=r"[A-Za-z]"):
    """(first line, last line, text) of every statement that starts a line, as pg_dump and
    mysqldump lay them out: from a line that `starts` matches up to the first line that ends with ";"."""
    lines = text.split("\n")
    spans, start = [], None
    for number, line in enumerate(lines, 1):
        if start is None and re.match(starts, line):
            start = number
        if start is not None and line.rstrip().endswith(";"):
            spans.append((start, number, "\n".join(lines[start - 1:number])))
            start = None
    return spans


def unfixable_spans(text, unfixable_lines):
    return [span for span in statement_spans(text) if any(span[0] <= line <= span[1] for line in unfixable_lines)]


def unquoted(name):
    name = name.strip()
    if name[:1] in '"`' and name[-1:] == name[:1]:
        return name[1:-1]
    return name.lower()


def table_name_of(statement):
    match = re.match(r"CREATE\s+(?:UNLOGGED\s+|TEMP\w*\s+)?TABLE\s+(?:IF NOT EXISTS\s+)?((?:[\w$]+|\"[^\"]+\"|`[^`]+`)"
                     r"(?:\.(?:[\w$]+|\"[^\"]+\"|`[^`]+`))?)", statement, flags=re.I)
    if not match:
        return None
    parts = re.findall(r'"[^"]+"|`[^`]+`|[\w$]+', match.group(1))
    return tuple(unquoted(part) for part in parts)[-2:]


def check_pg(server, binary, path):
    source = open(path).read()
    fixed, unfixable = quelvo_fix(binary, path, "postgres")
    excused = unfixable_spans(source, unfixable)
    excused_texts = [re.sub(r"\s+", " ", text.rstrip(";")) for _, _, text in excused]
    excused_tables = {name for name in (table_name_of(text) for _, _, text in excused) if name}
    with_rows = bool(re.search(r"^(COPY .* FROM stdin;$|INSERT INTO )", source, flags=re.M))

    input_db, fixed_db = server.fresh_database(), server.fresh_database()
    input_errors = server.load(input_db, source)
    fixed_errors = server.load(fixed_db, set_aside_async(fixed))
    seen = collections.Counter(message for message, _ in input_errors)
    new, excused_errors = [], 0
    for message, statement in fixed_errors:
        if seen[message] > 0:
            seen[message] -= 1
            continue
        flat = re.sub(r"\s+", " ", statement.rstrip(";"))
        if flat and any(flat in text for text in excused_texts):
            excused_errors += 1
        else:
            new.append((message, statement))

    before, after = catalogue(server, input_db, with_rows), catalogue(server, fixed_db, with_rows)
    missing = {}
    for kind in before:
        lost = sorted(item for item in before[kind] - after[kind] if tuple(item[:2]) not in excused_tables)
        if kind == "rows":
            lost = [item for item in lost if (item[0], item[1]) in {t for t in after["tables"]}]
        missing[kind] = lost
    print(f"== {path}: input errors {len(input_errors)}, fixed errors {len(fixed_errors)}, "
          f"new {len(new)} (+{excused_errors} on unfixable statements); tables {len(before['tables'])} -> "
          f"{len(after['tables'])}; missing: " + ", ".join(f"{kind} {len(items)}" for kind, items in missing.items())
          + f"; unfixable tables {len(excused_tables)}")
    for message, statement in new:
        print(f"   new error: {message}\n      in: {statement.splitlines()[0][:160] if statement else '?'}")
    for kind, items in missing.items():
        for item in items:
            print(f"   missing {kind}: {'.'.join(item)}")
    return not new and not any(missing.values())


def check_mysql(server, binary, path):
    source = open(path).read()
    fixed, unfixable = quelvo_fix(binary, path, "mysql")
    excused_tables = {name[-1] for name in (table_name_of(text) for _, _, text in unfixable_spans(source, unfixable))
                      if name}
    database = server.fresh_database()
    errors = server.load(database, set_aside_async(fixed))
    wanted = [name[-1] for name in (table_name_of(text) for _, _, text in statement_spans(fixed)) if name]
    created = {table for _, table in server.rows(database, f"SELECT n.nspname, c.relname {USER_TABLES}")}
    failed = [table for table in wanted if table not in created and table not in excused_tables]
    print(f"== {path}: tables {len(wanted)}, created {len(set(wanted) & created)}, failed and not unfixable "
          f"{len(failed)}, errors {len(errors)}")
    for table in failed:
        reason = next((message for message, statement in errors if table in statement[:200]), "?")
        print(f"   not created: {table}: {reason}")
    return not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dialect", choices=["pg", "mysql"])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--lint", default=os.path.join(REPO, "build", "quelvo-lint"), help="the quelvo-lint binary")
    args = parser.parse_args()
    check = check_pg if args.dialect == "pg" else check_mysql
    with Server() as server:
        clean = [check(server, args.lint, path) for path in args.files]
    sys.exit(0 if all(clean) else 1)


if __name__ == "__main__":
    main()
