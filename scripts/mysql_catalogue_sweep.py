#!/usr/bin/env python3
"""Sweeps every entry of the MySQL road's expression catalogue against MariaDB
and PostgreSQL 15: each entry with every argument type in every position, over
rows of edge values.

  scripts/mysql_catalogue_sweep.py [--entry NAME]... [--binary PATH] [--jobs N]
                                   [--seed N] [--no-shrink] [--verbose]
                                   [--nest [--inner NAME]... [--every-type]] [--trees N]

An entry is a function the catalogue lists, an operator, a comparison, an
aggregate, a window function, a CAST target, CASE and its kin, IN/ANY/ALL/
BETWEEN/LIKE, a literal form (typed literals too), a set operation's branches,
or an ORDER BY, GROUP BY or DISTINCT piece. Each has a template; each place of
the template takes, in turn, every argument type the road knows (a column of
each MySQL type, in utf8mb4 and latin1 for text, and a literal of each form,
the bare NULL among them) while the other places keep a natural argument. Each
such call is written as a view over one table of every type, whose rows hold
each type's edge values (NULL, zero and empty, negatives, minimum and maximum,
2^31, 2^63, 2^64-1, mixed case, trailing blanks, non-ASCII text, a leap day,
the epoch, TIME's limits, JSON scalars and objects, ENUM and SET members, BIT
values); a call that reads columns is also a stored generated column and, where
it is a truth value, a CHECK; a call of literals alone is also a DEFAULT.

The statements are judged as scripts/mysql_differential_fuzz.py judges its
cases (whose servers, loading and judging this reuses): agree, finding (they
differ and the translation said so at the statement), intended (the meaning
check's list INTENDED, each with its reason), silent, not judged (MariaDB
refuses the statement). It prints a line of counts per entry, "not swept: NAME"
for every function the catalogue lists (build/bench/catalogue_function_names)
that has no template here, and each class of silent statements (entry, kind of
statement, cause) with the first one's input shrunk as the fuzzer shrinks.

With --nest, single calls give way to calls nested in calls: every row-wise entry's call (with its natural
arguments, and with a CHAR(n), a REAL, an unsigned integer or a decimal in its first place) is fed into every
place of every entry swept, two levels deep, as a view, a generated column and a DEFAULT stored as each string and
number type in turn, and a CHECK where it is a truth value: single calls never show the type a piece hands on to
the piece above it. The whole nest is some 250,000 statements; --entry names the outer entries and --inner the
inner ones to sweep a part of it. With --every-type, every nested call is stored as every one of those types, and
stands in no view: the value a piece hands on meets each type's conversion, at eleven times the stored statements.

With --trees N, N random trees three pieces deep (scripts/mysql_random_trees.py) are swept as well, or alone without
--nest: what a piece hands on also depends on what stands beside it (a CHAR(n) beside TEXT in a choice, an unsigned
operand under a rounding, places read from a column, a constant condition). Each is a view, a CHECK where it is a
truth value, a DEFAULT and a stored column of one target type.

Statements go in small batches, a MariaDB database and a PostgreSQL schema of
their own each, dropped as the run goes: dropping a database of thousands of
views blocks MariaDB for minutes. A full run takes about ten minutes with
--jobs 4. This is a measuring tool for developers: CI never runs it.
"""

import argparse
import collections
import concurrent.futures
import decimal
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from load_check import Server  # noqa: E402
from mysql_differential_fuzz import (  # noqa: E402
    Case, ColumnSpec, Node, Postgres, Probe, Runner, Table, cause, cleaned, default_binary,
    reproduction, shrink, stopping, stored_probe_statement)
from mysql_meaning_check import SESSION_MODE, same_rows, same_value  # noqa: E402
from mysql_meaning_check import MariaDb  # noqa: E402
from mysql_random_trees import Tree, random_trees  # noqa: E402

# Statements per batch: a database of that many views drops at once.
BATCH = 40
# Runs a silent class's shrinking may take: its case is cut to the statement, its columns and its rows first.
SHRINK_RUNS = 30


# ---------------------------------------------------------------- the table of every type

class Both(str):
    """A value as MariaDB reads it, with the spelling PostgreSQL's column takes."""

    def __new__(cls, maria, pg):
        value = super().__new__(cls, maria)
        value.pg = pg
        return value

    def __deepcopy__(self, memo):
        return self


def bits(text, boolean=False):
    number = int(text, 2)
    if boolean:
        return Both(f"b'{text}'", "TRUE" if number else "FALSE")
    return Both(f"b'{text}'", "'\\x%02x'" % number)


# (name, MySQL type, kind as the fuzzer's, values: the first a value every place takes, the rest edges).
# Values PostgreSQL refuses where MySQL takes them (TIME beyond a day) stand in rows of their own.
TEXTS = ["'abbab'", "''", "'Mixed Case'", "'trail  '", "' 7 '", "'10'", "'déjà vu'", "'2024-02-29'", "'-3.5'",
         "'9223372036854775807'", "'ab'"]
