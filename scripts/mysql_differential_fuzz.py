#!/usr/bin/env python3
"""Generates random MySQL schemas and statements over them, and asks the same rows
of each in MariaDB and of its translation in PostgreSQL 15.

  scripts/mysql_differential_fuzz.py [--seed N] [--cases N | --statements N]
                                     [--binary PATH] [--jobs N]

A case is a script of its own: one to three tables written as mysqldump writes
them or as people do (every MySQL column type, NULL and NOT NULL, defaults,
generated columns, CHECKs, keys), and statements over them: views (operators,
comparisons between any two types, functions of every family, CAST and
CONVERT, aggregates with GROUP BY and HAVING, joins, UNION, subqueries, window
functions), and tables that each hold one CHECK, DEFAULT or generated column
built of the same expressions. Both servers get the same rows; every statement
is then judged as the meaning check judges a file's:

  agree       both answer alike
  finding     they differ, and the translation said so at the statement
  intended    they differ as the README says the translation means to
              (the meaning check's list INTENDED)
  silent      they differ, or PostgreSQL refuses the translation, with no finding
  not judged  MariaDB refuses the statement, or one it depends on

Each silent statement is printed with a reproduction shrunk as far as it stays
silent: the expression cut down to the pieces that matter, the other statements,
columns and rows dropped. The last line sums the run up with its seed; the same
seed and count give the same cases. One MariaDB server and one PostgreSQL
cluster serve the whole run, each case in a database (a schema on PostgreSQL's
side) of its own, dropped after it. This is a measuring tool for developers:
CI never runs it.
"""

import argparse
import collections
import concurrent.futures
import contextlib
import copy
import json
import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from load_check import REPO  # noqa: E402
from load_check import Server, output_lines, set_aside_async, statement_spans  # noqa: E402
from mysql_meaning_check import (  # noqa: E402
    INTENDED, SESSION_MODE, UNRELATED_FINDINGS, Column, MariaDb, for_mariadb, intended_reason, mariadb_errors,
    now_like, postgres_errors, same_in_single_precision, same_rows, same_value, unescape_mariadb, untyped)

CASE_SECONDS = 60
STATEMENT_SECONDS = 10


def default_binary():
    for candidate in ("build/quelvo-lint", "build/src/quelvo-lint"):
        path = os.path.join(REPO, candidate)
        if os.path.exists(path):
            return path
    return os.path.join(REPO, "build", "quelvo-lint")


# ---------------------------------------------------------------- types and values

# (MySQL type, kind of its values, values to store). Kinds: i integer, n other number, b boolean, s text,
# x binary, d date, t date and time, m time, y year, j JSON.
def type_catalogue():
    texts = ["''", "'Abc'", "'abc'", "'déjà Vu'", "'O''Reilly'", "' pad '", "'10'", "'2.5'", "'-3'", "'x1'",
             "'2024-02-29'", "'a,b'", "'zz'"]
    dates = ["'2024-02-29'", "'1970-01-01'", "'1999-12-31'", "'2000-01-01'", "'2023-07-15'"]
    times = ["'10:00:56'", "'00:00:00'", "'23:59:59'", "'12:30:00'", "'01:02:03'"]
    stamps = ["'2024-02-29 10:00:56'", "'1999-12-31 23:59:59'", "'2000-01-01 00:00:00'", "'2023-07-15 12:30:45'",
              "'2024-02-29 10:00:56.25'"]
    ints = ["0", "1", "-1", "42", "7", "-100", "2147483647", "-2147483648", "100"]
    return [
        ("int", "i", ints), ("int(11)", "i", ints), ("integer", "i", ints),
        ("smallint", "i", ["0", "1", "-1", "42", "32767", "-32768", "7"]),
        ("smallint(6)", "i", ["0", "3", "-5", "300"]),
        ("tinyint", "i", ["0", "1", "-1", "42", "127", "-128"]),
        ("tinyint(4)", "i", ["0", "2", "-7", "99"]),
        ("mediumint", "i", ["0", "1", "-1", "8388607", "-8388608", "500"]),
        ("bigint", "i", ["0", "1", "-1", "42", "9223372036854775807", "-9223372036854775808", "10000000000"]),
        ("bigint(20)", "i", ["0", "5", "-9", "123456789012"]),
        ("int unsigned", "i", ["0", "1", "42", "4294967295", "3000000000"]),
        ("int(10) unsigned", "i", ["0", "1", "42", "65536"]),
        ("bigint unsigned", "i", ["0", "1", "42", "18446744073709551615", "9223372036854775808"]),
        ("smallint unsigned", "i", ["0", "1", "65535", "40000"]),
        ("tinyint unsigned", "i", ["0", "1", "255", "200"]),
        ("tinyint(1)", "b", ["0", "1"]),
        ("bool", "b", ["0", "1"]),
        ("decimal(10,2)", "n", ["0", "12.75", "-12.75", "0.5", "99999999.99", "1.01", "3"]),
        ("decimal(5,0)", "n", ["0", "12", "-99999", "99999", "7"]),
        ("numeric(12,4)", "n", ["0", "1.2345", "-0.0001", "12345678.9999", "2.5"]),
        ("decimal(20,6)", "n", ["0", "123456789.123456", "-1.5", "0.000001"]),
        ("decimal", "n", ["0", "12", "-7", "9999999999"]),
        ("float", "n", ["0", "1.5", "-2.25", "12.75", "0.5", "1024"]),
        ("double", "n", ["0", "1.5", "-2.25", "0.1", "1e10", "3.14159"]),
        ("real", "n", ["0", "1.5", "-2.25", "0.1", "2.5e-3"]),
        ("double precision", "n", ["0", "1.5", "-8", "0.25"]),
        ("char(1)", "s", ["''", "'a'", "'B'", "'z'", "'1'"]),
        ("char(10)", "s", texts[:10]),
        ("varchar(5)", "s", ["''", "'Abc'", "'abc'", "'10'", "'x1'", "'a,b'"]),
        ("varchar(64)", "s", texts), ("varchar(255)", "s", texts),
        ("tinytext", "s", texts), ("text", "s", texts), ("mediumtext", "s", texts), ("longtext", "s", texts),
        ("binary(4)", "x", ["'abc'", "'abcd'", "''"]),
        ("varbinary(16)", "x", ["'abc'", "''", "'Abc'", "'10'"]),
        ("blob", "x", ["'abc'", "''", "'Zz'"]), ("tinyblob", "x", ["'abc'", "'q'"]),
        ("mediumblob", "x", ["'abc'", "''"]), ("longblob", "x", ["'abc'", "'xyz'"]),
        ("enum('a','b','c')", "s", ["'a'", "'b'", "'c'"]),
        ("enum('small','Medium','LARGE')", "s", ["'small'", "'Medium'", "'LARGE'"]),
        ("set('x','y','z')", "s", ["''", "'x'", "'y'", "'x,y'", "'x,z'"]),
        ("date", "d", dates),
        ("datetime", "t", stamps), ("datetime(3)", "t", stamps), ("datetime(6)", "t", stamps),
        ("timestamp", "t", stamps[:4]), ("timestamp(3)", "t", stamps[:4]),
        ("time", "m", times + ["'-01:00:00'", "'100:00:00'"]), ("time(2)", "m", times),
        ("year", "y", ["2024", "1901", "2155", "2000", "1999"]), ("year(4)", "y", ["2024", "1970"]),
        ("json", "j", ["'{\"a\": 1}'", "'[1, 2]'", "'{\"a\": \"x\", \"b\": [true, null]}'", "'3'", "'\"s\"'"]),
    ]


TYPES = type_catalogue()


def literal(rng, kind):
    """A literal MySQL reads as a value of the kind, as SQL text."""
    pools = {
        "i": ["0", "1", "2", "-1", "3", "10", "42", "100", "-7"],
        "n": ["0.5", "1.5", "2.25", "-3.75", "10.0", "0.1", "1e3", "12.345"],
        "b": ["TRUE", "FALSE"],
        "s": ["'a'", "'Abc'", "'abc'", "''", "'10'", "'2.5'", "'x'", "'%b%'", "'a_c'", "'2024-02-29'",
              "'12:30:00'", "'x,y'"],
        "x": ["'abc'", "X'4142'", "_binary'ab'"],
        "d": ["'2024-02-29'", "'2000-01-01'", "DATE '1999-12-31'"],
        "t": ["'2024-02-29 10:00:56'", "TIMESTAMP '2000-01-01 00:00:00'", "'1999-12-31 23:59:59'"],
        "m": ["'10:00:00'", "TIME '12:30:00'", "'01:02:03'"],
        "y": ["2024", "1999"],
        "j": ["'{\"a\": 1}'", "'[1, 2, 3]'"],
    }
    return rng.choice(pools[kind])


# ---------------------------------------------------------------- expressions

class Node:
    """An expression: `form` with one {} a child, in order."""

    def __init__(self, form, children=(), kind="s"):
        self.form, self.children, self.kind = form, list(children), kind

    def render(self):
        if not self.children:
            return self.form
        return self.form.format(*(child.render() for child in self.children))

    def columns(self):
        """The names of the columns it reads, as `name`."""
        return {f"`{name}`" for name in re.findall(r"`([^`]+)`", self.render())}

    def nodes(self):
        yield self
        for child in self.children:
            yield from child.nodes()

    def size(self):
        return 1 + sum(child.size() for child in self.children)


NUMERIC = "inb"
ANY = "inbsxdtmyj"

