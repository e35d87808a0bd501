#!/usr/bin/env python3
"""Asks the same rows of a MySQL script in MariaDB and of its translation in
PostgreSQL, and says where the answers differ with no finding at the statement.

  scripts/mysql_meaning_check.py FILE...

One throw-away MariaDB server (a private data directory and socket) and one
throw-away PostgreSQL 15 cluster serve the whole run, and are stopped at its
end. Each file is loaded into MariaDB, and `quelvo-lint --fix --dialect
mysql`'s translation of it into a fresh PostgreSQL database, both dropped after
the file; then, for every table both hold, in the engine the script gave it:
  - inserts the table's DEFAULT row (every column left out) into both and
    compares whether each accepts it, and the values it gets;
  - tries rows that vary one column at a time around a row both accept (NULL,
    zero, negatives, boundary numbers, fractions, mixed-case and accented text,
    long strings, dates and times with fractions of a second), and compares
    whether each accepts them: a CHECK, a type's range or precision, an ENUM;
  - fills the table with the rows both accept, and compares what each stored,
    row by row as a unique key pairs them,
and then compares every view's rows.

A difference at a statement where the translation gave no finding about it is
a fault, printed with the statement and the rows. A difference the translation
means to make (its README lists them under what the MySQL road does not carry)
is counted apart, by the list INTENDED below, each with its reason. MariaDB
stands in for MySQL where the two agree; a statement MariaDB refuses (MySQL
8-only syntax) is listed as one that could not be judged.

postgresql-15 and mariadb-server are installed with apt-get when missing. This
is a measuring tool for developers: CI never runs it.
"""

import argparse
import collections
import decimal
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from load_check import REPO, Server, ThrowAwayServer, output_lines, run, set_aside_async, statement_spans  # noqa: E402

MARIADB_SERVER = "/usr/sbin/mariadbd"
MARIADB_USER = "mysql"
DATABASE = "quelvo_meaning"
SYSTEM_SCHEMAS = ("mysql", "information_schema", "performance_schema", "sys")
# As MySQL 8 starts a session, less ONLY_FULL_GROUP_BY, which judges a view as
# it is created and not the rows asked of it.
SESSION_MODE = "STRICT_ALL_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"