COLUMNS = [
    ("ti", "tinyint", "i", ["5", "0", "-1", "-128", "127"]),
    ("tiu", "tinyint unsigned", "i", ["5", "0", "255"]),
    ("si", "smallint", "i", ["5", "-32768", "32767", "0"]),
    ("siu", "smallint unsigned", "i", ["5", "65535", "0"]),
    ("mi", "mediumint", "i", ["5", "-8388608", "8388607"]),
    ("miu", "mediumint unsigned", "i", ["5", "16777215"]),
    ("i", "int", "i", ["5", "0", "-1", "-2147483648", "2147483647", "7"]),
    ("iu", "int unsigned", "i", ["5", "4294967295", "2147483648", "0"]),
    ("bi", "bigint", "i", ["5", "-9223372036854775808", "9223372036854775807", "2147483648", "0", "-7"]),
    ("biu", "bigint unsigned", "i", ["5", "18446744073709551615", "9223372036854775808", "0"]),
    ("bo", "tinyint(1)", "b", ["1", "0"]),
    ("d2", "decimal(10,2)", "n", ["12.50", "0", "-12.75", "99999999.99", "-99999999.99", "0.01"]),
    ("d6", "decimal(20,6)", "n", ["2.500000", "123456789.123456", "-0.000001", "0"]),
    ("d0", "decimal(5,0)", "n", ["5", "99999", "-99999", "0"]),
    ("fl", "float", "n", ["1.5", "0", "-2.25", "16777216", "10000000000"]),
    ("db", "double", "n", ["2.5", "0", "0.1", "-2.5", "1e308", "1e-300", "9.223372036854776e18"]),
    # FLOAT(p) of 24 binary digits at most: PostgreSQL's REAL, which it keeps where MySQL computes a DOUBLE.
    ("fr", "float(10)", "n", ["0.1", "0", "-2.5", "0.7", "16777217"]),
    ("ch", "char(5)", "s", ["'ab'", "''", "'AbC'", "'déjà'", "' x '", "'abbab'"]),
    ("cl", "char(5) CHARACTER SET latin1", "s", ["'ab'", "''", "'AbC'", "'déjà'", "' x '"]),
    ("vc", "varchar(20)", "s", TEXTS),
    ("vl", "varchar(20) CHARACTER SET latin1", "s", TEXTS),
    ("tx", "text", "s", ["'abbab'", "''", "'Mixed Case'", "'trail  '", "'ünïcödé €'"]),
    ("tl", "text CHARACTER SET latin1", "s", ["'abbab'", "''", "'Mixed Case'", "'trail  '"]),
    # Whole: MySQL pads a shorter value with zero bytes, which the BYTEA it becomes does not (said at the table).
    ("bn", "binary(4)", "x", ["'abcd'", "'ABCD'", "'1234'"]),
    ("vb", "varbinary(16)", "x", ["'abc'", "''", "'ABC'", "'10'"]),
    ("bl", "blob", "x", ["'abc'", "''"]),
    # Bytes MariaDB's client writes as text: no 0x80 and above, which it cannot show.
    ("bt", "bit(8)", "i", [bits("1010"), bits("0"), bits("1111111")]),
    ("b1", "bit(1)", "b", [bits("1", True), bits("0", True)]),
    ("dt", "date", "d", ["'2024-02-29'", "'1970-01-01'", "'1000-01-01'", "'9999-12-31'"]),
    ("tm", "time", "m", ["'10:00:56'", "'00:00:00'", "'23:59:59'", ("'838:59:59'",), ("'-838:59:59'",)]),
    ("t3", "time(3)", "m", ["'10:00:56.125'", "'00:00:00.001'"]),
    ("dtm", "datetime", "t", ["'2024-02-29 10:00:56'", "'1970-01-01 00:00:00'", "'9999-12-31 23:59:59'",
                              "'1000-01-01 00:00:00'"]),
    ("dt6", "datetime(6)", "t", ["'2024-02-29 10:00:56.123456'", "'1970-01-01 00:00:00.000001'"]),
    ("ts", "timestamp", "t", ["'2024-02-29 10:00:56'", "'1970-01-01 00:00:01'", "'2038-01-19 03:14:07'"]),
    ("yr", "year", "y", ["2024", "1901", "2155"]),
    ("en", "enum('B','a','c')", "s", ["'a'", "'B'", "'c'"]),
    ("st", "set('x','y','z')", "s", ["'x,y'", "''", "'x'", "'x,y,z'"]),
    ("js", "json", "j", ["'{\"a\": 1}'", "'[1, 2]'", "'\"s\"'", "'3'", "'null'", "'true'",
                         "'{\"b\": [true, null], \"a\": \"x\"}'"]),
]

# Literals of each form, by name: (SQL text, kind as the fuzzer's).
LITERALS = {
    "7": ("7", "i"), "-3": ("-3", "i"), "0": ("0", "i"), "2^31": ("2147483648", "i"),
    "2^63-1": ("9223372036854775807", "i"), "2^64-1": ("18446744073709551615", "i"), "2.50": ("2.50", "n"),
    "1.5e1": ("1.5e1", "n"), "'ab'": ("'ab'", "s"), "' 7 '": ("' 7 '", "s"), "''": ("''", "s"),
    "\"ab\"": ("\"ab\"", "s"), "N'ab'": ("N'ab'", "s"), "_utf8mb4'ab'": ("_utf8mb4'ab'", "s"),
    "X'41'": ("X'41'", "x"), "b'101'": ("b'101'", "x"), "TRUE": ("TRUE", "b"),
    "DATE '2024-02-29'": ("DATE '2024-02-29'", "d"), "TIME '10:00:00'": ("TIME '10:00:00'", "m"),
    "TIMESTAMP '2024-02-29 10:00:56'": ("TIMESTAMP '2024-02-29 10:00:56'", "t"), "NULL": ("NULL", "s"),
    "'{\"a\": 1}'": ("'{\"a\": 1}'", "s"),
}
# Literals that only serve as a natural argument.
HELPERS = {"'-'": ("'-'", "s"), "'*'": ("'*'", "s"), "'a'": ("'a'", "s"), "'b'": ("'b'", "s"),
           "'ab%'": ("'ab%'", "s"), "1": ("1", "i"), "2": ("2", "i"), "3": ("3", "i")}

ARGUMENTS = [name for name, _, _, _ in COLUMNS] + list(LITERALS)
KIND_OF_COLUMN = {name: kind for name, _, kind, _ in COLUMNS}
# A literal that stands for a column in a DEFAULT, which reads none.
LITERAL_FOR_KIND = {"i": "7", "n": "2.50", "b": "TRUE", "s": "'ab'", "x": "X'41'", "d": "DATE '2024-02-29'",
                    "t": "TIMESTAMP '2024-02-29 10:00:56'", "m": "TIME '10:00:00'", "y": "7", "j": "'{\"a\": 1}'"}


def type_table():
    columns = [ColumnSpec("id", "int", "i", [], False)]
    for name, mysql_type, kind, _ in COLUMNS:
        columns.append(ColumnSpec(name, mysql_type, kind, [], True))
    return Table("t", columns, {"keys": ["PRIMARY KEY (`id`)"], "tail": " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"})


def type_rows():
    """Row k holds each column's k-th value, or its first when it has fewer; a value PostgreSQL refuses
    stands in a row of its own; the last row is all NULL."""
    rows = []
    depth = max(len(values) for _, _, _, values in COLUMNS)
    for at in range(depth):
        row = {}
        for name, _, _, values in COLUMNS:
            value = values[at] if at < len(values) else values[0]
            row[name] = values[0] if isinstance(value, tuple) else value
        rows.append(row)
    for name, _, _, values in COLUMNS:
        for value in values:
            if isinstance(value, tuple):
                row = {other: other_values[0] for other, _, _, other_values in COLUMNS}
                row[name] = value[0]
                rows.append(row)
    rows.append({name: "NULL" for name, _, _, _ in COLUMNS})
    for number, row in enumerate(rows, 1):
        row["id"] = str(number)
    return rows


# ---------------------------------------------------------------- the entries

class Entry:
    """A catalogue entry: a template with a place ({}) per argument, each with its natural argument, the owner
    of its row, the shape of statement it stands in, and the MySQL type a stored result takes."""

    def __init__(self, name, owner, form, natural, shape="select", stored="varchar(255)", truth=False,
                 alternatives=None, aliases=None):
        self.name, self.owner, self.form, self.natural = name, owner, form, natural
        self.shape, self.stored, self.truth = shape, stored, truth
        # The arguments each place takes in turn: every argument type, or a list of the entry's own.
        self.alternatives = alternatives or [ARGUMENTS] * len(natural)
        # The alias a place's column is read under: a subquery's own table is `b`.
        self.aliases = aliases or ["a"] * len(natural)


# A truth value is stored as MySQL computes it, a number: a TINYINT(1) would be a BOOLEAN, whose every
# difference the meaning check takes as intended.
INT, DEC, DBL, TXT, DAY, STAMP, TIMEOF, TRUTH = ("bigint", "decimal(40,10)", "double", "varchar(255)", "date",
                                                  "datetime(6)", "time(6)", "tinyint")


def fn(name, form, natural, stored=TXT, shape="select", owner="sig"):
    return Entry(name, owner, form, natural, shape, stored)


def window(name, form, natural, stored=INT):
    return Entry(name, "sig", form, natural, "window", stored)