# (form, argument kinds, result kind). An argument kind is a string of the kinds it takes.
FUNCTIONS = [
    # arithmetic and bits
    ("({} + {})", [NUMERIC, NUMERIC], "n"), ("({} - {})", [NUMERIC, NUMERIC], "n"),
    ("({} * {})", [NUMERIC, NUMERIC], "n"), ("({} / {})", [NUMERIC, NUMERIC], "n"),
    ("({} DIV {})", [NUMERIC, NUMERIC], "i"), ("({} % {})", [NUMERIC, NUMERIC], "n"),
    ("MOD({}, {})", [NUMERIC, NUMERIC], "n"), ("(- {})", [NUMERIC], "n"),
    ("({} & {})", ["ib", "ib"], "i"), ("({} | {})", ["ib", "ib"], "i"), ("({} ^ {})", ["ib", "ib"], "i"),
    ("({} << 2)", ["ib"], "i"), ("({} >> 1)", ["ib"], "i"), ("(~{})", ["ib"], "i"),
    ("({} + {})", ["s", NUMERIC], "n"), ("({} * {})", ["sd", "i"], "n"),
    # comparisons between any two kinds
    ("({} = {})", [ANY, ANY], "b"), ("({} <> {})", [ANY, ANY], "b"), ("({} < {})", [ANY, ANY], "b"),
    ("({} >= {})", [ANY, ANY], "b"), ("({} <=> {})", [ANY, ANY], "b"), ("({} != {})", [ANY, ANY], "b"),
    ("({} BETWEEN {} AND {})", [ANY, ANY, ANY], "b"), ("({} IN ({}, {}))", [ANY, ANY, ANY], "b"),
    ("({} NOT IN ({}, {}))", [ANY, ANY, ANY], "b"),
    ("({} IS NULL)", [ANY], "b"), ("({} IS NOT NULL)", [ANY], "b"), ("({} IS TRUE)", [NUMERIC], "b"),
    ("({} LIKE {})", ["s", "s"], "b"), ("({} NOT LIKE 'a%')", ["s"], "b"), ("({} LIKE '%1%')", [ANY], "b"),
    ("({} REGEXP '^[a-c]')", ["s"], "b"),
    # logic
    ("({} AND {})", ["b", "b"], "b"), ("({} OR {})", ["b", "b"], "b"), ("(NOT {})", ["b"], "b"),
    ("({} XOR {})", ["b", "b"], "b"), ("({} AND {})", [NUMERIC + "s", NUMERIC], "b"),
    ("({} && {})", ["b", "b"], "b"), ("({} || {})", ["b", "b"], "b"), ("(!{})", ["b"], "b"),
    # choice
    ("IF({}, {}, {})", ["b", ANY, ANY], "s"), ("IFNULL({}, {})", [ANY, ANY], "s"),
    ("COALESCE({}, {})", [ANY, ANY], "s"), ("NULLIF({}, {})", [ANY, ANY], "s"),
    ("CASE WHEN {} THEN {} ELSE {} END", ["b", ANY, ANY], "s"),
    ("CASE {} WHEN {} THEN 'one' ELSE 'other' END", [ANY, ANY], "s"),
    ("GREATEST({}, {})", [ANY, ANY], "s"), ("LEAST({}, {})", [ANY, ANY], "s"),
    # text
    ("CONCAT({}, {})", [ANY, ANY], "s"), ("CONCAT_WS('-', {}, {})", [ANY, ANY], "s"),
    ("LENGTH({})", ["sx"], "i"), ("CHAR_LENGTH({})", ["s"], "i"), ("UPPER({})", ["s"], "s"),
    ("LOWER({})", ["s"], "s"), ("SUBSTRING({}, 2)", ["s"], "s"), ("SUBSTRING({}, 1, 3)", ["s"], "s"),
    ("SUBSTR({}, {}, 2)", ["s", "i"], "s"), ("LEFT({}, 2)", ["s"], "s"), ("RIGHT({}, 2)", ["s"], "s"),
    ("TRIM({})", ["s"], "s"), ("LTRIM({})", ["s"], "s"), ("RTRIM({})", ["s"], "s"),
    ("REPLACE({}, 'a', 'b')", ["s"], "s"), ("LPAD({}, 5, '*')", ["s"], "s"), ("RPAD({}, 4, '.')", ["s"], "s"),
    ("REVERSE({})", ["s"], "s"), ("LOCATE('b', {})", ["s"], "i"), ("INSTR({}, 'a')", ["s"], "i"),
    ("REPEAT({}, 2)", ["s"], "s"), ("ASCII({})", ["s"], "i"), ("HEX({})", ["isx"], "s"),
    ("MD5({})", ["s"], "s"), ("STRCMP({}, {})", ["s", "s"], "i"), ("FIND_IN_SET('y', {})", ["s"], "i"),
    ("SUBSTRING_INDEX({}, ',', 1)", ["s"], "s"), ("FORMAT({}, 2)", [NUMERIC], "s"),
    # numbers
    ("ABS({})", [NUMERIC], "n"), ("ROUND({})", [NUMERIC], "n"), ("ROUND({}, 1)", [NUMERIC], "n"),
    ("FLOOR({})", [NUMERIC], "i"), ("CEIL({})", [NUMERIC], "i"), ("CEILING({})", [NUMERIC], "i"),
    ("TRUNCATE({}, 1)", [NUMERIC], "n"), ("SIGN({})", [NUMERIC], "i"), ("POW({}, 2)", [NUMERIC], "n"),
    ("POWER({}, 2)", [NUMERIC], "n"), ("SQRT({})", [NUMERIC], "n"), ("EXP({})", ["b"], "n"),
    ("LN({})", [NUMERIC], "n"), ("LOG10({})", [NUMERIC], "n"), ("PI()", [], "n"), ("CONV({}, 10, 16)", ["i"], "s"),
    # dates and times
    ("YEAR({})", ["dt"], "i"), ("MONTH({})", ["dt"], "i"), ("DAY({})", ["dt"], "i"),
    ("DAYOFMONTH({})", ["dt"], "i"), ("DAYOFWEEK({})", ["dt"], "i"), ("DAYOFYEAR({})", ["dt"], "i"),
    ("WEEKDAY({})", ["dt"], "i"), ("QUARTER({})", ["dt"], "i"), ("HOUR({})", ["tm"], "i"),
    ("MINUTE({})", ["tm"], "i"), ("SECOND({})", ["tm"], "i"), ("DATE({})", ["dts"], "d"),
    ("TIME({})", ["t"], "m"), ("LAST_DAY({})", ["dt"], "d"), ("DATE_FORMAT({}, '%Y-%m-%d %H:%i')", ["dt"], "s"),
    ("DATE_FORMAT({}, '%d/%m/%y %W %b')", ["dt"], "s"), ("DATE_ADD({}, INTERVAL 1 DAY)", ["dt"], "t"),
    ("DATE_SUB({}, INTERVAL 2 MONTH)", ["dt"], "t"), ("({} + INTERVAL 3 HOUR)", ["dt"], "t"),
    ("ADDDATE({}, 5)", ["d"], "d"), ("DATEDIFF({}, {})", ["dt", "dt"], "i"),
    ("TIMESTAMPDIFF(DAY, {}, {})", ["dt", "dt"], "i"), ("TIMESTAMPDIFF(SECOND, {}, {})", ["t", "t"], "i"),
    ("TO_DAYS({})", ["d"], "i"), ("UNIX_TIMESTAMP({})", ["t"], "i"), ("EXTRACT(YEAR FROM {})", ["dt"], "i"),
    ("EXTRACT(MINUTE FROM {})", ["tm"], "i"), ("TIME_TO_SEC({})", ["m"], "i"), ("SEC_TO_TIME({})", ["i"], "m"),
    ("MAKEDATE({}, 32)", ["y"], "d"), ("STR_TO_DATE({}, '%Y-%m-%d')", ["s"], "d"),
    ("MONTHNAME({})", ["d"], "s"), ("DAYNAME({})", ["d"], "s"),
    # JSON
    ("JSON_EXTRACT({}, '$.a')", ["j"], "j"), ("JSON_UNQUOTE(JSON_EXTRACT({}, '$.a'))", ["j"], "s"), ("JSON_LENGTH({})", ["j"], "i"),
    ("JSON_TYPE({})", ["j"], "s"), ("JSON_VALID({})", ["sj"], "b"), ("JSON_ARRAY({}, {})", [ANY, ANY], "j"),
    ("JSON_OBJECT('k', {})", [ANY], "j"), ("JSON_CONTAINS({}, '1')", ["j"], "b"),
    # casts
    ("CAST({} AS SIGNED)", [ANY], "i"), ("CAST({} AS UNSIGNED)", [ANY], "i"), ("CAST({} AS CHAR)", [ANY], "s"),
    ("CAST({} AS CHAR(3))", [ANY], "s"), ("CAST({} AS DECIMAL(10,2))", [ANY], "n"),
    ("CAST({} AS DECIMAL)", [ANY], "n"), ("CAST({} AS DATE)", ["dts"], "d"),
    ("CAST({} AS DATETIME)", ["dts"], "t"), ("CAST({} AS TIME)", ["tms"], "m"),
    ("CAST({} AS DOUBLE)", [ANY], "n"), ("CAST({} AS BINARY)", ["sx"], "x"),
    ("CONVERT({}, CHAR)", [ANY], "s"), ("CONVERT({}, SIGNED)", [ANY], "i"),
    ("CONVERT({}, DECIMAL(6,1))", [ANY], "n"), ("CONVERT({} USING utf8mb4)", ["s"], "s"),
    ("BINARY {}", ["s"], "x"),
]