class MariaDb(ThrowAwayServer):
    """A throw-away MariaDB server on a Unix socket in its own directory."""

    def __init__(self):
        super().__init__("quelvo-mariadb-", MARIADB_USER)
        self.process = None

    def start(self):
        if not os.path.exists(MARIADB_SERVER):
            run(["apt-get", "install", "-y", "mariadb-server"])
        self.socket = os.path.join(self.dir, "socket")
        data = os.path.join(self.dir, "data")
        for attempt in range(3):
            # Servers that other runs install at the same moment now and then make one install fail.
            installed = subprocess.run(["mariadb-install-db", "--no-defaults", f"--datadir={data}",
                                        f"--user={MARIADB_USER}", "--skip-test-db",
                                        "--auth-root-authentication-method=socket"], text=True, capture_output=True)
            if installed.returncode == 0:
                break
            shutil.rmtree(data, ignore_errors=True)
            time.sleep(1 + attempt)
        else:
            raise RuntimeError("mariadb-install-db failed: " + (installed.stderr or installed.stdout)[-2000:])
        self.process = subprocess.Popen(
            [MARIADB_SERVER, "--no-defaults", f"--datadir={data}", f"--socket={self.socket}", "--skip-networking",
             f"--user={MARIADB_USER}", f"--pid-file={os.path.join(self.dir, 'pid')}",
             f"--log-error={os.path.join(self.dir, 'log')}", "--character-set-server=utf8mb4",
             # As MySQL 8: a TIMESTAMP column set to NULL holds NULL, not the current time.
             "--explicit-defaults-for-timestamp=1",
             # A throw-away server: nothing in it needs to outlive a crash.
             "--innodb-flush-log-at-trx-commit=0", "--innodb-doublewrite=0", "--skip-log-bin"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(300):
            if subprocess.run(["mariadb-admin", "--no-defaults", "-S", self.socket, "ping"],
                              capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        else:
            raise RuntimeError("MariaDB did not start: " + open(os.path.join(self.dir, "log")).read()[-2000:])

    def __exit__(self, *exc):
        if self.process:
            subprocess.run(["mariadb-admin", "--no-defaults", "-S", self.socket, "shutdown"], capture_output=True,
                           timeout=60)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def client(self, database, sql, timeout=None):
        """Runs a script as the mysql client does, going on after errors."""
        args = ["mariadb", "--no-defaults", "-S", self.socket, "-u", "root", "--force", "-B", "-N",
                "--default-character-set=utf8mb4"] + ([database] if database else [])
        return subprocess.run(args, input=sql, text=True, capture_output=True, errors="replace", timeout=timeout)

    def rows(self, database, query):
        result = self.client(database, query)
        return [tuple(unescape_mariadb(field) for field in line.split("\t"))
                for line in output_lines(result.stdout)]


def unescape_mariadb(field):
    if field == "NULL":
        return None
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n", "0": "\0", "\\": "\\"}.get(m.group(1), m.group(1)),
                  field)


def error_lines(stderr, pattern):
    """The lines of a script at which errors were reported, with their messages."""
    found = {}
    for match in re.finditer(pattern, stderr, flags=re.M):
        found.setdefault(int(match.group(1)), match.group(2).strip())
    return found


def mariadb_errors(stderr):
    return error_lines(stderr, r"^ERROR \d+ \(\w+\) at line (\d+)[^:]*: (.*)$")


def postgres_errors(stderr):
    return error_lines(stderr, r"^psql:[^:]*:(\d+): ERROR:\s*(.*)$")


def pg_query(server, database, query):
    """The rows a query gives, and PostgreSQL's error, if any."""
    result = server.psql(database, "-A", "-t", "-F", "\t", "-P", "null=\\N", "-c", query)
    rows = [tuple(None if field == "\\N" else field for field in line.split("\t"))
            for line in output_lines(result.stdout)]
    failed = result.returncode != 0 or "ERROR" in result.stderr
    return rows, result.stderr.strip() if failed else None


def pg_rows(server, database, query):
    return pg_query(server, database, query)[0]


def pg_script(server, database, sql, rows=False):
    """Runs a script through psql, going on after errors; with `rows`, what it selects is printed as
    pg_query reads it."""
    shape = ["-A", "-t", "-F", "\t", "-P", "null=\\N"] if rows else []
    return server.psql(database, "-q", "-v", "VERBOSITY=terse", *shape, "-f", "-", input_text=sql)


def quelvo_translate(binary, path):
    with open(path) as source:
        result = subprocess.run([binary, "--fix", "--format", "json", "--dialect", "mysql", "-"], stdin=source,
                                text=True, capture_output=True)
    report = json.loads(result.stdout)["files"][0]
    return report["fixed_sql"] or "", report["diagnostics"]


# ---------------------------------------------------------------- the catalogue of both sides

class Column:
    def __init__(self, name, data_type, column_type, nullable, extra, precision, scale, length):
        # The type as MariaDB writes it, ENUM members in their own case; `kind` and `column_type` lowered.
        self.name, self.data_type, self.declared_type = name, data_type.lower(), column_type
        self.column_type = column_type.lower()
        self.nullable, self.extra = nullable == "YES", (extra or "").lower()
        self.precision = int(precision) if precision else None
        self.scale = int(scale) if scale else 0
        self.length = int(length) if length else None
        self.pg_name = None

    @property
    def generated(self):
        return "generated" in self.extra or "virtual" in self.extra or "persistent" in self.extra

    @property
    def unsigned(self):
        return "unsigned" in self.column_type

    @property
    def boolean(self):
        return self.column_type.startswith("tinyint(1)")


def mariadb_tables(maria):
    """Base tables and views of every user database, by name: ({table: [Column]}, {view: database})."""
    schemas = "','".join(SYSTEM_SCHEMAS)
    tables = collections.OrderedDict()
    for schema, table, name, data_type, column_type, nullable, extra, precision, scale, length in maria.rows(
            None, "SELECT c.table_schema, c.table_name, c.column_name, c.data_type, c.column_type, c.is_nullable, "
                  "c.extra, c.numeric_precision, c.numeric_scale, c.character_maximum_length "
                  "FROM information_schema.columns c JOIN information_schema.tables t "
                  "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
                  f"WHERE t.table_type = 'BASE TABLE' AND c.table_schema NOT IN ('{schemas}') "
                  "ORDER BY c.table_schema, c.table_name, c.ordinal_position"):
        tables.setdefault((schema, table), []).append(
            Column(name, data_type, column_type, nullable, extra, precision, scale, length))
    keys = collections.defaultdict(lambda: collections.defaultdict(list))
    for schema, table, index, column in maria.rows(
            None, "SELECT table_schema, table_name, index_name, column_name FROM information_schema.statistics "
                  f"WHERE non_unique = 0 AND table_schema NOT IN ('{schemas}') "
                  "ORDER BY table_schema, table_name, index_name = 'PRIMARY' DESC, index_name, seq_in_index"):
        keys[(schema, table)][index].append(column.lower())
    views = maria.rows(None, f"SELECT table_schema, table_name FROM information_schema.views "
                             f"WHERE table_schema NOT IN ('{schemas}')")
    transactional = {(schema, table) for schema, table, engine in maria.rows(
        None, "SELECT table_schema, table_name, engine FROM information_schema.tables "
              f"WHERE table_type = 'BASE TABLE' AND table_schema NOT IN ('{schemas}')") if engine == "InnoDB"}
    return tables, keys, views, transactional


def postgres_relations(server, database):
    user = "n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg_toast%'"
    columns = collections.defaultdict(list)
    for table, column, type_name in pg_rows(
            server, database, "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
                              "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                              f"WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p') AND {user} "
                              "ORDER BY c.relname, a.attnum"):
        columns[table].append((column, type_name))
    views = {name for (name,) in pg_rows(server, database,
                                          "SELECT c.relname FROM pg_class c JOIN pg_namespace n "
                                          f"ON n.oid = c.relnamespace WHERE c.relkind = 'v' AND {user}")}
    return columns, views


# ---------------------------------------------------------------- values to try

def integer_bounds(column):
    bits = {"tinyint": 8, "smallint": 16, "mediumint": 24, "int": 32, "integer": 32, "bigint": 64}[column.data_type]
    if column.unsigned:
        return 0, 2 ** bits - 1
    return -(2 ** (bits - 1)), 2 ** (bits - 1) - 1


def candidates(column):
    """Values to try in the column, as SQL text for both servers: the first one both should accept."""
    kind = column.data_type
    if column.boolean:
        return ["0", "1"]
    if kind in ("tinyint", "smallint", "mediumint", "int", "integer", "bigint"):
        low, high = integer_bounds(column)
        return ["0", "1", "-1", "42", str(high), str(low)]
    if kind in ("decimal", "numeric"):
        digits = (column.precision or 10) - column.scale
        top = "9" * max(digits, 1) + ("." + "9" * column.scale if column.scale else "")
        return ["0", "12.75", "-12.75", "0.5", "1.005", top, "-" + top]
    if kind in ("float", "double", "real"):
        return ["0", "1.5", "-2.25", "12.75", "0.1", "1e10"]
    if kind in ("char", "varchar", "tinytext", "text", "mediumtext", "longtext"):
        limit = column.length or 255
        texts = ["", "Abc", "déjà Vu", "O'Reilly", " pad ", "x" * min(limit, 300)]
        too_long = [quote("y" * (limit + 1))] if limit <= 1000 else []
        return [quote(text) for text in texts if len(text) <= limit] + too_long
    if kind == "enum":
        members = [quote(member) for member in enum_members(column.declared_type)]
        return members + [quote("not a member")]
    if kind == "set":
        members = enum_members(column.declared_type)
        return [quote("")] + [quote(member) for member in members[:2]] + [quote(",".join(members[:2]))]
    if kind == "date":
        return ["'2024-02-29'", "'1970-01-01'", "'9999-12-31'", "'1000-01-01'"]
    if kind in ("datetime", "timestamp"):
        return ["'2024-02-29 10:00:56'", "'2024-02-29 10:00:56.25'", "'1999-12-31 23:59:59.25'",
                "'2038-01-19 03:14:07'"]
    if kind == "time":
        return ["'10:00:56'", "'10:00:56.25'", "'23:59:59'", "'-01:00:00'", "'838:59:59'"]
    if kind == "year":
        return ["2024", "1901", "2155"]
    if kind in ("json", "longtext") or "json" in column.column_type:
        return [quote('{"a": 1}'), quote("[1, 2]"), quote("not json")]
    if kind in ("binary", "varbinary", "tinyblob", "blob", "mediumblob", "longblob"):
        limit = column.length or 255
        return [quote("abc"[:limit]), quote("")] + ([quote("z" * (limit + 1))] if limit <= 1000 else [])
    return []


def enum_members(column_type):
    inside = column_type[column_type.index("(") + 1:column_type.rindex(")")]
    return [member.replace("''", "'") for member in re.findall(r"'((?:[^']|'')*)'", inside)]


def quote(text):
    return "'" + text.replace("'", "''") + "'"


def untyped(value):
    """A number as a string literal, which PostgreSQL reads by the column's type: 1 into a BOOLEAN column
    is what MySQL's TINYINT(1) takes, and an integer literal would not convert."""
    return quote(value) if re.fullmatch(r"-?[\d.]+(e\d+)?", value) else value


def for_mariadb(value):
    # MariaDB reads a backslash in a string as an escape; PostgreSQL does not.
    return value.replace("\\", "\\\\")


def key_value(column, row):
    """A value of the column that no other row takes, for a column of a unique key."""
    kind = column.data_type
    if kind in ("tinyint", "smallint", "mediumint", "int", "integer", "bigint", "decimal", "numeric", "float",
                "double", "year"):
        return str(row % 100 + 1) if kind != "year" else str(1901 + row % 200)
    if kind == "date":
        return f"'2000-01-{row % 28 + 1:02d}'"
    if kind in ("datetime", "timestamp"):
        return f"'2000-01-01 00:{row // 60 % 60:02d}:{row % 60:02d}'"
    if kind == "enum":
        members = enum_members(column.declared_type)
        return quote(members[row % len(members)])
    return quote(f"k{row}")


# ---------------------------------------------------------------- what the translation means to change

# Each entry: a name, the reason, and a test of a difference: (column, value tried, whether MariaDB and
# PostgreSQL accept it) for a row one accepts, (column, None, the value MariaDB holds, the value PostgreSQL
# holds) for a value both stored otherwise.
INTENDED = [
    ("unsigned range", "no range check for unsigned types: a signed type takes negative values, and an "
                       "AUTO_INCREMENT's BIGINT identity stops at 2^63 - 1",
     lambda column, value, maria, pg: column is not None and column.unsigned),
    ("integer range", "TINYINT is SMALLINT, MEDIUMINT and YEAR INTEGER: the wider type takes values MySQL "
                      "refuses",
     lambda column, value, maria, pg: column is not None and maria is False and pg is True
     and column.data_type in ("tinyint", "mediumint", "year") and not column.boolean),
    ("tinyint(1) as boolean", "TINYINT(1) is BOOLEAN: 0 and 1 alone",
     lambda column, value, maria, pg: column is not None and column.boolean),
    ("enum values", "an ENUM is a VARCHAR(255), its members unchecked (reported at the column)",
     lambda column, value, maria, pg: column is not None and column.data_type == "enum" and pg is True),
    ("set values", "a SET is TEXT, its members unchecked (reported at the column)",
     lambda column, value, maria, pg: column is not None and column.data_type == "set" and pg is True),
    ("char(n) padding", "CHAR(n) stays CHAR(n): PostgreSQL reads a value back padded with spaces to its length, "
                        "where MySQL strips trailing spaces",
     lambda column, value, maria, pg: column is not None and column.data_type == "char" and value is None
     and isinstance(maria, str) and isinstance(pg, str) and maria.rstrip(" ") == pg.rstrip(" ")),
    ("text and binary sizes", "TINYTEXT, TEXT and MEDIUMTEXT are TEXT, VARBINARY(n) and the BLOBs BYTEA: "
                              "MySQL's byte limit of each is not kept",
     lambda column, value, maria, pg: column is not None and maria is False and pg is True
     and column.data_type in ("tinytext", "text", "mediumtext", "varbinary", "tinyblob", "blob", "mediumblob")),
    ("time range", "TIME stays TIME: MySQL's TIME holds a duration from -838:59:59 to 838:59:59, "
                   "PostgreSQL's a time of day",
     lambda column, value, maria, pg: column is not None and column.data_type == "time"
     and maria is True and pg is False),
    ("float precision", "FLOAT stays FLOAT, which PostgreSQL holds in double precision: a value keeps the digits "
                        "MySQL's single precision rounds away",
     lambda column, value, maria, pg: column is not None and column.data_type == "float" and value is None
     and same_in_single_precision(maria, pg)),
]


def same_in_single_precision(maria, pg):
    """Whether a FLOAT MariaDB holds is PostgreSQL's double rounded to single precision."""
    try:
        shown, whole = float(maria), float(pg)
    except (TypeError, ValueError):
        return False
    single = struct.unpack("f", struct.pack("f", whole))[0]
    # MariaDB shows a FLOAT to six significant digits.
    return shown == float(f"{single:.6g}") or abs(shown - single) <= 1e-6 * max(1.0, abs(single))


def intended_reason(column, value, maria, pg):
    for name, reason, test in INTENDED:
        if test(column, value, maria, pg):
            return f"{name}: {reason}"
    return None


# ---------------------------------------------------------------- normalising answers

def same_value(left, right):
    if left is None or right is None:
        return left is None and right is None
    if left == right:
        return True
    # A BIT(1) is the byte 1 or 0 to MariaDB's client, a BOOLEAN in the translation.
    pairs = {("1", "t"), ("0", "f"), ("\x01", "t"), ("\x00", "f")}
    if (left, right) in pairs:
        return True
    if float_shown_alike(left, right):
        return True
    try:
        return decimal.Decimal(left) == decimal.Decimal(right)
    except decimal.InvalidOperation:
        pass
    if right.startswith("\\x"):
        try:
            return bytes.fromhex(right[2:]).decode("utf-8") == left
        except ValueError:
            pass
    # A time with its fraction of a second written to the column's precision: 10:00:56.000 is 10:00:56.
    time_of = re.compile(r"^(\d{4}-\d\d-\d\d )?(-?\d+:\d\d:\d\d)(?:\.(\d*?)0*)?$")
    a, b = time_of.match(left), time_of.match(right)
    if a and b:
        return a.group(1, 2) == b.group(1, 2) and (a.group(3) or "") == (b.group(3) or "")
    try:
        return json.loads(left) == json.loads(right)
    except ValueError:
        return False


def float_shown_alike(left, right):
    """Whether MariaDB's `left` is PostgreSQL's REAL `right` as MariaDB shows a FLOAT: to six significant
    digits, where PostgreSQL writes the shortest text that reads back as the same single-precision value
    (at most nine digits). A double that PostgreSQL writes with more digits is another value."""
    number = r"-?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?"
    if not (re.fullmatch(number, left, re.I) and re.fullmatch(number, right, re.I)):
        return False

    def digits(text):
        return len(re.sub(r"^0+", "", re.sub(r"e.*|[-.]", "", text, flags=re.I)).rstrip("0")) or 1

    if digits(left) > 6 or digits(right) > 9:
        return False
    return f"{float(left):.6g}" == f"{float(right):.6g}" and float(left) != float(right)


def now_like(value):
    """A timestamp within a day of now: a default of the current time, which differs by when it ran."""
    if value is None:
        return False
    match = re.match(r"^(\d{4}-\d\d-\d\d)", value)
    return bool(match) and abs(time.mktime(time.strptime(match.group(1), "%Y-%m-%d")) - time.time()) < 2 * 86400


def same_rows(left, right):
    remaining = list(right)
    for row in left:
        for at, other in enumerate(remaining):
            if len(row) == len(other) and all(same_value(a, b) for a, b in zip(row, other)):
                del remaining[at]
                break
        else:
            return False
    return not remaining


# ---------------------------------------------------------------- one file

class Statements:
    """The input's statements by line, and the translation's findings at each."""

    def __init__(self, source, diagnostics):
        self.spans = statement_spans(source, MYSQL_STATEMENT_START)
        self.findings = collections.defaultdict(list)
        for diagnostic in diagnostics:
            span = self.at(diagnostic["line"])
            if span:
                self.findings[span[0]].append(diagnostic)

    def at(self, line):
        return next((span for span in self.spans if span[0] <= line <= span[1]), None)

    def creating(self, kind, name):
        """The last statement that creates the table or view: mysqldump writes a view's stand-in first."""
        pattern = re.compile(rf"^(?:/\*!\d*\s*)?CREATE\b[^;]*?\b{kind}\s+(?:IF NOT EXISTS\s+)?"
                             rf"(?:[`\"]?\w+[`\"]?\.)?[`\"]?{re.escape(name)}[`\"]?[\s(]", re.I | re.M)
        return next((span for span in reversed(self.spans) if pattern.search(span[2])), None)

    def finding_naming_reader(self, view):
        """Whether a finding at another statement names the view among views that read what it changes: a
        rename of what the view reads, or a drop PostgreSQL refuses over it."""
        pattern = re.compile(rf"\bviews (?:`[^`]+`, )*`{re.escape(view)}`")
        return any(pattern.search(finding.get("message", "")) for findings in self.findings.values()
                   for finding in findings)

    def finding_about(self, span, column=None):
        """Whether a finding at the statement speaks of the column (of anything, without one)."""
        if not span:
            return False
        for finding in self.findings[span[0]]:
            if finding.get("rule") in UNRELATED_FINDINGS:
                continue
            if column is None:
                return True
            # The column may be named in the message, the suggestion or what the fix did.
            words = json.dumps(finding, ensure_ascii=False).lower()
            if re.search(rf"(?<![\w$]){re.escape(column.name.lower())}(?![\w$])", words):
                return True
            if finding.get("rule") in ("mysql_expression_unfaithful", "check_not_valid"):
                return True
        return False


# Findings that speak of nothing a row or a view's answer shows.
UNRELATED_FINDINGS = ("unsupported_temp_view", "mysql_index_renamed", "index_using", "index_async",
                      "mysql_auto_increment_to_identity", "identity_cache_missing", "foreign_key_not_valid")


# A statement of a mysqldump file may stand inside a conditional comment.
MYSQL_STATEMENT_START = r"[A-Za-z]|/\*!\d*\s*[A-Za-z]"


class Tally:
    def __init__(self):
        self.silent, self.with_finding, self.intended, self.unjudged = [], 0, collections.Counter(), []
        # The tables whose stored values differ where a finding says why: a view that reads one answers
        # otherwise for that reason.
        self.tables_said_to_differ = set()

    def difference(self, statements, span, column, what, detail, reason=None, table=None):
        if reason:
            self.intended[reason] += 1
        elif statements.finding_about(span, column):
            self.with_finding += 1
            if table:
                self.tables_said_to_differ.add(table)
        else:
            self.silent.append((span, what, detail))

    def reads_a_table_said_to_differ(self, span):
        return reads_a_table(span, self.tables_said_to_differ)


def reads_a_table(span, tables):
    return bool(span) and any(re.search(rf"[`\"\s.,(]{re.escape(table)}[`\"\s,)]", span[2]) for table in tables)


def check_file(maria, server, binary, path, tally):
    source = open(path, encoding="utf-8", errors="replace").read()
    translation, diagnostics = quelvo_translate(binary, path)
    statements = Statements(source, diagnostics)

    drop_user_databases(maria)
    maria.client(None, f"CREATE DATABASE {DATABASE}")
    loaded = maria.client(DATABASE, source)
    for line, message in sorted(mariadb_errors(loaded.stderr).items()):
        span = statements.at(line)
        tally.unjudged.append((path, span[2].splitlines()[0][:120] if span else f"line {line}", message))
    database = server.fresh_database()
    server.load(database, set_aside_async(translation))

    tables, unique_keys, views, transactional = mariadb_tables(maria)
    pg_tables, pg_views = postgres_relations(server, database)
    shared = []
    for (schema, table), columns in tables.items():
        if table not in pg_tables:
            continue
        by_lower = {name.lower(): name for name, _ in pg_tables[table]}
        for column in columns:
            column.pg_name = by_lower.get(column.name.lower())
        shared.append((schema, table, columns))

    print(f"== {path}: MariaDB tables {len(tables)}, PostgreSQL tables {len(pg_tables)}, compared {len(shared)}; "
          f"views {len(views)} / {len(pg_views)}")
    for schema, table, columns in shared:
        check_table(maria, server, database, statements, tally, schema, table, columns,
                    list(unique_keys[(schema, table)].values()), (schema, table) in transactional)
    differing = [(schema, view, detail) for schema, view in views
                 for detail in [view_difference(maria, server, database, schema, view, view in pg_views)] if detail]
    if differing:
        # MySQL's text comparisons ignore case and accents under the default collations, which the
        # translation drops: asked again under binary collations, a view that then agrees differs only
        # by them.
        for schema, table, _ in shared:
            maria.client(schema, f"ALTER TABLE `{table}` CONVERT TO CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin")
    padded_tables = {table for _, table, columns in shared if any(column.data_type == "char" for column in columns)}
    for schema, view, detail in differing:
        span = statements.creating("VIEW", view)
        reason = None
        if detail != NOT_CREATED and not view_difference(maria, server, database, schema, view, True):
            reason = ("collations dropped: PostgreSQL compares text byte for byte, trailing spaces included, as "
                      "MySQL's binary NO PAD collations do")
        elif (detail != NOT_CREATED and reads_a_table(span, padded_tables)
              and not view_difference(maria, server, database, schema, view, True, padding_aside=True)):
            reason = next(f"{name}: {why}" for name, why, _ in INTENDED if name == "char(n) padding")
        if not reason and detail != NOT_CREATED and (tally.reads_a_table_said_to_differ(span)
                                                     or statements.finding_naming_reader(view)):
            tally.with_finding += 1
            continue
        tally.difference(statements, span, None, f"view {view}", detail, reason)
    drop_user_databases(maria)
    server.psql("postgres", "-c", f"DROP DATABASE {database}")


def drop_user_databases(maria):
    for (schema,) in maria.rows(None, "SHOW DATABASES"):
        if schema not in SYSTEM_SCHEMAS:
            maria.client(None, f"DROP DATABASE `{schema}`")


def insert_text(dialect, table, columns, values):
    if dialect == "mariadb":
        names = ", ".join(f"`{column.name}`" for column in columns)
        return f"INSERT INTO `{table}` ({names}) VALUES ({', '.join(for_mariadb(value) for value in values)})"
    names = ", ".join('"' + column.pg_name.replace('"', '""') + '"' for column in columns)
    return f'INSERT INTO "{table}" ({names}) VALUES ({", ".join(untyped(value) for value in values)})'


def check_table(maria, server, database, statements, tally, schema, table, columns, unique_keys, transactional):
    span = statements.creating("TABLE", table)
    writable = [column for column in columns if not column.generated and column.pg_name]
    unique = {name for key in unique_keys for name in key}
    maria_mode = f"SET SESSION sql_mode='{SESSION_MODE}'; SET FOREIGN_KEY_CHECKS=0;"
    pg_mode = "SET session_replication_role = replica;"

    # The DEFAULT row: inserted, read back and taken out again in one round trip to each server.
    maria_default = maria.client(schema, f"{maria_mode}\nINSERT INTO `{table}` () VALUES ();\n"
                                         f"SELECT '{ROWS_MARK}'; SELECT * FROM `{table}`; DELETE FROM `{table}`;\n")
    pg_default = pg_script(server, database, f'{pg_mode}\nINSERT INTO "{table}" DEFAULT VALUES;\n'
                                             f"SELECT '{ROWS_MARK}'; SELECT * FROM \"{table}\"; "
                                             f'DELETE FROM "{table}";\n', rows=True)
    maria_took = "ERROR" not in maria_default.stderr
    pg_took = "ERROR" not in pg_default.stderr
    if maria_took != pg_took:
        tally.difference(statements, span, None, f"{table}: the DEFAULT row",
                         f"MariaDB {'accepts' if maria_took else 'refuses'} it, PostgreSQL "
                         f"{'accepts' if pg_took else 'refuses'} it: "
                         + (pg_default.stderr.strip() or maria_default.stderr.strip())[:200])
    elif maria_took:
        maria_row = rows_after_mark(maria_default.stdout, mariadb_row)
        pg_row = rows_after_mark(pg_default.stdout, postgres_row)
        if maria_row and pg_row:
            for column, left, right in zip(columns, maria_row[0], pg_row[0]):
                if "auto_increment" in column.extra or (now_like(left) and now_like(right)):
                    continue
                if not same_value(left, right):
                    tally.difference(statements, span, column, f"{table}.{column.name}: the DEFAULT value",
                                     f"MariaDB {left!r}, PostgreSQL {right!r}",
                                     intended_reason(column, None, left, right))

    # Rows varying one column at a time around a base row.
    tries = {column.name: candidates(column) for column in writable}
    base = {}
    for column in writable:
        values = tries[column.name]
        base[column.name] = values[0] if values else "NULL"
    rows = []
    for column in writable:
        # MariaDB gives a NOT NULL TIMESTAMP set to NULL the current time, where MySQL 8 refuses it: no
        # verdict of MySQL's can be read off it.
        null = [] if column.data_type == "timestamp" and not column.nullable else ["NULL"]
        for value in tries[column.name][1:] + null:
            rows.append((column, value))
    if not rows:
        return

    def row_values(number, varied, value):
        values = []
        for column in writable:
            if column is varied:
                values.append(value)
            elif column.name.lower() in unique:
                values.append(key_value(column, number))
            else:
                values.append(base[column.name])
        return values

    # Each row is tried alone and taken back: by ROLLBACK, or, in a table of an engine without
    # transactions (MEMORY, MyISAM), by deleting it, so that the table keeps its own engine.
    take_back = "ROLLBACK;" if transactional else f"ROLLBACK; DELETE FROM `{table}`;"
    maria_lines = [maria_mode]
    pg_lines = [pg_mode]
    for number, (column, value) in enumerate(rows):
        values = row_values(number, column, value)
        maria_lines.append(f"START TRANSACTION; {insert_text('mariadb', table, writable, values)}; {take_back}")
        pg_lines.append(f"BEGIN; {insert_text('postgres', table, writable, values)}; ROLLBACK;")
    maria_refused = mariadb_errors(maria.client(schema, "\n".join(maria_lines) + "\n").stderr)
    pg_refused = postgres_errors(pg_script(server, database, "\n".join(pg_lines) + "\n").stderr)
    both = []
    for number, (column, value) in enumerate(rows):
        line = number + 2
        maria_ok, pg_ok = line not in maria_refused, line not in pg_refused
        if maria_ok and pg_ok:
            both.append(row_values(number, column, value))
        elif maria_ok != pg_ok:
            why = maria_refused.get(line) or pg_refused.get(line)
            tally.difference(statements, span, column, f"{table}.{column.name} = {value}",
                             f"MariaDB {'accepts' if maria_ok else 'refuses'}, PostgreSQL "
                             f"{'accepts' if pg_ok else 'refuses'}: {why[:200]}",
                             intended_reason(column, value, maria_ok, pg_ok))

    # The rows both accept fill the table for the views, and are read back in the same round trip.
    maria_filled = maria.client(schema, maria_mode + "\n" + "".join(
        insert_text("mariadb", table, writable, values) + ";\n" for values in both)
        + f"SELECT '{ROWS_MARK}'; SELECT * FROM `{table}`;\n")
    pg_filled = pg_script(server, database, pg_mode + "\n" + "".join(
        insert_text("postgres", table, writable, values) + ";\n" for values in both)
        + f"SELECT '{ROWS_MARK}'; SELECT * FROM \"{table}\";\n", rows=True)
    maria_stored = rows_after_mark(maria_filled.stdout, mariadb_row)
    pg_stored = rows_after_mark(pg_filled.stdout, postgres_row)

    # What each stored: a type that rounds, cuts or keeps fractions otherwise. Rows are paired by a unique
    # key, which each row of its own takes; a value that differs elsewhere in the row is then compared
    # with its own row's value, never with whichever row happens to look closest.
    key = next((key for key in unique_keys if all(name in {c.name.lower() for c in writable} for name in key)), None)
    key_at = [at for name in key for at, column in enumerate(columns) if column.name.lower() == name] if key else []
    unmatched = list(pg_stored)
    for row in maria_stored:
        match = next((other for other in unmatched if same_rows([row], [other])), None)
        if match is None and key_at:
            match = next((other for other in unmatched
                          if all(same_key_value(columns[at], row[at], other[at]) for at in key_at)), None)
        if match is None and not key_at:
            match = max(unmatched, key=lambda other: sum(same_value(a, b) for a, b in zip(row, other)), default=None)
        if match is None:
            tally.difference(statements, span, None, f"{table}: a row stored", f"MariaDB {row!r}, PostgreSQL none")
            continue
        unmatched.remove(match)
        for column, left, right in zip(columns, row, match):
            if not same_value(left, right):
                tally.difference(statements, span, column, f"{table}.{column.name}: the value stored",
                                 f"MariaDB {left!r}, PostgreSQL {right!r}",
                                 intended_reason(column, None, left, right), table=table)


# Selected before the rows a script reads back, so that they are told from what came before.
ROWS_MARK = "@@rows"


def rows_after_mark(stdout, parse):
    lines = output_lines(stdout)
    if ROWS_MARK not in lines:
        return []
    return [parse(line) for line in lines[lines.index(ROWS_MARK) + 1:]]


def mariadb_row(line):
    return tuple(unescape_mariadb(field) for field in line.split("\t"))


def postgres_row(line):
    return tuple(None if field == "\\N" else field for field in line.split("\t"))


def same_key_value(column, left, right):
    """Whether two values of a key column are the same key: CHAR(n) pads a value with spaces in PostgreSQL."""
    if column.data_type == "char" and left is not None and right is not None:
        return same_value(left.rstrip(" "), right.rstrip(" "))
    return same_value(left, right)


NOT_CREATED = "not created in PostgreSQL"


def without_trailing_spaces(rows):
    return [[value.rstrip(" ") if isinstance(value, str) else value for value in row] for row in rows]


def view_difference(maria, server, database, schema, view, in_postgres, padding_aside=False):
    """What differs between the view's rows in MariaDB and in PostgreSQL; None when nothing does. With
    `padding_aside`, values that differ only in trailing spaces count as the same."""
    if not in_postgres:
        return NOT_CREATED
    maria_rows = maria.rows(schema, f"SELECT * FROM `{view}`")
    pg_answer_rows, error = pg_query(server, database, f'SELECT * FROM "{view}"')
    if error:
        return "PostgreSQL fails: " + error[:200]
    if padding_aside:
        maria_rows, pg_answer_rows = without_trailing_spaces(maria_rows), without_trailing_spaces(pg_answer_rows)
    if same_rows(maria_rows, pg_answer_rows):
        return None
    only_maria = [row for row in maria_rows if not any(same_rows([row], [other]) for other in pg_answer_rows)]
    only_pg = [row for row in pg_answer_rows if not any(same_rows([other], [row]) for other in maria_rows)]
    return (f"{len(maria_rows)} rows in MariaDB, {len(pg_answer_rows)} in PostgreSQL; only MariaDB: "
            f"{only_maria[:3]}; only PostgreSQL: {only_pg[:3]}")


def main():
    # A run stopped by a signal still stops its servers and removes their directories.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--lint", default=os.path.join(REPO, "build", "quelvo-lint"), help="the quelvo-lint binary")
    args = parser.parse_args()
    tally = Tally()
    with MariaDb() as maria, Server() as server:
        for path in args.files:
            check_file(maria, server, args.lint, path, tally)
    for span, what, detail in tally.silent:
        where = f"line {span[0]}: {span[2].splitlines()[0][:120]}" if span else "no statement found"
        print(f"   no finding: {what}\n      {detail}\n      at {where}")
    for path, statement, message in tally.unjudged:
        print(f"   could not judge ({path}): {statement}\n      MariaDB: {message[:160]}")
    print(f"differences without a finding: {len(tally.silent)}; with a finding: {tally.with_finding}; "
          f"intended: {sum(tally.intended.values())}; statements MariaDB could not load: {len(tally.unjudged)}")
    for reason, count in tally.intended.most_common():
        print(f"   intended ({count}): {reason}")
    sys.exit(1 if tally.silent else 0)


if __name__ == "__main__":
    main()