def function_entries():
    numbers = lambda name, stored=DBL: fn(name, f"{name.upper()}({{}})", ["d2"], stored)  # noqa: E731
    text = lambda name, stored=TXT: fn(name, f"{name.upper()}({{}})", ["vc"], stored)  # noqa: E731
    # The current time is stored in whole seconds: the two servers read the clock a moment apart.
    now = lambda name, stored="datetime": fn(name, f"{name.upper()}()", [], stored)  # noqa: E731
    return [
        numbers("abs", DEC), numbers("acos"), numbers("asin"), numbers("atan"),
        fn("atan", "ATAN({}, {})", ["db", "1"], DBL),
        fn("avg", "AVG({})", ["i"], DEC, "aggregate"),
        numbers("ceil", DEC), numbers("ceiling", DEC), text("char_length", INT), text("character_length", INT),
        fn("coalesce", "COALESCE({}, {})", ["i", "d2"], DEC), fn("concat", "CONCAT({}, {})", ["ch", "vc"]),
        fn("concat_ws", "CONCAT_WS({}, {}, {})", ["'-'", "ch", "vc"]), numbers("cos"),
        fn("count", "COUNT({})", ["i"], INT, "aggregate"),
        window("cume_dist", "CUME_DIST() OVER (ORDER BY {})", ["i"], DBL),
        now("curdate", DAY), now("current_date", DAY), now("current_time", "time"), now("current_timestamp"),
        now("curtime", "time"), numbers("degrees"),
        window("dense_rank", "DENSE_RANK() OVER (ORDER BY {})", ["i"]), numbers("exp"),
        window("first_value", "FIRST_VALUE({}) OVER (ORDER BY a.`id`)", ["i"], TXT), numbers("floor", DEC),
        fn("greatest", "GREATEST({}, {})", ["i", "d2"], DEC), fn("ifnull", "IFNULL({}, {})", ["i", "d2"], DEC),
        window("lag", "LAG({}, 1) OVER (ORDER BY a.`id`)", ["i"], TXT),
        window("last_value", "LAST_VALUE({}) OVER (ORDER BY a.`id`)", ["i"], TXT), text("lcase"),
        window("lead", "LEAD({}, 1) OVER (ORDER BY a.`id`)", ["i"], TXT),
        fn("least", "LEAST({}, {})", ["i", "d2"], DEC), fn("left", "LEFT({}, {})", ["vc", "2"]),
        text("length", INT), numbers("ln"), now("localtime"), now("localtimestamp"), numbers("log"),
        fn("log", "LOG({}, {})", ["2", "d2"], DBL), numbers("log10"), text("lower"),
        fn("lpad", "LPAD({}, {}, {})", ["vc", "3", "'*'"]), text("ltrim"),
        fn("max", "MAX({})", ["i"], TXT, "aggregate"), text("md5"),
        fn("min", "MIN({})", ["i"], TXT, "aggregate"), fn("mod", "MOD({}, {})", ["i", "3"], DEC), now("now"),
        window("nth_value", "NTH_VALUE({}, 2) OVER (ORDER BY a.`id`)", ["i"], TXT),
        window("ntile", "NTILE({}) OVER (ORDER BY a.`id`)", ["3"]),
        fn("nullif", "NULLIF({}, {})", ["i", "7"], TXT), text("octet_length", INT),
        window("percent_rank", "PERCENT_RANK() OVER (ORDER BY {})", ["i"], DBL), now("pi", DBL),
        fn("power", "POWER({}, {})", ["i", "2"], DBL), numbers("radians"),
        window("rank", "RANK() OVER (ORDER BY {})", ["i"]), fn("repeat", "REPEAT({}, {})", ["vc", "2"]),
        fn("replace", "REPLACE({}, {}, {})", ["vc", "'a'", "'b'"]), text("reverse"),
        fn("right", "RIGHT({}, {})", ["vc", "2"]), numbers("round", DEC),
        fn("round", "ROUND({}, {})", ["d2", "1"], DEC),
        window("row_number", "ROW_NUMBER() OVER (ORDER BY {}, a.`id`)", ["i"]),
        fn("rpad", "RPAD({}, {}, {})", ["vc", "3", "'*'"]), text("rtrim"), numbers("sign", INT), numbers("sin"),
        numbers("sqrt"), fn("substr", "SUBSTR({}, {}, {})", ["vc", "2", "3"]),
        fn("sum", "SUM({})", ["i"], DEC, "aggregate"), now("sysdate"), numbers("tan"), text("ucase"),
        fn("unix_timestamp", "UNIX_TIMESTAMP({})", ["dtm"], DEC), text("upper"), now("utc_date", DAY),
        now("utc_time", "time"), now("utc_timestamp"),
    ]


def ops(name, form, natural, stored=TRUTH, shape="select", alternatives=None, aliases=None, owner="ops"):
    return Entry(name, owner, form, natural, shape, stored, truth=stored == TRUTH, alternatives=alternatives,
                 aliases=aliases)