AGGREGATES = [("COUNT({})", ANY, "i"), ("COUNT(*)", "", "i"), ("COUNT(DISTINCT {})", ANY, "i"),
              ("SUM({})", NUMERIC, "n"), ("AVG({})", NUMERIC, "n"), ("MIN({})", ANY, "s"), ("MAX({})", ANY, "s"),
              ("GROUP_CONCAT({} ORDER BY {id})", ANY, "s"), ("BIT_OR({})", "ib", "i"),
              ("STDDEV_POP({})", NUMERIC, "n")]


class Table:
    def __init__(self, name, columns, options):
        self.name, self.columns, self.options = name, columns, options  # columns: [ColumnSpec]


class ColumnSpec:
    def __init__(self, name, mysql_type, kind, values, nullable, default=None, generated=None, check=None):
        self.name, self.mysql_type, self.kind, self.values = name, mysql_type, kind, values
        self.nullable, self.default, self.generated, self.check = nullable, default, generated, check

    def definition(self, with_extras=True):
        parts = [f"`{self.name}`", self.mysql_type]
        if with_extras and self.generated:
            parts.append(f"GENERATED ALWAYS AS ({self.generated.render()}) {self.generated_storage}")
        if not self.nullable:
            parts.append("NOT NULL")
        elif with_extras and not self.generated and self.default is None and random.random() < 0:
            parts.append("NULL")
        if with_extras and self.default is not None and not self.generated:
            parts.append(f"DEFAULT {self.default}")
        if with_extras and self.check is not None:
            parts.append(f"CHECK ({self.check.render()})")
        return " ".join(parts)

    def meaning_column(self):
        base = self.mysql_type.split("(")[0].split()[0].lower()
        base = {"integer": "int", "bool": "tinyint", "real": "double"}.get(base, base)
        column_type = self.mysql_type.lower()
        if self.mysql_type.lower() == "bool":
            column_type = "tinyint(1)"
        numbers = re.findall(r"\d+", self.mysql_type) if base in ("decimal", "numeric", "char", "varchar",
                                                                   "binary", "varbinary") else []
        precision = numbers[0] if numbers and base in ("decimal", "numeric") else (10 if base == "decimal" else None)
        scale = numbers[1] if len(numbers) > 1 else 0
        length = numbers[0] if numbers and base in ("char", "varchar", "binary", "varbinary") else None
        return Column(self.name, base, column_type, "YES" if self.nullable else "NO",
                      "stored generated" if self.generated else "", precision, scale, length)


class Probe:
    """A statement under test: a view, or a table that holds one CHECK, DEFAULT or generated column."""

    def __init__(self, kind, name, tables, build):
        # `build(expr)` renders the statement; `tables` the base tables it reads.
        self.kind, self.name, self.tables, self.build = kind, name, tables, build
        self.expression = None
        self.extra = {}

    def statement(self):
        return self.build(self)

    def expression_kind(self):
        return self.expression.kind if self.expression is not None and len(self.expression.kind) == 1 else "s"

    def expression_columns(self):
        """The names of the columns the statement reads."""
        return set(re.findall(r"`([^`]+)`", self.statement())) - {self.name}


class Case:
    def __init__(self, number, tables, rows, probes):
        self.number, self.tables, self.rows, self.probes = number, tables, rows, probes

    def script(self):
        lines = [f"CREATE TABLE `{t.name}` ({', '.join(c.definition() for c in t.columns)}"
                 f"{''.join(', ' + key for key in t.options['keys'])}){t.options['tail']};" for t in self.tables]
        return lines + [probe.statement() for probe in self.probes]


# ---------------------------------------------------------------- generating a case