def operator_entries():
    entries = []
    for symbol in ("+", "-", "*", "/", "%", "DIV"):
        entries.append(ops(symbol, f"({{}} {symbol} {{}})", ["i", "3"], DEC))
    for symbol in ("&", "|", "^", "<<", ">>"):
        entries.append(ops(symbol, f"({{}} {symbol} {{}})", ["i", "3"], INT))
    for symbol in ("-", "+", "~"):
        entries.append(ops(f"prefix {symbol}", f"({symbol} {{}})", ["i"], DEC))
    for symbol in ("NOT", "!"):
        entries.append(ops(f"prefix {symbol}", f"({symbol} {{}})", ["bo"]))
    for symbol in ("=", "<>", "!=", "<", "<=", ">", ">=", "<=>"):
        entries.append(ops(symbol, f"({{}} {symbol} {{}})", ["i", "7"]))
    for symbol in ("AND", "OR", "XOR", "&&", "||"):
        entries.append(ops(symbol, f"({{}} {symbol} {{}})", ["bo", "bo"]))
    for test in ("IS NULL", "IS NOT NULL", "IS TRUE", "IS FALSE", "IS UNKNOWN", "IS NOT TRUE"):
        entries.append(ops(test, f"({{}} {test})", ["i"]))
    entries += [
        ops("BETWEEN", "({} BETWEEN {} AND {})", ["i", "0", "7"]),
        ops("NOT BETWEEN", "({} NOT BETWEEN {} AND {})", ["i", "0", "7"]),
        ops("IN (...)", "({} IN ({}, {}))", ["i", "7", "-3"]),
        ops("NOT IN (...)", "({} NOT IN ({}, {}))", ["i", "7", "-3"]),
        ops("LIKE", "({} LIKE {})", ["vc", "'ab%'"]), ops("NOT LIKE", "({} NOT LIKE {})", ["vc", "'ab%'"]),
        ops("REGEXP", "({} REGEXP {})", ["vc", "'a'"]),
        ops("= ANY (SELECT ...)", "({} = ANY (SELECT {} FROM `t` b))", ["i", "i"], aliases=["a", "b"]),
        ops("<> ALL (SELECT ...)", "({} <> ALL (SELECT {} FROM `t` b))", ["i", "i"], aliases=["a", "b"]),
        ops("> ANY (SELECT ...)", "({} > ANY (SELECT {} FROM `t` b))", ["i", "i"], aliases=["a", "b"]),
        ops("IN (SELECT ...)", "({} IN (SELECT {} FROM `t` b))", ["i", "i"], aliases=["a", "b"]),
        ops("EXISTS", "EXISTS (SELECT 1 FROM `t` b WHERE b.`id` = {})", ["i"]),
        ops("CASE WHEN", "CASE WHEN a.`id` > 3 THEN {} ELSE {} END", ["i", "d2"], DEC),
        ops("CASE x WHEN", "CASE {} WHEN {} THEN 1 ELSE 0 END", ["i", "7"], INT),
        ops("CASE WHEN (no ELSE)", "CASE WHEN a.`id` > 3 THEN {} END", ["i"], TXT),
        ops("IF()", "IF(a.`id` > 3, {}, {})", ["i", "d2"], DEC),
    ]
    for target, stored in (("SIGNED", INT), ("UNSIGNED", INT), ("CHAR", TXT), ("CHAR(3)", TXT),
                           ("DECIMAL", DEC), ("DECIMAL(10,2)", DEC), ("DOUBLE", DBL), ("FLOAT", DBL),
                           ("DATE", DAY), ("DATETIME", STAMP), ("DATETIME(3)", STAMP), ("TIME", TIMEOF), ("TIME(3)", TIMEOF),
                           ("BINARY", TXT), ("JSON", "json"), ("NCHAR", TXT)):
        entries.append(ops(f"CAST AS {target}", f"CAST({{}} AS {target})", ["vc"], stored))
    entries.append(ops("CONVERT(, SIGNED)", "CONVERT({}, SIGNED)", ["vc"], INT))
    days = ["'2024-02-29'", "'24-02-29'", "'2024-2-9'", "'20240229'", "'2024-02-29 10:00:00'", "'2024/02/29'"]
    times = ["'10:00:00'", "'10:00'", "'838:59:59'", "'10:00:00.5'", "'100000'", "'1 10:00:00'"]
    stamps = ["'2024-02-29 10:00:56'", "'2024-02-29T10:00:56'", "'24-02-29 10:00:56'", "'2024-02-29 10:00:56.5'",
              "'20240229100056'", "'2024-02-29'"]
    entries += [
        ops("DATE '...'", "DATE {}", [days[0]], DAY, alternatives=[days]),
        ops("TIME '...'", "TIME {}", [times[0]], TIMEOF, alternatives=[times]),
        ops("TIMESTAMP '...'", "TIMESTAMP {}", [stamps[0]], STAMP, alternatives=[stamps]),
        ops("a literal", "{}", ["7"], TXT, alternatives=[list(LITERALS)]),
        ops("a literal in arithmetic", "({} + {})", ["bi", "'10'"], DBL,
            alternatives=[ARGUMENTS, list(LITERALS) + ["'10'"]]),
        ops("UNION", "{} AS `e` FROM `t` a UNION SELECT {}", ["i", "d2"], shape="union"),
        ops("UNION ALL", "{} AS `e` FROM `t` a UNION ALL SELECT {}", ["i", "d2"], shape="union"),
        ops("INTERSECT", "{} AS `e` FROM `t` a INTERSECT SELECT {}", ["i", "d2"], shape="union"),
        ops("EXCEPT", "{} AS `e` FROM `t` a EXCEPT SELECT {}", ["i", "d2"], shape="union"),
        ops("ORDER BY", "{}", ["i"], shape="order"),
        ops("ORDER BY NULL", "{}", ["i"], shape="order null"),
        ops("ORDER BY a constant", "{}", ["i"], shape="order constant"),
        ops("ORDER BY in a derived table", "{}", ["i"], shape="order derived"),
        ops("GROUP BY", "{}", ["i"], shape="group"),
        ops("DISTINCT", "{}", ["i"], shape="distinct"),
        ops("COUNT(DISTINCT)", "COUNT(DISTINCT {})", ["i"], INT, shape="aggregate"),
        ops("PARTITION BY", "COUNT(*) OVER (PARTITION BY {})", ["i"], INT, shape="window"),
        ops("TRIM", "TRIM({})", ["vc"], TXT, owner="sig"),
        ops("TRIM(LEADING ... FROM)", "TRIM(LEADING {} FROM {})", ["'ab'", "vc"], TXT, owner="sig"),
        ops("TRIM(BOTH ... FROM)", "TRIM(BOTH {} FROM {})", ["'a'", "vc"], TXT, owner="sig"),
        ops("SUBSTRING(... FROM ...)", "SUBSTRING({} FROM {})", ["vc", "2"], TXT, owner="sig"),
        ops("SUBSTRING()", "SUBSTRING({}, {}, {})", ["vc", "2", "3"], TXT, owner="sig"),
        ops("POSITION()", "POSITION({} IN {})", ["'b'", "vc"], INT, owner="sig"),
        ops("CEIL() form", "CEIL({})", ["d2"], DEC, owner="sig"),
    ]
    return entries


ENTRIES = function_entries() + operator_entries()


# ---------------------------------------------------------------- statements

def leaf(argument, alias):
    """A node for an argument: a column read under the alias (bare where `alias` is None), a literal, or a call
    nested in the place."""
    if isinstance(argument, Nested):
        return argument.node(alias)
    if isinstance(argument, Tree):
        return argument.node(alias, leaf)
    if argument in KIND_OF_COLUMN:
        return Node(f"{alias}.`{argument}`" if alias else f"`{argument}`", (), KIND_OF_COLUMN[argument])
    text, kind = LITERALS.get(argument) or HELPERS.get(argument) or (argument, "s")
    return Node(text, (), kind)


def calls(entry):
    """Each call the entry is swept with: its arguments, a place varied to each alternative in turn."""
    seen = set()
    for place, alternatives in enumerate(entry.alternatives):
        for argument in alternatives:
            arguments = list(entry.natural)
            arguments[place] = argument
            if tuple(arguments) not in seen:
                seen.add(tuple(arguments))
                yield arguments
    if not entry.natural and () not in seen:
        yield []


def view_text(entry, name, expression):
    shape = entry.shape
    if shape == "union":
        return f"CREATE VIEW `{name}` AS SELECT {expression} FROM `t` a;"
    if shape == "aggregate":
        return f"CREATE VIEW `{name}` AS SELECT {expression} AS `e` FROM `t` a;"
    if shape == "group":
        return (f"CREATE VIEW `{name}` AS SELECT {expression} AS `g`, COUNT(*) AS `n` FROM `t` a "
                f"GROUP BY {expression};")
    if shape == "distinct":
        return f"CREATE VIEW `{name}` AS SELECT DISTINCT {expression} AS `e` FROM `t` a;"
    if shape == "order":
        return (f"CREATE VIEW `{name}` AS SELECT a.`id` AS `id`, {expression} AS `e` FROM `t` a "
                f"ORDER BY {expression}, a.`id` LIMIT 4;")
    if shape == "order null":
        return (f"CREATE VIEW `{name}` AS SELECT {expression} AS `g`, COUNT(0) AS `n` FROM `t` a "
                f"GROUP BY {expression} ORDER BY NULL;")
    if shape == "order constant":
        return f"CREATE VIEW `{name}` AS SELECT a.`id` AS `id`, {expression} AS `e` FROM `t` a ORDER BY 'x';"
    if shape == "order derived":
        return (f"CREATE VIEW `{name}` AS SELECT d.`e` AS `e` FROM (SELECT {expression} AS `e` FROM `t` a "
                f"ORDER BY {expression}) d;")
    return f"CREATE VIEW `{name}` AS SELECT a.`id` AS `id`, {expression} AS `e` FROM `t` a;"


# ---------------------------------------------------------------- nesting

# The operands an inner call takes at its first place besides its natural one, by the natural one's kind: what a
# piece hands on depends most on a CHAR(n)'s padding, a REAL's width, an unsigned integer's range and a decimal's
# scale.
NESTED_OPERANDS = {"s": ["ch", "cl"], "n": ["fr", "biu", "d2"], "i": ["biu", "fr", "d2", "ch"], "b": ["ch"]}
# The types a nested call is stored as, in turn (a generated column, a DEFAULT): every string and number type.
STORED_TYPES = ["varchar(255)", "char(20)", "text", "tinyint", "int", "bigint", "bigint unsigned", "decimal(40,10)",
                "decimal(10,2)", "double", "float(10)"]


def row_wise(entry):
    """A call computed row by row, which MySQL may store: no aggregate, window, subquery or query piece."""
    return entry.shape == "select" and all(word not in entry.form for word in (" OVER ", "SELECT", "a.`id`"))


class Nested:
    """An inner entry's call given as an outer entry's argument."""

    def __init__(self, entry, arguments):
        self.entry, self.arguments = entry, list(arguments)

    def node(self, alias):
        return Node(self.entry.form, [leaf(argument, alias) for argument in self.arguments], "s")

    def reads_columns(self):
        return any(reads_column(argument) for argument in self.arguments)

    def literal(self):
        """The call with a literal of each column's kind, as a DEFAULT takes it."""
        return Nested(self.entry, [as_literal(argument) for argument in self.arguments])

    def __str__(self):
        return f"{self.entry.name}({', '.join(str(argument) for argument in self.arguments)})"

    def __eq__(self, other):
        return isinstance(other, Nested) and str(self) == str(other)

    def __hash__(self):
        return hash(str(self))


def reads_column(argument):
    if isinstance(argument, Tree):
        return argument.reads_columns(KIND_OF_COLUMN)
    return argument.reads_columns() if isinstance(argument, Nested) else argument in KIND_OF_COLUMN


def as_literal(argument):
    if isinstance(argument, Nested):
        return argument.literal()
    if isinstance(argument, Tree):
        return argument.literal(as_literal)
    return LITERAL_FOR_KIND[KIND_OF_COLUMN[argument]] if argument in KIND_OF_COLUMN else argument


def kind_of_argument(argument):
    if argument in KIND_OF_COLUMN:
        return KIND_OF_COLUMN[argument]
    return (LITERALS.get(argument) or HELPERS.get(argument) or (argument, "s"))[1]


def inner_calls(entries):
    """Each row-wise entry as a call to nest: with its natural arguments, and with its first place given each of
    NESTED_OPERANDS of the natural argument's kind."""
    for entry in entries:
        if not row_wise(entry) or not entry.natural or entry.name in ("a literal",):
            continue
        yield Nested(entry, entry.natural)
        for operand in NESTED_OPERANDS.get(kind_of_argument(entry.natural[0]), []):
            if operand != entry.natural[0]:
                yield Nested(entry, [operand] + list(entry.natural[1:]))


def nested_entries(outers, inners):
    """Each outer entry with every inner call in each of its places in turn, two levels deep: the inner call's
    result is what the outer piece reads, as PostgreSQL hands it on."""
    nested = list(inner_calls(inners))
    for outer in outers:
        if not outer.natural or outer.shape not in ("select", "aggregate"):
            continue
        yield Entry(f"{outer.name} of a call", outer.owner, outer.form, outer.natural, outer.shape, outer.stored,
                    outer.truth, alternatives=[nested] * len(outer.natural), aliases=outer.aliases)


# The name a tree's counts go under, by the kind of its top piece.
TREE_KINDS = {"s": "a tree of text", "u": "a tree of unsigned numbers", "n": "a tree of numbers",
              "d": "a tree of dates and times", "b": "a tree of truth values"}


def tree_entries(count, seed):
    """`count` random trees three pieces deep (scripts/mysql_random_trees.py), each an entry of one call stored
    as the target it was grown with."""
    for tree, target in random_trees(count, seed):
        yield Entry(TREE_KINDS[tree.kind], "trees", "{}", [tree], stored=target, truth=tree.kind == "b",
                    alternatives=[[tree]])


class Sweep:
    """The statements of one entry's call, each a probe; its entry and call kept beside it."""

    def __init__(self, table):
        self.table = table
        self.probes = []  # (entry, arguments, probe)

    def view(self, entry, arguments, name):
        children = [leaf(argument, alias) for argument, alias in zip(arguments, entry.aliases)]
        probe = Probe("view", name, ["t"], None)
        probe.expression = Node(entry.form, children, "s")
        probe.extra = {"shape": entry.shape}
        probe.build = lambda p: view_text(entry, p.name, p.expression.render())
        self.probes.append((entry, arguments, probe))

    def stored(self, entry, arguments, kind, name, stored_type=None):
        """The call as a CHECK or a stored generated column over the table's columns."""
        children = [leaf(argument, None) for argument in arguments]
        probe = Probe(kind, name, ["t"], None)
        probe.expression = Node(entry.form.replace("a.`id`", "`id`"), children, "s")
        probe.extra = {"table": self.table, "type": stored_type or entry.stored, "storage": "STORED"}
        probe.build = stored_probe_statement
        self.probes.append((entry, arguments, probe))

    def default(self, entry, arguments, name, stored_type=None):
        literals = [as_literal(argument) for argument in arguments]
        probe = Probe("default", name, [], None)
        probe.expression = Node(entry.form, [leaf(argument, None) for argument in literals], "s")
        probe.extra = {"type": stored_type or entry.stored, "not_null": False}
        probe.build = lambda p: (f"CREATE TABLE `{p.name}` (`id` int NOT NULL, `c` {p.extra['type']} "
                                 f"DEFAULT ({p.expression.render()}), PRIMARY KEY (`id`));")
        self.probes.append((entry, arguments, probe))


def every_probe(entries, nested=False, every_type=False):
    """The statements of every entry's calls. A nested call is stored as each of STORED_TYPES in turn, or
    `every_type`, as every one of them, and then stands in no view: a view does not read the type it is stored
    as."""
    table = type_table()
    sweep = Sweep(table)
    number = 0
    for entry in entries:
        # MySQL stores no subquery and no window: those are views alone.
        stores = entry.shape == "select" and all(word not in entry.form for word in (" OVER ", "SELECT"))
        defaulted = set()
        for arguments in calls(entry):
            number += 1
            grown = entry.owner == "trees"
            stored_types = ([(f"_{at}", stored_type) for at, stored_type in enumerate(STORED_TYPES)]
                            if every_type and not grown
                            else [("", STORED_TYPES[number % len(STORED_TYPES)] if nested and not grown else None)])
            if not every_type or grown:
                sweep.view(entry, arguments, f"v{number}")
            reads = any(reads_column(argument) for argument in arguments)
            # A DEFAULT reads no column: a column's place takes a literal of its kind, once.
            literals = tuple(as_literal(argument) for argument in arguments)
            defaults = stores and entry.name not in ("a literal",) and literals not in defaulted
            defaulted.add(literals)
            for suffix, stored_type in stored_types:
                if stores and reads:
                    sweep.stored(entry, arguments, "generated", f"g{number}{suffix}", stored_type)
                    if entry.truth and (not every_type or grown):
                        sweep.stored(entry, arguments, "check", f"c{number}")
                if defaults:
                    sweep.default(entry, arguments, f"d{number}{suffix}", stored_type)
    return table, sweep.probes