class Generator:
    def __init__(self, rng):
        self.rng = rng

    def column_name(self, used):
        words = ["name", "code", "amount", "price", "qty", "flag", "created_at", "note", "status", "level", "ratio",
                 "data", "tag", "born", "starts", "year_of", "payload", "kind", "score", "total", "label", "user_id"]
        while True:
            name = self.rng.choice(words)
            if self.rng.random() < 0.1:
                name = name.capitalize()
            if self.rng.random() < 0.3 or name.lower() in used:
                name = f"{name}{self.rng.randint(1, 99)}"
            if name.lower() not in used and name.lower() != "id":
                used.add(name.lower())
                return name

    def table(self, name):
        rng = self.rng
        id_type = rng.choice(["int NOT NULL AUTO_INCREMENT", "int(11) NOT NULL AUTO_INCREMENT", "int NOT NULL",
                              "bigint unsigned NOT NULL AUTO_INCREMENT", "bigint NOT NULL", "int unsigned NOT NULL"])
        id_column = ColumnSpec("id", id_type.split(" NOT NULL")[0], "i", [], False)
        id_column.auto = "AUTO_INCREMENT" in id_type
        columns, used = [id_column], set()
        for _ in range(rng.randint(2, 7)):
            mysql_type, kind, values = rng.choice(TYPES)
            nullable = rng.random() < 0.6
            column = ColumnSpec(self.column_name(used), mysql_type, kind, values, nullable)
            if rng.random() < 0.3:
                column.default = rng.choice(values + (["NULL"] if nullable else []))
                if kind == "t" and rng.random() < 0.3:
                    column.default = "CURRENT_TIMESTAMP" + ("(3)" if "(3)" in mysql_type else
                                                             "(6)" if "(6)" in mysql_type else "")
            columns.append(column)
        # A generated column and a CHECK over the others now and then, as people write them.
        # (A virtual one PostgreSQL 15 has no form of: the probes try those.)
        if rng.random() < 0.15:
            gen_type, gen_kind, _ = rng.choice([t for t in TYPES if t[1] in "insd"])
            column = ColumnSpec(self.column_name(used), gen_type, gen_kind, [], True)
            # Shallow: a table neither server creates leaves every statement that reads it unjudged.
            column.generated = self.expression(gen_kind, columns[1:], depth=1)
            column.generated_storage = "STORED"
            columns.append(column)
        keys = ["PRIMARY KEY (`id`)"]
        plain = [c for c in columns[1:] if not c.generated and c.kind in "insdtmy" and "text" not in c.mysql_type]
        if plain and rng.random() < 0.4:
            keys.append(f"KEY `{name}_{plain[0].name.lower()}` (`{plain[0].name}`)")
        if rng.random() < 0.15:
            check_columns = [c for c in columns[1:] if not c.generated]
            if check_columns:
                keys.append(f"CONSTRAINT `{name}_chk` CHECK ({self.expression('b', check_columns, depth=1).render()})")
        engine = rng.choice(["InnoDB"] * 6 + ["MyISAM", "MEMORY"])
        if engine == "MEMORY" and any(c.generated for c in columns):
            engine = "InnoDB"
        if engine == "MEMORY" and any(c.kind in "sxj" and ("text" in c.mysql_type or "blob" in c.mysql_type
                                                          or c.kind == "j") for c in columns):
            engine = "InnoDB"
        auto = " AUTO_INCREMENT=11" if id_column.auto and rng.random() < 0.3 else ""
        tail = rng.choice([f" ENGINE={engine}{auto} DEFAULT CHARSET=utf8mb4",
                           f" ENGINE={engine} DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci", "",
                           f" ENGINE={engine}{auto} DEFAULT CHARSET=latin1"])
        return Table(name, columns, {"keys": keys, "tail": tail})

    def leaf(self, kind, columns):
        rng = self.rng
        fitting = [c for c in columns if c.kind in kind]
        if fitting and rng.random() < 0.7:
            column = rng.choice(fitting)
            return Node(column.reference if hasattr(column, "reference") else f"`{column.name}`", (), column.kind)
        if rng.random() < 0.05:
            return Node("NULL", (), rng.choice(kind))
        chosen = rng.choice(kind)
        return Node(literal(rng, chosen), (), chosen)

    def expression(self, kind, columns, depth):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.25:
            return self.leaf(kind, columns)
        fitting = [f for f in FUNCTIONS if f[2] in kind or (kind == ANY)]
        if kind == "b":
            fitting += [f for f in FUNCTIONS if f[2] == "i"][:3]
        form, arguments, result = rng.choice(fitting or FUNCTIONS)
        children = [self.expression(argument, columns, depth - 1) for argument in arguments]
        return Node(form, children, result)

    def rows(self, table, count):
        rng = self.rng
        rows = []
        for number in range(1, count + 1):
            row = {"id": str(number)}
            for column in table.columns[1:]:
                if column.generated:
                    continue
                if column.nullable and rng.random() < 0.15:
                    row[column.name] = "NULL"
                else:
                    row[column.name] = rng.choice(column.values)
            rows.append(row)
        return rows

    def case(self, number):
        rng = self.rng
        tables = [self.table(f"t{index}") for index in range(1, rng.choice([1, 2, 2, 3]) + 1)]
        rows = {table.name: self.rows(table, rng.randint(3, 8)) for table in tables}
        probes = []
        for index in range(1, rng.randint(6, 12) + 1):
            views = [p for p in probes if p.kind == "view" and p.extra["shape"] in ("select", "over a view")]
            if views and rng.random() < 0.15:
                probes.append(self.view_over_view(f"v{index}", rng.choice(views)))
            else:
                probes.append(self.probe(index, tables))
        return Case(number, tables, rows, probes)

    def probe(self, index, tables):
        rng = self.rng
        kind = rng.choice(["view"] * 6 + ["check", "default", "generated"])
        table = rng.choice(tables)
        if kind == "view":
            return self.view(f"v{index}", tables)
        if kind == "default":
            mysql_type, value_kind, _ = rng.choice(TYPES)
            probe = Probe("default", f"d{index}", [], lambda p: (
                f"CREATE TABLE `{p.name}` (`id` int NOT NULL, `c` {p.extra['type']}"
                f"{' NOT NULL' if p.extra['not_null'] else ''} DEFAULT ({p.expression.render()}), "
                "PRIMARY KEY (`id`));"))
            probe.expression = self.expression(value_kind if rng.random() < 0.7 else ANY, [], depth=2)
            probe.extra = {"type": mysql_type, "not_null": rng.random() < 0.3}
            return probe
        columns = [c for c in table.columns[1:] if not c.generated]
        probe = Probe(kind, f"{kind[0]}{index}", [table.name], stored_probe_statement)
        probe.extra = {"table": table}
        if kind == "check":
            probe.expression = self.expression("b", columns, depth=3)
        else:
            mysql_type, value_kind, _ = rng.choice(TYPES)
            probe.extra.update({"type": mysql_type, "storage": rng.choice(["VIRTUAL", "STORED"])})
            probe.expression = self.expression(value_kind if rng.random() < 0.6 else ANY, columns, depth=3)
        return probe

    def view_over_view(self, name, inner):
        """A view that reads an earlier view's id and e."""
        rng = self.rng
        columns = [ColumnSpec("id", "int", "i", [], False), ColumnSpec("e", "", inner.expression_kind(), [], True)]
        for column in columns:
            column.reference = f"a.`{column.name}`"
        probe = Probe("view", name, [inner.name], None)
        probe.expression = self.expression(ANY, columns, depth=2)
        grouped = rng.random() < 0.3
        # A grouped one has no id for a view over it to read.
        probe.extra = {"shape": "grouped over a view" if grouped else "over a view"}
        probe.build = lambda p: (
            f"CREATE VIEW `{p.name}` AS SELECT {p.expression.render()} AS `g`, COUNT(*) AS `e` "
            f"FROM `{inner.name}` a GROUP BY {p.expression.render()};" if grouped else
            f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `id`, {p.expression.render()} AS `e` FROM `{inner.name}` a;")
        return probe

    def view(self, name, tables):
        rng = self.rng
        shape = rng.choice(["select", "select", "where", "group", "join", "union", "subquery", "window"])
        if shape in ("join", "union") and len(tables) < 2:
            shape = "select"
        first = rng.choice(tables)
        probe = Probe("view", name, [first.name], None)
        probe.extra = {"shape": shape}

        def qualified(table, alias):
            columns = []
            for column in table.columns:
                copy = ColumnSpec(column.name, column.mysql_type, column.kind, column.values, column.nullable)
                copy.reference = f"{alias}.`{column.name}`"
                columns.append(copy)
            return columns

        a_columns = qualified(first, "a")
        if shape in ("select", "where"):
            probe.expression = self.expression("b" if shape == "where" else ANY, a_columns, depth=3)
            probe.build = lambda p: (
                f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `id`, {p.expression.render()} AS `e` FROM `{first.name}` a;"
                if p.extra["shape"] == "select" else
                f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `id` FROM `{first.name}` a WHERE {p.expression.render()};")
        elif shape == "group":
            group = self.expression(ANY, a_columns, depth=1)
            aggregate, argument_kind, _ = rng.choice(AGGREGATES)
            argument = self.expression(argument_kind or ANY, a_columns, depth=2)
            having = rng.random() < 0.4
            probe.expression = Node("{}", [argument], "s")
            probe.extra.update({"group": group})

            def build(p):
                agg = aggregate.replace("{id}", "a.`id`").format(p.expression.render()) if "{}" in aggregate \
                    else aggregate
                text = (f"CREATE VIEW `{p.name}` AS SELECT {p.extra['group'].render()} AS `g`, {agg} AS `e` "
                        f"FROM `{first.name}` a GROUP BY {p.extra['group'].render()}")
                return text + (f" HAVING COUNT(*) > 1;" if having else ";")
            probe.build = build
        elif shape == "join":
            second = rng.choice([t for t in tables if t is not first])
            probe.tables.append(second.name)
            both = a_columns + qualified(second, "b")
            probe.expression = self.expression(ANY, both, depth=2)
            join_on = self.expression("b", both, depth=1)
            left = rng.choice(["JOIN", "LEFT JOIN"])
            probe.extra["on"] = join_on
            probe.build = lambda p: (
                f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `aid`, b.`id` AS `bid`, {p.expression.render()} AS `e` "
                f"FROM `{first.name}` a {left} `{second.name}` b ON {p.extra['on'].render()};")
        elif shape == "union":
            second = rng.choice([t for t in tables if t is not first])
            probe.tables.append(second.name)
            left_expression = self.expression(ANY, a_columns, depth=2)
            right_expression = self.expression(ANY, qualified(second, "b"), depth=2)
            probe.expression = Node("{} AS `e` FROM `%s` a UNION%s SELECT {}" % (
                first.name, rng.choice(["", " ALL"])), [left_expression, right_expression], "s")
            probe.build = lambda p: f"CREATE VIEW `{p.name}` AS SELECT {p.expression.render()} FROM `{second.name}` b;"
        elif shape == "subquery":
            second = rng.choice(tables)
            probe.tables.append(second.name)
            inner = self.expression(ANY, qualified(second, "b"), depth=2)
            form = rng.choice(["(SELECT MAX({}) FROM `%s` b)", "(SELECT COUNT(*) FROM `%s` b WHERE {})",
                               "EXISTS (SELECT 1 FROM `%s` b WHERE {})",
                               "(SELECT MIN({}) FROM `%s` b WHERE b.`id` > a.`id`)"]) % second.name
            outer = self.expression(ANY, a_columns, depth=1)
            probe.expression = Node("(" + form + ") AS `s`, {} ", [inner, outer], "s")
            probe.build = lambda p: f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `id`, {p.expression.render()}AS `e` FROM `{first.name}` a;"
        else:
            function = rng.choice(["ROW_NUMBER()", "RANK()", "DENSE_RANK()", "SUM({})", "COUNT({})", "MAX({})",
                                   "LAG({})", "LEAD({}, 1)", "FIRST_VALUE({})", "AVG({})"])
            argument = self.expression(ANY, a_columns, depth=2)
            partition = self.expression(ANY, a_columns, depth=1)
            over = rng.choice(["PARTITION BY {} ORDER BY a.`id`", "ORDER BY {}, a.`id`", "PARTITION BY {}"])
            # MariaDB asks an ORDER BY of every window function but the aggregates.
            if over == "PARTITION BY {}" and function not in ("SUM({})", "COUNT({})", "MAX({})", "AVG({})"):
                over = "PARTITION BY {} ORDER BY a.`id`"
            if "{}" in function:
                probe.expression = Node(function + " OVER (" + over + ")", [argument, partition], "s")
            else:
                probe.expression = Node(function + " OVER (" + over + ")", [partition], "s")
            probe.build = lambda p: (f"CREATE VIEW `{p.name}` AS SELECT a.`id` AS `id`, {p.expression.render()} AS `e` "
                                     f"FROM `{first.name}` a;")
        return probe


def stored_probe_statement(p):
    """A table that holds a CHECK or a generated column over the columns of `p.extra["table"]` it reads."""
    used = p.expression.columns()
    kept = [c for c in p.extra["table"].columns[1:] if not c.generated and f"`{c.name}`" in used]
    body = ", ".join(["`id` int NOT NULL"] + [c.definition(with_extras=False) for c in kept])
    if p.kind == "check":
        # The last column is the one whose stored values are compared: one the CHECK reads may differ for its
        # own type's reasons (CHAR(n)'s padding).
        return (f"CREATE TABLE `{p.name}` ({body}, `k` int DEFAULT 0, PRIMARY KEY (`id`), "
                f"CONSTRAINT `{p.name}_chk` CHECK ({p.expression.render()}));")
    return (f"CREATE TABLE `{p.name}` ({body}, `g` {p.extra['type']} GENERATED ALWAYS AS "
            f"({p.expression.render()}) {p.extra['storage']}, PRIMARY KEY (`id`));")


# ---------------------------------------------------------------- running a case

class Verdict:
    def __init__(self, statement, verdict, detail="", reason=None):
        self.statement, self.verdict, self.detail, self.reason = statement, verdict, detail, reason


class TranslationFailed(Exception):
    pass


def translate(binary, script):
    try:
        result = subprocess.run([binary, "--fix", "--format", "json", "--dialect", "mysql", "-"], input=script,
                                text=True, capture_output=True, timeout=CASE_SECONDS)
        report = json.loads(result.stdout)["files"][0]
    except subprocess.TimeoutExpired:
        raise TranslationFailed(f"no answer in {CASE_SECONDS} s")
    except (ValueError, KeyError, IndexError):
        raise TranslationFailed(f"exit code {result.returncode}: {result.stderr[-300:]}")
    return report["fixed_sql"] or "", report["diagnostics"]


def pg_literal(value):
    return untyped(value) if value != "NULL" else "NULL"


def pg_table_literal(value):
    # A value may carry PostgreSQL's own spelling, where its column's type is written otherwise there (a BIT(n)'s
    # bits as BYTEA or BOOLEAN).
    if hasattr(value, "pg"):
        return value.pg
    # A typed literal as MySQL writes it is a string for PostgreSQL's column to read.
    match = re.fullmatch(r"(?:DATE|TIME|TIMESTAMP) ('.*')", value)
    return match.group(1) if match else pg_literal(value)


class Side:
    """One server's part of a case: a script of lines, each tagged with what it is, and what came back."""

    def __init__(self):
        self.lines, self.tags = [], []

    def add(self, tag, text):
        self.lines.append(text)
        self.tags.append(tag)


def sides(name):
    """The scripts of a case's round trip to each server, in the case's database and with its time limits."""
    maria_side, pg_side = Side(), Side()
    maria_side.add(None, f"USE `{name}`;")
    maria_side.add(None, f"SET SESSION sql_mode='{SESSION_MODE}', SESSION max_statement_time={STATEMENT_SECONDS};")
    pg_side.add(None, f"SET search_path TO {name}; SET statement_timeout = '{STATEMENT_SECONDS}s';")
    return maria_side, pg_side


def sections(stdout):
    """A script's output, split at the marker lines it selects."""
    found, current = {}, None
    for line in output_lines(stdout):
        if line.startswith("@@"):
            current = line[2:]
            found[current] = []
        elif current is not None:
            found[current].append(line)
    return found


def parse_maria_rows(lines):
    return [tuple(unescape_mariadb(field) for field in line.split("\t")) for line in lines]


def parse_pg_rows(lines):
    return [tuple(None if field == "\\N" else field for field in line.split("\t")) for line in lines]


class Runner:
    def __init__(self, maria, pg, binary, carry_stored_differences=True):
        self.maria, self.pg, self.binary = maria, pg, binary
        # Whether a statement that reads a column whose stored values differ for a reason given is taken to
        # differ for that reason; the catalogue sweep judges each statement on its own.
        self.carry_stored_differences = carry_stored_differences
        self.lock = threading.Lock()
        self.serial = 0

    def fresh_name(self):
        with self.lock:
            self.serial += 1
            return f"qfuzz{self.serial}"

    def run(self, case):
        """Verdicts of every statement of the case, by statement index (tables first, then probes)."""
        name = self.fresh_name()
        try:
            return self._run(case, name)
        except subprocess.TimeoutExpired:
            return {index: Verdict(statement, "not judged", "timed out")
                    for index, statement in enumerate(case.script())}
        except TranslationFailed as failure:
            return {index: Verdict(statement, "silent", f"quelvo-lint failed: {failure}")
                    for index, statement in enumerate(case.script())}
        finally:
            self.maria.client(None, f"DROP DATABASE IF EXISTS `{name}`", timeout=CASE_SECONDS)
            self.pg.psql(self.pg.fuzz_database, "-c", f"DROP SCHEMA IF EXISTS {name} CASCADE", timeout=CASE_SECONDS)

    def _run(self, case, name):
        statements = case.script()
        script = "\n".join(statements) + "\n"
        translation, diagnostics = translate(self.binary, script)
        findings = collections.defaultdict(list)
        for diagnostic in diagnostics:
            findings[diagnostic["line"] - 1].append(diagnostic)

        # Loading: the script and its translation, each statement of the script on its own line.
        preamble = [f"CREATE DATABASE `{name}`;", f"USE `{name}`;",
                    f"SET SESSION sql_mode='{SESSION_MODE}', SESSION max_statement_time={STATEMENT_SECONDS};"]
        loaded = self.maria.client(None, "\n".join(preamble + statements) + "\n", timeout=CASE_SECONDS)
        maria_refused = {line - len(preamble) - 1: message for line, message in mariadb_errors(loaded.stderr).items()}
        pg_preamble = f"CREATE SCHEMA {name}; SET search_path TO {name}; SET statement_timeout = '{STATEMENT_SECONDS}s';\n"
        pg_loaded = self.pg.script(pg_preamble + set_aside_async(translation))
        # Each error of the translation, by the name of the relation its statement creates.
        pg_load_errors = {}
        spans = statement_spans(translation)
        for line, message in postgres_errors(pg_loaded.stderr).items():
            span = next((s for s in spans if s[0] <= line - 1 <= s[1]), None)
            created = re.match(r'CREATE (?:OR REPLACE )?(?:TABLE|VIEW) "?(\w+)', span[2]) if span else None
            if created:
                pg_load_errors.setdefault(created.group(1).lower(), message)
        pg_relations = {relation for (relation,) in self.pg.rows(
            f"SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            f"WHERE n.nspname = '{name}' AND c.relkind IN ('r', 'v')")}

        verdicts = {}
        names = [table.name for table in case.tables] + [probe.name for probe in case.probes]
        objects = list(case.tables) + list(case.probes)

        # The columns whose stored values differ for a reason already given: a statement that reads one
        # answers otherwise for that reason.
        said_to_differ = {}
        # Likewise the views whose answers differ for a reason given: a view over one answers otherwise too.
        views_said_to_differ = {}
        rank = {"intended": 1, "finding": 2, "silent": 3}

        def judge(index, column, detail, intended=None, about=None):
            """A difference at statement `index`: intended, with a finding, or silent; the worst one stands."""
            if not intended and index >= len(case.tables) and self.carry_stored_differences:
                reads = [said_to_differ[name] for name in objects[index].expression_columns()
                         if name in said_to_differ]
                reads += [views_said_to_differ[name] for name in objects[index].tables if name in views_said_to_differ]
                if reads:
                    intended = next((reason for kind, reason in reads if kind == "intended"), None)
                    if not intended:
                        about = ["*"]
            if intended:
                verdict = Verdict(statements[index], "intended", detail, intended)
            elif has_finding(findings[index], column, about) or about == ["*"]:
                verdict = Verdict(statements[index], "finding", detail)
            else:
                verdict = Verdict(statements[index], "silent", detail)
            if index not in verdicts or rank.get(verdicts[index].verdict, 0) < rank[verdict.verdict]:
                verdicts[index] = verdict
            return verdict

        broken_tables = set()
        for index, (object_name, thing) in enumerate(zip(names, objects)):
            if index in maria_refused:
                verdicts[index] = Verdict(statements[index], "not judged", "MariaDB: " + maria_refused[index][:160])
                broken_tables.add(object_name)
            elif any(table in broken_tables for table in getattr(thing, "tables", [])):
                verdicts[index] = Verdict(statements[index], "not judged", "reads a table a server did not create")
                broken_tables.add(object_name)
            elif object_name.lower() not in pg_relations:
                judge(index, None, "PostgreSQL did not create it: "
                      + pg_load_errors.get(object_name.lower(), "(no error at its statement)")[:200])
                broken_tables.add(object_name)

        # The rows: the DEFAULT row and the generated rows of every base table, each insert on its own line.
        maria_side, pg_side = sides(name)
        live = [(index, table) for index, table in enumerate(case.tables) if table.name not in broken_tables]
        for index, table in live:
            maria_side.add(("default", index), f"INSERT INTO `{table.name}` () VALUES ();")
            pg_side.add(("default", index), f"INSERT INTO {table.name} DEFAULT VALUES;")
            for side in (maria_side, pg_side):
                side.add(None, f"SELECT '@@default {index}';")
                side.add(None, f"SELECT * FROM {quoted(table.name, side is maria_side)};")
                side.add(None, f"DELETE FROM {quoted(table.name, side is maria_side)};")
            for row in case.rows[table.name]:
                columns = [c for c in table.columns if c.name in row]
                maria_side.add(("row", index, row["id"]), insert(table.name, columns, row, True))
                pg_side.add(("row", index, row["id"]), insert(table.name, columns, row, False))
        maria_errors, pg_errors, maria_sections, pg_sections = self.exchange(maria_side, pg_side)

        kept_rows = {}
        for index, table in live:
            meaning = {c.name: c.meaning_column() for c in table.columns}
            tag = ("default", index)
            maria_took, pg_took = tag not in maria_errors, tag not in pg_errors
            if maria_took != pg_took:
                judge(index, None, f"the DEFAULT row: MariaDB {took(maria_took)}, PostgreSQL {took(pg_took)}: "
                      + (pg_errors.get(tag) or maria_errors.get(tag) or "")[:200])
            elif maria_took:
                maria_row = parse_maria_rows(maria_sections.get(f"default {index}", []))
                pg_row = parse_pg_rows(pg_sections.get(f"default {index}", []))
                if maria_row and pg_row:
                    for column, left, right in zip(table.columns, maria_row[0], pg_row[0]):
                        if getattr(column, "auto", False) or (now_like(left) and now_like(right)):
                            continue
                        if not same_value(left, right):
                            judge(index, column.name, f"{table.name}.{column.name}: the DEFAULT value: "
                                  f"MariaDB {left!r}, PostgreSQL {right!r}",
                                  intended_reason(meaning[column.name], None, left, right))
            kept = []
            differing = [("row", index, row["id"]) for row in case.rows[table.name]
                         if (("row", index, row["id"]) in maria_errors) != (("row", index, row["id"]) in pg_errors)]
            binary_alike = self.rows_alike_under_binary_collations(
                statements[index], name, {tag: maria_side.lines[maria_side.tags.index(tag)] for tag in differing},
                {tag: tag not in pg_errors for tag in differing}) if differing and "CHECK (" in statements[index] \
                else set()
            for row in case.rows[table.name]:
                tag = ("row", index, row["id"])
                maria_took, pg_took = tag not in maria_errors, tag not in pg_errors
                if maria_took and pg_took:
                    kept.append(row)
                elif maria_took != pg_took:
                    varied = [c for c in table.columns if c.name in row and row[c.name] != "NULL"]
                    # A row varies every column at once: the error names the column it is about, which
                    # may be a generated one the row does not give.
                    message = pg_errors.get(tag) or maria_errors.get(tag) or ""
                    named = [c for c in table.columns if re.search(rf"""[`'"]{re.escape(c.name)}[`'"]""", message, re.I)] \
                        or [c for c in varied if f'"{row[c.name].strip(chr(39))}"' in message]
                    reasons = {intended_reason(meaning[c.name], row.get(c.name), maria_took, pg_took) for c in named}
                    reason = reasons.pop() if len(reasons) == 1 else None
                    if reason is None and tag in binary_alike:
                        reason = COLLATIONS
                    judge(index, None, f"row {row}: MariaDB {took(maria_took)}, PostgreSQL {took(pg_took)}: "
                          + (pg_errors.get(tag) or maria_errors.get(tag) or "")[:200], reason,
                          about=[c.name for c in varied])
            kept_rows[table.name] = kept

        # What each table stores, the rows both took, paired by id; then the probes.
        maria_side, pg_side = sides(name)
        for index, table in live:
            kept_ids = {row["id"] for row in kept_rows[table.name]}
            dropped = [row["id"] for row in case.rows[table.name] if row["id"] not in kept_ids]
            for side in (maria_side, pg_side):
                if dropped:
                    side.add(None, f"DELETE FROM {quoted(table.name, side is maria_side)} WHERE id IN "
                                   f"({', '.join(dropped)});")
                side.add(None, f"SELECT '@@stored {index}';")
                side.add(None, f"SELECT * FROM {quoted(table.name, side is maria_side)} ORDER BY id;")
        probe_base = len(case.tables)
        for offset, probe in enumerate(case.probes):
            index = probe_base + offset
            if index in verdicts:
                continue
            if probe.kind == "view":
                for side in (maria_side, pg_side):
                    side.add(None, f"SELECT '@@view {index}';")
                    side.add(("view", index), f"SELECT * FROM {quoted(probe.name, side is maria_side)};")
            elif probe.kind == "default":
                maria_side.add(("insert", index, "1"), f"INSERT INTO `{probe.name}` (`id`) VALUES (1);")
                pg_side.add(("insert", index, "1"), f"INSERT INTO {probe.name} (id) VALUES (1);")
                for side in (maria_side, pg_side):
                    side.add(None, f"SELECT '@@probe {index}';")
                    side.add(None, f"SELECT * FROM {quoted(probe.name, side is maria_side)} ORDER BY id;")
            else:
                table = probe.extra["table"]
                used = probe.expression.columns()
                columns = [table.columns[0]] + [c for c in table.columns[1:]
                                                if not c.generated and f"`{c.name}`" in used]
                for row in kept_rows.get(table.name, []):
                    maria_side.add(("insert", index, row["id"]), insert(probe.name, columns, row, True))
                    pg_side.add(("insert", index, row["id"]), insert(probe.name, columns, row, False))
                for side in (maria_side, pg_side):
                    side.add(None, f"SELECT '@@probe {index}';")
                    side.add(None, f"SELECT * FROM {quoted(probe.name, side is maria_side)} ORDER BY id;")
        maria_errors, pg_errors, maria_sections, pg_sections = self.exchange(maria_side, pg_side)

        for index, table in live:
            meaning = {c.name: c.meaning_column() for c in table.columns}
            maria_rows = parse_maria_rows(maria_sections.get(f"stored {index}", []))
            pg_rows = parse_pg_rows(pg_sections.get(f"stored {index}", []))
            for left_row, right_row in zip(maria_rows, pg_rows):
                for column, left, right in zip(table.columns, left_row, right_row):
                    if not same_value(left, right):
                        verdict = judge(index, column.name, f"{table.name}.{column.name} of row {left_row[0]}: "
                                        f"the value stored: MariaDB {left!r}, PostgreSQL {right!r}",
                                        intended_reason(meaning[column.name], None, left, right))
                        if verdict.verdict != "silent":
                            said_to_differ[column.name] = (verdict.verdict, verdict.reason)

        for offset, probe in enumerate(case.probes):
            index = probe_base + offset
            if index in verdicts:
                continue
            if probe.kind == "view":
                if ("view", index) in maria_errors:
                    verdicts[index] = Verdict(statements[index], "not judged",
                                              "MariaDB: " + maria_errors[("view", index)][:160])
                    continue
                if ("view", index) in pg_errors:
                    verdict = judge(index, None, "PostgreSQL fails: " + pg_errors[("view", index)][:200],
                                    self.failure_reason(name, probe, pg_errors[("view", index)]))
                    # A view over this one fails with it, for the reason given here.
                    if verdict.verdict != "silent":
                        views_said_to_differ[probe.name] = (verdict.verdict, verdict.reason)
                    continue
                maria_rows = parse_maria_rows(maria_sections.get(f"view {index}", []))
                pg_rows = parse_pg_rows(pg_sections.get(f"view {index}", []))
                if not same_rows(maria_rows, pg_rows):
                    detail = rows_detail(maria_rows, pg_rows)
                    reason = self.view_reason(case, probe, name, maria_rows, pg_rows)
                    verdict = judge(index, None, detail, reason)
                    if verdict.verdict != "silent":
                        views_said_to_differ[probe.name] = (verdict.verdict, verdict.reason)
                continue
            column = ColumnSpec("c", probe.extra.get("type", "int"), "s", [], True).meaning_column()
            inserts = sorted({t for t in maria_side.tags if t and t[0] == "insert" and t[1] == index})
            pg_took_rows = {tag: tag not in pg_errors for tag in inserts}
            differences = []
            for tag in inserts:
                maria_took, pg_took = tag not in maria_errors, pg_took_rows[tag]
                if maria_took != pg_took:
                    message = pg_errors.get(tag) or maria_errors.get(tag) or ""
                    # A generated column's type narrower than PostgreSQL's refuses a number it computes.
                    out_of_range = probe.kind == "generated" and "Out of range value" in message
                    reason = (intended_reason(column, None, maria_took, pg_took) if out_of_range
                              else self.failure_reason(name, probe, message) if maria_took
                              else self.refusal_reason(name, probe, tag[2], message))
                    differences.append((f"row {tag[2]}: MariaDB {took(maria_took)}, PostgreSQL {took(pg_took)}: "
                                        + message[:200], reason))
            maria_rows = parse_maria_rows(maria_sections.get(f"probe {index}", []))
            pg_rows = parse_pg_rows(pg_sections.get(f"probe {index}", []))
            pg_by_id = {row[0]: row for row in pg_rows}
            for left_row in maria_rows:
                right_row = pg_by_id.get(left_row[0])
                if right_row is None:
                    continue
                if not same_value(left_row[-1], right_row[-1]):
                    differences.append((f"row {left_row[0]}: MariaDB {left_row[-1]!r}, PostgreSQL {right_row[-1]!r}",
                                        intended_reason(column, None, left_row[-1], right_row[-1])
                                        or self.stored_reason(name, probe, left_row, right_row)))
            if any(reason is None for _, reason in differences) and probe.kind in ("check", "generated", "default") \
                    and self.agrees_under_binary_collations(probe, name, inserts, maria_side, pg_took_rows, pg_rows):
                differences = [(detail, reason or COLLATIONS) for detail, reason in differences]
            for detail, reason in differences:
                judge(index, None, detail, reason, about=[probe.name, "g", "c"])
        for index, statement in enumerate(statements):
            verdicts.setdefault(index, Verdict(statement, "agree"))
        return verdicts

    def exchange(self, maria_side, pg_side):
        """Runs each side's script: the errors of each by the tag of the line that raised it, and what each
        selected after each marker."""
        maria_out = self.maria.client(None, "\n".join(maria_side.lines) + "\n", timeout=CASE_SECONDS)
        pg_out = self.pg.script("\n".join(pg_side.lines) + "\n")
        maria_errors = {maria_side.tags[line - 1]: message
                        for line, message in mariadb_errors(maria_out.stderr).items() if line <= len(maria_side.tags)}
        pg_errors = {pg_side.tags[line - 1]: message
                     for line, message in postgres_errors(pg_out.stderr).items() if line <= len(pg_side.tags)}
        return maria_errors, pg_errors, sections(maria_out.stdout), sections(pg_out.stdout)

    def agrees_under_binary_collations(self, probe, name, inserts, maria_side, pg_took_rows, pg_rows):
        """Whether MariaDB, its table made again under binary collations, takes and stores the probe's rows as
        PostgreSQL does: its CHECK, DEFAULT or generated column then differs by MySQL's collations alone."""
        again = Side()
        again.add(None, f"USE `{name}`;")
        again.add(None, f"SET SESSION sql_mode='{SESSION_MODE}', SESSION max_statement_time={STATEMENT_SECONDS};")
        # The literals of a CHECK, DEFAULT or generated column take the collation of the session that made the table.
        again.add(None, "SET NAMES utf8mb4 COLLATE utf8mb4_nopad_bin;")
        again.add(None, f"DROP TABLE `{probe.name}`;")
        again.add(None, under_binary_collations(probe.statement()))
        for tag in inserts:
            again.add(tag, maria_side.lines[maria_side.tags.index(tag)])
        again.add(None, "SELECT '@@probe';")
        again.add(None, f"SELECT * FROM `{probe.name}` ORDER BY id;")
        out = self.maria.client(None, "\n".join(again.lines) + "\n", timeout=CASE_SECONDS)
        errors = {again.tags[line - 1]: message
                  for line, message in mariadb_errors(out.stderr).items() if line <= len(again.tags)}
        if any(tag is None for tag in errors):
            return False
        if any((tag not in errors) != pg_took for tag, pg_took in pg_took_rows.items()):
            return False
        pg_by_id = {row[0]: row for row in pg_rows}
        for left_row in parse_maria_rows(sections(out.stdout).get("probe", [])):
            right_row = pg_by_id.get(left_row[0])
            if right_row is not None and not same_value(left_row[-1], right_row[-1]):
                return False
        return True

    def rows_alike_under_binary_collations(self, statement, name, inserts, pg_took):
        """The rows (by tag) that MariaDB, the table made again apart under binary collations, takes or refuses as
        PostgreSQL does: its CHECK then differs by MySQL's collations alone."""
        scratch = f"{name}_bin"
        again = Side()
        again.add(None, f"CREATE DATABASE `{scratch}`;")
        again.add(None, f"USE `{scratch}`;")
        again.add(None, f"SET SESSION sql_mode='{SESSION_MODE}', SESSION max_statement_time={STATEMENT_SECONDS};")
        # The literals of a CHECK take the collation of the session that made the table.
        again.add(None, "SET NAMES utf8mb4 COLLATE utf8mb4_nopad_bin;")
        again.add(None, under_binary_collations(statement))
        for tag, line in inserts.items():
            again.add(tag, line)
        again.add(None, f"DROP DATABASE `{scratch}`;")
        out = self.maria.client(None, "\n".join(again.lines) + "\n", timeout=CASE_SECONDS)
        errors = {again.tags[line - 1]: message
                  for line, message in mariadb_errors(out.stderr).items() if line <= len(again.tags)}
        if any(tag is None for tag in errors):
            return set()
        return {tag for tag in inserts if (tag not in errors) == pg_took[tag]}

    def columns_read(self, case, probe):
        """The columns a view may read: every column of the tables it reads."""
        return [c for t in case.tables if t.name in probe.tables for c in t.columns]

    def failure_reason(self, name, probe, message):
        """An intended reason for a statement PostgreSQL fails, with `message`, where MariaDB answers: none
        here."""
        return None

    def refusal_reason(self, name, probe, row_id, message):
        """An intended reason for a row of a CHECK's, DEFAULT's or generated column's table that MariaDB refuses,
        with `message`, where PostgreSQL takes it: none here."""
        return None

    def stored_reason(self, name, probe, maria_row, pg_row):
        """An intended reason for a value a CHECK's, DEFAULT's or generated column's table stores otherwise than
        PostgreSQL (the rows by id, the value last): none here."""
        return None

    def view_reason(self, case, probe, name, maria_rows, pg_rows):
        """An intended reason for a view that differs: collations, CHAR(n)'s padding, or FLOAT's precision."""
        read = self.columns_read(case, probe)
        if same_rows(without_trailing_spaces(maria_rows), without_trailing_spaces(pg_rows)) and any(
                c.mysql_type.startswith("char") for c in read):
            return "char(n) padding: " + next(why for n, why, _ in INTENDED if n == "char(n) padding")
        # A UNION widens MySQL's single-precision FLOAT to double and shows the digits the rounding left.
        if same_rows_in_single_precision(maria_rows, pg_rows) and any(
                c.mysql_type.split("(")[0].lower() == "float" for c in read):
            return "float precision: " + next(why for n, why, _ in INTENDED if n == "float precision")
        # A view keeps the collation of the session that made it, which its literals take: it is made again.
        # Every table, so that a view over views reads them under binary collations too.
        script = [f"USE `{name}`;"] + [
            f"ALTER TABLE `{t.name}` CONVERT TO CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin;" for t in case.tables] + [
            f"SET SESSION sql_mode='{SESSION_MODE}';", "SET NAMES utf8mb4 COLLATE utf8mb4_nopad_bin;",
            re.sub(r"^CREATE VIEW", "CREATE OR REPLACE VIEW", probe.statement()), f"SELECT * FROM `{probe.name}`;"]
        again = self.maria.client(None, "\n".join(script) + "\n", timeout=CASE_SECONDS)
        if "ERROR" not in again.stderr:
            rows = parse_maria_rows(output_lines(again.stdout))
            if same_rows(rows, pg_rows) or same_rows(without_trailing_spaces(rows), without_trailing_spaces(pg_rows)):
                return COLLATIONS
        without_keys = self.rows_without_keys(case, probe, name)
        if without_keys is not None and same_rows(without_keys, pg_rows):
            return MARIADB_KEY_LOOKUP
        return None

    def rows_without_keys(self, case, probe, name):
        """The view's rows as MariaDB gives them over copies of the case's tables that have no keys, the views
        before it made again over them; none where MariaDB refuses a statement of it."""
        scratch = f"{name}_nokeys"
        script = [f"CREATE DATABASE `{scratch}`;", f"USE `{scratch}`;", f"SET SESSION sql_mode='{SESSION_MODE}';"]
        script += [f"CREATE TABLE `{t.name}` AS SELECT * FROM `{name}`.`{t.name}`;" for t in case.tables]
        views = [p for p in case.probes[:case.probes.index(probe) + 1] if p.kind == "view"]
        script += [p.statement() for p in views]
        script += ["SELECT '@@rows';", f"SELECT * FROM `{probe.name}`;", f"DROP DATABASE `{scratch}`;"]
        out = self.maria.client(None, "\n".join(script) + "\n", timeout=CASE_SECONDS)
        if "ERROR" in out.stderr:
            self.maria.client(None, f"DROP DATABASE IF EXISTS `{scratch}`;\n", timeout=CASE_SECONDS)
            return None
        return parse_maria_rows(sections(out.stdout).get("rows", []))


# MariaDB looks a key up by a constant converted to the key's type (b.id = 1.5 finds the id 2 through the
# primary key, in a join's ON), where it compares the values without the key, as MySQL 8 and PostgreSQL do.
MARIADB_KEY_LOOKUP = ("MariaDB's own key lookup: it looks a key up by a constant converted to the key's type "
                      "(b.id = 1.5 finds 2), where the same query over the table without its keys compares the "
                      "values")


def under_binary_collations(statement):
    """A CREATE TABLE whose text columns, a latin1 column's too, take a binary NO PAD collation."""
    statement = re.sub(r"\bCHARACTER SET latin1\b(?! COLLATE)", "CHARACTER SET latin1 COLLATE latin1_nopad_bin",
                       statement)
    return re.sub(r"( DEFAULT CHARSET=\w+)?( COLLATE=\w+)?;$", " DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_nopad_bin;",
                  statement)


# MySQL's collations but the _0900 ones ignore trailing spaces, _bin among them: the one MariaDB collation
# that compares as PostgreSQL does is a NO PAD binary one.
COLLATIONS = ("collations dropped: PostgreSQL compares text byte for byte, trailing spaces included, as MySQL's "
              "binary NO PAD collations do")


def same_rows_in_single_precision(maria_rows, pg_rows):
    """Whether the rows pair up, a value of MariaDB's allowed to be PostgreSQL's rounded to single precision."""
    remaining = list(pg_rows)
    for row in maria_rows:
        at = next((at for at, other in enumerate(remaining) if len(row) == len(other) and all(
            same_value(a, b) or same_in_single_precision(a, b) for a, b in zip(row, other))), None)
        if at is None:
            return False
        del remaining[at]
    return not remaining


def without_trailing_spaces(rows):
    return [tuple(value.rstrip(" ") if isinstance(value, str) else value for value in row) for row in rows]


def took(flag):
    return "accepts" if flag else "refuses"


def quoted(name, for_maria):
    return f"`{name}`" if for_maria else name


def insert(table, columns, row, for_maria):
    if for_maria:
        names = ", ".join(f"`{c.name}`" for c in columns)
        return f"INSERT INTO `{table}` ({names}) VALUES ({', '.join(for_mariadb(row[c.name]) for c in columns)});"
    names = ", ".join('"' + c.name.lower() + '"' if c.name == c.name.lower() else pg_column(c.name) for c in columns)
    return f"INSERT INTO {table} ({names}) VALUES ({', '.join(pg_table_literal(row[c.name]) for c in columns)});"


def pg_column(name):
    # The translation writes a column's name as MySQL spelled it; PostgreSQL then reads a bare one lower case.
    return '"' + name + '"'


def rows_detail(maria_rows, pg_rows):
    only_maria = [row for row in maria_rows if not any(same_rows([row], [other]) for other in pg_rows)]
    only_pg = [row for row in pg_rows if not any(same_rows([other], [row]) for other in maria_rows)]
    return (f"{len(maria_rows)} rows in MariaDB, {len(pg_rows)} in PostgreSQL; only MariaDB: {only_maria[:3]}; "
            f"only PostgreSQL: {only_pg[:3]}")


def has_finding(findings, column, about):
    for finding in findings:
        if finding.get("rule") in UNRELATED_FINDINGS:
            continue
        if column is None and about is None:
            return True
        if finding.get("rule") in ("mysql_expression_unfaithful", "check_not_valid", "mysql_invalid_default_dropped"):
            return True
        words = json.dumps(finding, ensure_ascii=False).lower()
        for name in ([column] if column else []) + list(about or []):
            if re.search(rf"(?<![\w$]){re.escape(name.lower())}(?![\w$])", words):
                return True
    return False


class Postgres:
    """The run's PostgreSQL cluster, a database in it that every case takes a schema of."""

    def __init__(self, server):
        self.server, self.fuzz_database = server, "fuzz"
        server.psql("postgres", "-c", f"CREATE DATABASE {self.fuzz_database}")

    def psql(self, database, *args, timeout=None):
        return self.server.psql(database, *args, timeout=timeout)

    def script(self, sql):
        return self.server.psql(self.fuzz_database, "-q", "-A", "-t", "-F", "\t", "-P", "null=\\N", "-v",
                                "VERBOSITY=terse", "-f", "-", input_text=sql, timeout=CASE_SECONDS)

    def rows(self, query):
        result = self.server.psql(self.fuzz_database, "-A", "-t", "-F", "\t", "-c", query, timeout=CASE_SECONDS)
        return [tuple(line.split("\t")) for line in output_lines(result.stdout)]


# ---------------------------------------------------------------- shrinking

def probe_index(case, probe):
    return len(case.tables) + case.probes.index(probe)


def cause(detail):
    """What a difference comes of, without the values and names that shrinking changes: an error's words,
    or that values differ."""
    for marker in ("did not create it: ", "PostgreSQL fails: ", "refuses: ", "accepts: "):
        if marker in detail:
            words = detail.split(marker, 1)[1]
            return re.sub(r'"[^"]*"|\'[^\']*\'|`[^`]*`|\d+', "_", words.split(" at character")[0])
    return "values differ"


def still_silent(runner, case, index, wanted):
    verdict = runner.run(case).get(index)
    return verdict is not None and verdict.verdict == "silent" and cause(verdict.detail) == wanted


def shrink(runner, case, index, budget=80):
    """The smallest case found that keeps statement `index` silent: one statement of its kind, an expression
    cut to the pieces that matter, the columns and rows it needs."""
    runs = [0]
    wanted = cause(runner.run(case)[index].detail)

    def keeps(candidate, at):
        if runs[0] >= budget:
            return False
        runs[0] += 1
        return still_silent(runner, candidate, at, wanted)

    best = copy.deepcopy(case)
    if index >= len(best.tables):
        # The statement stands last: no statement reads one written after it.
        best.probes = best.probes[:index - len(best.tables) + 1]
        candidate = copy.deepcopy(best)
        needed = {candidate.probes[-1].name}
        for probe in reversed(candidate.probes):
            if probe.name in needed:
                needed |= set(probe.tables)
        candidate.probes = [probe for probe in candidate.probes if probe.name in needed]
        candidate.tables = [t for t in candidate.tables if t.name in needed]
        candidate.rows = {t.name: candidate.rows[t.name] for t in candidate.tables}
        if keeps(candidate, len(candidate.tables) + len(candidate.probes) - 1):
            best = candidate
    else:
        candidate = copy.deepcopy(best)
        candidate.probes = []
        candidate.tables = [candidate.tables[index]]
        if keeps(candidate, 0):
            best, index = candidate, 0

    def where():
        return len(best.tables) + (len(best.probes) - 1) if best.probes else index

    # The expression: a node replaced by one of its children while the difference stays.
    changed = True
    while changed and best.probes:
        changed = False
        probe = best.probes[-1]
        roots = [probe.expression] + [node for node in probe.extra.values() if isinstance(node, Node)]
        for root_at, root in enumerate(roots):
            for node_at, node in enumerate(list(root.nodes())):
                for child_at in range(len(node.children)):
                    candidate = copy.deepcopy(best)
                    kept = candidate.probes[-1]
                    candidate_roots = [kept.expression] + [n for n in kept.extra.values() if isinstance(n, Node)]
                    target = list(candidate_roots[root_at].nodes())[node_at]
                    replacement = target.children[child_at]
                    if "AS `e` FROM" in target.form or "AS `s`" in target.form or " OVER (" in target.form:
                        continue
                    target.form, target.children, target.kind = replacement.form, replacement.children, replacement.kind
                    if keeps(candidate, where()):
                        best, changed = candidate, True
                        break
                if changed:
                    break
            if changed:
                break

    # The columns no remaining statement reads, and the rows, one at a time.
    text = "\n".join(best.script()[len(best.tables):]) if best.probes else ""
    for table_at, table in enumerate(best.tables):
        for column in list(table.columns[1:]):
            if best.probes and f"`{column.name}`" in text:
                continue
            candidate = copy.deepcopy(best)
            target = candidate.tables[table_at]
            target.columns = [c for c in target.columns if c.name != column.name]
            target.options["keys"] = [k for k in target.options["keys"] if f"`{column.name}`" not in k]
            for row in candidate.rows[target.name]:
                row.pop(column.name, None)
            if keeps(candidate, where()):
                best = candidate
        for row in list(best.rows[table.name]):
            candidate = copy.deepcopy(best)
            candidate.rows[table.name] = [r for r in candidate.rows[table.name] if r["id"] != row["id"]]
            if keeps(candidate, where()):
                best = candidate
    return best, where()


def reproduction(case, index, verdict):
    lines = case.script()
    for table in case.tables:
        for row in case.rows[table.name]:
            columns = [c for c in table.columns if c.name in row]
            lines.append(insert(table.name, columns, row, True))
    if index >= len(case.tables):
        probe = case.probes[index - len(case.tables)]
        if probe.kind == "view":
            lines.append(f"SELECT * FROM `{probe.name}`;")
        elif probe.kind == "default":
            lines.append(f"INSERT INTO `{probe.name}` (`id`) VALUES (1);")
        else:
            table = probe.extra["table"]
            used = probe.expression.columns()
            columns = ", ".join(f"`{c.name}`" for c in table.columns if c.name == "id" or f"`{c.name}`" in used)
            lines.append(f"INSERT INTO `{probe.name}` ({columns}) SELECT {columns} FROM `{table.name}`;")
    return "\n".join(lines)


# ---------------------------------------------------------------- the run

def cases_of(seed, count=None, statements=None):
    number = 0
    total = 0
    while (count is not None and number < count) or (statements is not None and total < statements):
        case = Generator(random.Random(f"{seed}:{number}")).case(number)
        total += len(case.tables) + len(case.probes)
        yield seed, case
        number += 1


@contextlib.contextmanager
def stopping(pool):
    """A pool that, when the run is interrupted, drops the cases it has not begun rather than waiting for them."""
    try:
        yield pool
    except BaseException:
        pool.shutdown(wait=True, cancel_futures=True)
        raise
    pool.shutdown(wait=True)


@contextlib.contextmanager
def cleaned(directory):
    try:
        yield
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def main():
    # A run stopped by a signal still stops its servers and removes their directories.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, action="append", help="a seed (repeat for several; default 1)")
    parser.add_argument("--cases", type=int, help="cases per seed")
    parser.add_argument("--statements", type=int, help="statements per seed, in whole cases (default 1000)")
    parser.add_argument("--case", type=int, help="run only this case of the seed")
    parser.add_argument("--binary", default=default_binary(), help="the quelvo-lint binary")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--no-shrink", action="store_true", help="print silent statements as generated")
    parser.add_argument("--verbose", action="store_true", help="print every difference, not only silent ones")
    args = parser.parse_args()
    seeds = args.seed or [1]
    if args.cases is None and args.statements is None:
        args.statements = 1000

    def all_cases():
        for seed in seeds:
            if args.case is not None:
                yield seed, Generator(random.Random(f"{seed}:{args.case}")).case(args.case)
            else:
                yield from cases_of(seed, args.cases, args.statements)

    counts = collections.Counter()
    intended = collections.Counter()
    unjudged = collections.Counter()
    silent = []
    # A copy of the binary serves the run, so that a build that replaces it meanwhile changes no verdict.
    binary_dir = tempfile.mkdtemp(prefix="quelvo-fuzz-")
    binary = shutil.copy2(args.binary, os.path.join(binary_dir, "quelvo-lint"))
    with cleaned(binary_dir), MariaDb() as maria, Server() as server:
        runner = Runner(maria, Postgres(server), binary)
        with stopping(concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs)) as pool:
            futures = [(seed, case, pool.submit(runner.run, case)) for seed, case in all_cases()]
            for seed, case, future in futures:
                verdicts = future.result()
                for index, verdict in sorted(verdicts.items()):
                    counts[verdict.verdict] += 1
                    if verdict.verdict == "intended":
                        intended[verdict.reason.split(":")[0]] += 1
                    elif verdict.verdict == "not judged":
                        unjudged[re.sub(r"'[^']*'|`[^`]*`|\d+", "_", verdict.detail)[:70]] += 1
                    elif verdict.verdict == "silent":
                        silent.append((seed, case, index, verdict))
                    if args.verbose and verdict.verdict != "agree":
                        print(f"-- {verdict.verdict} (seed {seed}, case {case.number}): {verdict.statement}\n"
                              f"   {verdict.detail}")
            shrinks = {}
            if not args.no_shrink:
                shrinks = {id(item): pool.submit(shrink, runner, item[1], item[2]) for item in silent}
            for item in silent:
                seed, case, index, verdict = item
                print(f"== silent (seed {seed}, case {case.number}): {verdict.statement}\n   {verdict.detail}")
                if id(item) in shrinks:
                    small, small_index = shrinks[id(item)].result()
                    again = runner.run(small).get(small_index)
                    print("   shrunk" + (f": {again.detail}" if again else "") + "\n"
                          + "\n".join("      " + line for line in reproduction(small, small_index, verdict).split("\n")))
    classes = collections.defaultdict(list)
    for seed, case, index, verdict in silent:
        classes[cause(verdict.detail)].append(f"--seed {seed} --case {case.number}")
    for what, where in sorted(classes.items(), key=lambda item: -len(item[1])):
        print(f"   silent ({len(where)}): {what} [first: {where[0]}]")
    for reason, count in intended.most_common():
        print(f"   intended ({count}): {reason}")
    for reason, count in unjudged.most_common(8):
        print(f"   not judged ({count}): {reason}")
    total = sum(counts.values())
    print(f"statements {total}: agree {counts['agree']}, finding {counts['finding']}, intended {counts['intended']}, "
          f"silent {counts['silent']}, not judged {counts['not judged']}; seeds {','.join(map(str, seeds))}"
          + (f" (case {args.case})" if args.case is not None else ""))
    sys.exit(1 if counts["silent"] else 0)


if __name__ == "__main__":
    main()