def batches(table, rows, probes, size):
    for start in range(0, len(probes), size):
        chunk = probes[start:start + size]
        yield chunk, Case(start // size, [table], {"t": rows}, [probe for _, _, probe in chunk])


# ---------------------------------------------------------------- the run

class SweepRunner(Runner):
    """The fuzzer's runner, judging each statement on its own: a view reads the columns it names alone, where
    the table of every type has a column of each type (a FLOAT's or a CHAR(n)'s reasons would stand for
    every view)."""

    def __init__(self, maria, pg, binary):
        super().__init__(maria, pg, binary, carry_stored_differences=False)

    def columns_read(self, case, probe):
        named = set(re.findall(r"`([^`]+)`", probe.statement()))
        return [c for c in super().columns_read(case, probe) if c.name in named]

    def view_reason(self, case, probe, name, maria_rows, pg_rows):
        if re.search(r"CUME_DIST|PERCENT_RANK", probe.statement()):
            shown = [tuple(ten_places(value) for value in row) for row in pg_rows]
            if same_rows(maria_rows, shown):
                return MARIADB_TEN_PLACES
            # Asked again under binary collations, MariaDB's rows are compared with PostgreSQL's as it shows them.
            pg_rows = shown
        if re.search(r"\b(ANY|ALL|IN) \(SELECT", probe.statement()) and unknown_answered(maria_rows, pg_rows):
            return MARIADB_OUT_OF_RANGE
        if self.same_doubles(name, maria_rows, pg_rows):
            return MARIADB_TIED_DOUBLE
        if shown_to_fewer_places(maria_rows, pg_rows):
            full = self.with_full_doubles(name, probe.statement(), " FROM `t` a JOIN `t` b")
            if full is not None:
                again = f"{probe.name}_full"
                statement = re.sub(r"^CREATE VIEW `\w+`", f"CREATE VIEW `{again}`", full)
                rows = self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; {statement} "
                                             f"SELECT * FROM `{again}`; DROP VIEW IF EXISTS `{again}`;")
                if same_rows(rows, pg_rows):
                    return MARIADB_FIXED_PLACES
        reason = super().view_reason(case, probe, name, maria_rows, pg_rows)
        if reason is None and self.answers_directly(name, probe, pg_rows):
            return MARIADB_VIEW_TEXT
        return reason

    def refusal_reason(self, name, probe, row_id, message):
        """MariaDB writes a stored expression without parentheses it needs too (see view_reason): the row it
        refuses for a value it reads otherwise, the expression run on its own over the row reads with no warning."""
        if "Truncated incorrect" not in message:
            return None
        source = "" if probe.kind == "default" else f" FROM `t` WHERE `id` = {row_id}"
        rows = self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; "
                                     f"SELECT {probe.expression.render()}{source}; SHOW WARNINGS;")
        return MARIADB_STORED_TEXT if len(rows) == 1 else None

    def answers_directly(self, name, probe, pg_rows):
        """Whether MariaDB answers the view's query run on its own as PostgreSQL answers the view."""
        query = re.sub(r"^CREATE VIEW `\w+` AS ", "", probe.statement()).rstrip(";")
        return same_rows(self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; {query};"), pg_rows)

    def stored_reason(self, name, probe, maria_row, pg_row):
        """A generated column or DEFAULT of text stores the double as MariaDB shows it (see view_reason)."""
        if self.same_doubles(name, [maria_row[-1:]], [pg_row[-1:]]):
            return MARIADB_TIED_DOUBLE
        if not shown_to_fewer_places([maria_row[-1:]], [pg_row[-1:]]):
            return None
        source = f" FROM `{probe.name}`" if probe.kind == "generated" else ""
        full = self.with_full_doubles(name, probe.expression.render(), source)
        if full is None:
            return None
        where = f" WHERE `id` = {maria_row[0]}" if source else ""
        rows = self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; SELECT {full}{source}{where};")
        return MARIADB_FIXED_PLACES if same_rows(rows, [pg_row[-1:]]) else None

    def same_doubles(self, name, maria_rows, pg_rows):
        """Whether the rows pair up where they differ by texts MariaDB itself reads as one double."""
        differing = paired(maria_rows, pg_rows, lambda a, b: one_double(a, b))
        if not differing:
            return False
        items = ", ".join(f"CAST('{a}' AS DOUBLE) = CAST('{b}' AS DOUBLE)" for a, b in differing)
        rows = self.maria.rows(name, f"SELECT {items};")
        return len(rows) == 1 and all(value == "1" for value in rows[0])

    def with_full_doubles(self, name, text, source):
        """The text with each CEIL, FLOOR or ROUND call that MariaDB gives a DOUBLE (a table made of the calls
        over `source` says) added to 0e0, a double MariaDB shows every digit of; none where it gives none."""
        calls = whole_calls(text)
        if not calls:
            return None
        scratch = f"{name}_whole"
        items = ", ".join(f"{call} AS `w{at}`" for at, call in enumerate(calls))
        rows = self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; "
                                     f"CREATE TABLE `{scratch}` AS SELECT {items}{source} LIMIT 0; "
                                     f"SELECT COLUMN_NAME, DATA_TYPE FROM information_schema.COLUMNS WHERE "
                                     f"TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '{scratch}'; "
                                     f"DROP TABLE IF EXISTS `{scratch}`;")
        doubles = {calls[int(column[1:])] for column, kind in rows if kind in ("double", "float")}
        return with_full_doubles(text, doubles) if doubles else None

    def failure_reason(self, name, probe, message):
        """MariaDB wraps an integer result just past BIGINT's range round to the other end (0 - -2^63 is -2^63),
        where MySQL 8 and PostgreSQL refuse it: the same expression computed in DECIMAL shows the result out of
        range, and MariaDB's answer another number."""
        if "bigint out of range" not in message or probe.kind not in ("view", "generated"):
            return None
        expression = probe.expression.render()
        exact = re.sub(r"((?:a\.)?`\w+`)", r"CAST(\1 AS DECIMAL(65,0))", expression)
        source = "`t` a" if probe.kind == "view" else f"`{probe.name}`"
        rows = self.maria.rows(name, f"SET SESSION sql_mode='{SESSION_MODE}'; "
                                     f"SELECT {expression}, {exact} FROM {source};")
        for given, computed in rows:
            if (computed is not None and given is not None and given != computed
                    and not -2 ** 63 <= decimal.Decimal(computed) < 2 ** 63):
                return MARIADB_WRAPS
        return None


MARIADB_WRAPS = ("MariaDB's own: it wraps an integer result just past BIGINT's range round to the other end "
                 "(0 - -2^63 is -2^63), where MySQL 8 and PostgreSQL refuse it")


# MySQL 8 writes CUME_DIST() and PERCENT_RANK() with a double's every digit, as PostgreSQL does.
MARIADB_TEN_PLACES = "MariaDB's own: it shows CUME_DIST() and PERCENT_RANK() to ten decimal places"


# MySQL 8 and PostgreSQL answer NULL where no value matches and the subquery gives a NULL.
MARIADB_OUT_OF_RANGE = ("MariaDB's own: IN, = ANY and <> ALL of a value beyond the range of the subquery's column "
                        "type answer false or true where the subquery gives a NULL")


# MySQL 8 shows a quotient of doubles with every digit, as PostgreSQL does; MariaDB gives a double computed from
# a whole one (CEIL, FLOOR, ROUND) a fixed number of places, four more for a division, and shows it so.
MARIADB_FIXED_PLACES = ("MariaDB's own: it shows a double computed from a whole double (CEIL(x) / 3) to a fixed "
                        "number of places, where the same with the whole double added to 0e0 shows every digit")

WHOLE_DOUBLE = re.compile(r"\b(CEIL|CEILING|FLOOR|ROUND)\(", re.I)


def call_end(text, start):
    """The end of the call whose opening parenthesis is at `start`, past its closing one; none if unclosed."""
    depth, quote = 0, None
    for position in range(start, len(text)):
        char = text[position]
        if quote:
            quote = None if char == quote else quote
        elif char in "'`\"":
            quote = char
        elif char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
            if depth == 0:
                return position + 1
    return None


def whole_calls(text):
    """Each CEIL, FLOOR or ROUND call in the text, nested ones too, once."""
    found = []
    for call in WHOLE_DOUBLE.finditer(text):
        end = call_end(text, call.end() - 1)
        if end is not None and text[call.start():end] not in found:
            found.append(text[call.start():end])
    return found


def with_full_doubles(text, doubles):
    """The text with each call of `doubles` added to 0e0, those within them too."""
    out, at = [], 0
    for call in WHOLE_DOUBLE.finditer(text):
        end = call_end(text, call.end() - 1)
        if call.start() < at or end is None or text[call.start():end] not in doubles:
            continue
        out += [text[at:call.start()], "(", call.group(0), with_full_doubles(text[call.end():end - 1], doubles),
                ") + 0e0)"]
        at = end
    out.append(text[at:])
    return "".join(out)


# MySQL 8 writes a view's query with every operation in parentheses; MariaDB leaves out some it needs, and reads
# the view back otherwise: ((x LIKE 'ab%') NOT IN (7, -3)) becomes x LIKE ('ab%' NOT IN (7, -3)).
MARIADB_VIEW_TEXT = ("MariaDB's own: it writes the view's query without parentheses it needs (x LIKE 'ab%' NOT IN "
                     "(7, -3)) and reads it back otherwise, where the query run on its own answers as PostgreSQL")

MARIADB_STORED_TEXT = ("MariaDB's own: it writes a stored expression without parentheses it needs (x LIKE 'ab%' "
                       "NOT IN (7, -3)) and refuses a row for a value it then reads otherwise, where the expression "
                       "run on its own over the row reads with no warning")

# MariaDB writes a double halfway between two decimals of fewer digits with those (3.60288034446377e16), which
# read back as the same double by rounding half to even; PostgreSQL writes one that reads back without a tie
# (3.6028803444637696e+16).
MARIADB_TIED_DOUBLE = ("MariaDB's own: it writes a double with fewer digits that read back as it only by rounding "
                       "a tie to even (3.60288034446377e16 for 3.6028803444637696e+16), as MariaDB itself reads "
                       "both texts as one double")

NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?", re.I)


def one_double(maria, pg):
    return (maria is not None and pg is not None and bool(NUMBER.fullmatch(maria)) and bool(NUMBER.fullmatch(pg))
            and float(maria) == float(pg))


def paired(maria_rows, pg_rows, alike):
    """The pairs of values, MariaDB's and PostgreSQL's, that differ but are `alike`, where the rows pair up that
    way; none where they do not."""
    remaining, differing = list(pg_rows), []
    for row in maria_rows:
        at = next((at for at, other in enumerate(remaining) if len(row) == len(other) and all(
            same_value(a, b) or alike(a, b) for a, b in zip(row, other))), None)
        if at is None:
            return None
        differing += [(a, b) for a, b in zip(row, remaining[at]) if not same_value(a, b)]
        del remaining[at]
    return differing if not remaining else None


def shown_to_fewer_places(maria_rows, pg_rows):
    """Whether the rows pair up, where they differ a value of MariaDB's a decimal number that is PostgreSQL's
    rounded to as many places."""
    return paired(maria_rows, pg_rows, rounded_alike) is not None


def rounded_alike(maria, pg):
    if maria is None or pg is None or not re.fullmatch(r"-?\d+\.\d+", maria):
        return False
    try:
        half = decimal.Decimal(5).scaleb(-len(maria.split(".")[1]) - 1)
        return abs(decimal.Decimal(pg) - decimal.Decimal(maria)) <= half
    except (decimal.InvalidOperation, ValueError):
        return False


def unknown_answered(maria_rows, pg_rows):
    """Whether the rows, paired by their first value, differ only where PostgreSQL answers NULL and MariaDB 0
    or 1."""
    pg_by_id = {row[0]: row for row in pg_rows}
    if len(maria_rows) != len(pg_rows) or len(pg_by_id) != len(pg_rows):
        return False
    for row in maria_rows:
        other = pg_by_id.get(row[0])
        if other is None or len(other) != len(row):
            return False
        for left, right in zip(row, other):
            if not (same_value(left, right) or (right is None and left in ("0", "1"))):
                return False
    return True


def ten_places(value):
    if value is None or not re.fullmatch(r"-?\d+\.\d{11,}", value):
        return value
    return f"{float(value):.10f}"


def catalogued_names(binary, names_program):
    program = names_program or os.path.join(os.path.dirname(binary), "bench", "catalogue_function_names")
    if not os.path.exists(program):
        print(f"(no {program}: the catalogue's function names are not checked)")
        return []
    return subprocess.run([program], text=True, capture_output=True, check=True).stdout.split()


def minimal_case(case, index):
    """The case cut to the statement, the columns it reads and the rows that differ in them, before the
    fuzzer's shrinking goes on with what is left."""
    small = Case(case.number, [copy_table(case.tables[0])], {}, [case.probes[index - len(case.tables)]])
    used = set(re.findall(r"`([^`]+)`", small.probes[0].statement()))
    small.tables[0].columns = [c for c in small.tables[0].columns if c.name == "id" or c.name in used]
    names = [c.name for c in small.tables[0].columns[1:]]
    # Rows alike in what the statement reads are one row, unless it reads the id too.
    by_id = "`id`" in small.probes[0].expression.render()
    seen, rows = set(), []
    for row in case.rows["t"]:
        key = tuple(row.get(name) for name in names)
        if by_id or key not in seen:
            seen.add(key)
            rows.append({name: row[name] for name in ["id"] + names})
    small.rows = {"t": rows}
    if small.probes[0].kind in ("check", "generated"):
        small.probes[0].extra = dict(small.probes[0].extra, table=small.tables[0])
    return small


def copy_table(table):
    return Table(table.name, list(table.columns), dict(table.options))


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--entry", action="append", help="sweep only this entry (repeat for several)")
    parser.add_argument("--binary", default=default_binary(), help="the quelvo-lint binary")
    parser.add_argument("--names", help="the program that prints the catalogue's function names "
                                        "(default: bench/catalogue_function_names beside the binary)")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, help="shuffle the statements into batches by this seed")
    parser.add_argument("--batch", type=int, default=BATCH, help="statements per database")
    parser.add_argument("--no-shrink", action="store_true", help="print silent statements as written")
    parser.add_argument("--verbose", action="store_true", help="print every statement that is not agreed")
    parser.add_argument("--nest", action="store_true",
                        help="feed every row-wise entry's call into every place of the entries swept, two levels "
                             "deep, instead of sweeping each entry's argument types")
    parser.add_argument("--inner", action="append",
                        help="with --nest, nest only this entry's calls (repeat for several; default: every entry)")
    parser.add_argument("--every-type", action="store_true",
                        help="with --nest, store every call as every string and number type, in no view")
    parser.add_argument("--trees", type=int, default=0,
                        help="sweep this many random trees three pieces deep (grown by --seed), beside the nest "
                             "with --nest, else alone")
    args = parser.parse_args()

    names = catalogued_names(args.binary, args.names)
    templated = {entry.name for entry in ENTRIES}
    entries = [entry for entry in ENTRIES if not args.entry or entry.name in args.entry]
    if args.entry and not entries:
        sys.exit(f"no entry named {', '.join(args.entry)}; entries: " + ", ".join(sorted(templated)))
    if args.nest:
        inners = [entry for entry in ENTRIES if not args.inner or entry.name in args.inner]
        entries = list(nested_entries(entries, inners))
    if args.every_type and not args.nest:
        sys.exit("--every-type goes with --nest")
    if args.trees:
        grown = list(tree_entries(args.trees, args.seed or 0))
        entries = (entries if args.nest else []) + grown
    table, probes = every_probe(entries, nested=args.nest, every_type=args.every_type)
    rows = type_rows()
    if args.seed is not None:
        random.Random(args.seed).shuffle(probes)

    counts = collections.defaultdict(collections.Counter)
    intended = collections.Counter()
    unjudged = collections.Counter()
    table_verdicts = collections.Counter()
    silent = collections.OrderedDict()
    binary_dir = tempfile.mkdtemp(prefix="quelvo-sweep-")
    binary = shutil.copy2(args.binary, os.path.join(binary_dir, "quelvo-lint"))
    with cleaned(binary_dir), MariaDb() as maria, Server() as server:
        runner = SweepRunner(maria, Postgres(server), binary)
        with stopping(concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)) as pool:
            work = [(chunk, case, pool.submit(runner.run, case))
                    for chunk, case in batches(table, rows, probes, args.batch)]
            for chunk, case, future in work:
                verdicts = future.result()
                if verdicts[0].verdict != "agree":
                    table_verdicts[verdicts[0].verdict + ": " + verdicts[0].detail] += 1
                for offset, (entry, arguments, probe) in enumerate(chunk):
                    verdict = verdicts[offset + 1]
                    counts[entry.name][verdict.verdict] += 1
                    if verdict.verdict == "intended":
                        intended[(entry.name, verdict.reason)] += 1
                    elif verdict.verdict == "not judged":
                        unjudged[(entry.name, unjudged_class(verdict.detail))] += 1
                    elif verdict.verdict == "silent":
                        key = (entry.name, fault_class(cause(verdict.detail)))
                        silent.setdefault(key, []).append((case, offset + 1, verdict, arguments, entry))
                    if args.verbose and verdict.verdict not in ("agree", "silent"):
                        print(f"-- {verdict.verdict} [{entry.name}]: {verdict.statement}\n   {verdict.detail}"
                              + (f"\n   {verdict.reason}" if verdict.reason else ""))
            shrinks = {}
            if not args.no_shrink:
                for key, found in silent.items():
                    case, index, _, _, _ = found[0]
                    shrinks[key] = pool.submit(shrink_one, runner, case, index)
            for key, found in silent.items():
                case, index, verdict, arguments, entry = found[0]
                name, why = key
                kinds = ", ".join(sorted({c.probes[i - 1].kind for c, i, _, _, _ in found}))
                owner = entry.owner if "view" in kinds else "defaults"
                print(f"== silent [{owner}] {name} ({kinds}; {len(found)} statements; first with "
                      f"{', '.join(map(str, arguments)) or 'no arguments'}): {why}\n   {verdict.statement}\n"
                      f"   {verdict.detail}")
                others = sorted({", ".join(map(str, a)) for _, _, _, a, _ in found[1:]})
                if others:
                    print("   also with: " + "; ".join(others[:12]) + (" ..." if len(others) > 12 else ""))
                if key in shrinks:
                    small, small_index, again = shrinks[key].result()
                    print("   shrunk" + (f": {again.detail}" if again else "") + "\n"
                          + "\n".join("      " + line for line in
                                      reproduction(small, small_index, verdict).split("\n")))
    for verdict, count in table_verdicts.items():
        print(f"== the table of every type ({count} batches): {verdict}")
    for (name, reason), count in sorted(intended.items()):
        print(f"   intended ({count}) [{name}]: {reason}")
    for (name, reason), count in sorted(unjudged.items()):
        print(f"   not judged ({count}) [{name}]: {reason}")
    print("per entry: agree, finding, intended, silent, not judged")
    total = collections.Counter()
    for name in dict.fromkeys(entry.name for entry in entries):
        c = counts[name]
        total.update(c)
        print(f"   {name}: {c['agree']}, {c['finding']}, {c['intended']}, {c['silent']}, {c['not judged']}")
    for name in names:
        if name not in templated:
            print(f"not swept: {name}")
    print(f"statements {sum(total.values())}: agree {total['agree']}, finding {total['finding']}, intended "
          f"{total['intended']}, silent {total['silent']} in {len(silent)} classes, not judged "
          f"{total['not judged']}; entries {len(set(e.name for e in entries))}")
    sys.exit(1 if silent else 0)


def fault_class(why):
    """A cause without the types it names: a call or an operator PostgreSQL lacks for any of them is one
    fault."""
    why = re.sub(r"^(function [\w.]+)\(.*\)( does not exist)", r"\1(...)\2", why)
    why = re.sub(r"^operator does not exist: .+ ([^\w\s]+) .+$", r"operator does not exist: _ \1 _", why)
    why = re.sub(r"^operator does not exist: ([^\w\s]+) .+$", r"operator does not exist: \1 _", why)
    return re.sub(r"^(invalid input syntax for type [\w ]+): .*$", r"\1: _", why)


def unjudged_class(detail):
    detail = re.sub(r"expression .* cannot be used", "expression _ cannot be used", detail)
    return re.sub(r"'[^']*'|`[^`]*`|\d+", "_", detail)[:80]


def shrink_one(runner, case, index):
    small = minimal_case(case, index)
    again = runner.run(small).get(1)
    if again is None or again.verdict != "silent":
        small, index = case, index
    else:
        index = 1
    small, index = shrink(runner, small, index, budget=SHRINK_RUNS)
    return small, index, runner.run(small).get(index)


if __name__ == "__main__":
    main()
