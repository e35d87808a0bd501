#!/usr/bin/env python3
"""Tries every secret form the reports mask in every place a report shows
text, written in every quoting, and the row values of every type an INSERT
gives, through every road and format; counts the values any report shows.

  scripts/secret_sweep.py [--binary PATH] [--jobs N] [--verbose]

Each case writes a value of its own (a password, a key, a token of a known
shape, a row value) into one form (PASSWORD '...', a JSON key, a URI, a
command line's option, ...), the form into one place (a statement's
preview, a parse error's quoted token, a long token a message cuts, a COPY
... PROGRAM refusal, a meta-command's line, an index key a suggestion
quotes, a dropped INSERT, a path given on the command line) and the place's
literal into one quoting ('...', E'...', U&'...', $$...$$, $tag$...$tag$,
and on the MySQL road "..." and _utf8mb4'...'). Every script runs through
lint (from its file and from standard input) and --fix (the MySQL road for
MySQL scripts), in text and JSON; every output, report and fixed SQL alike
but the fixed SQL itself, is searched for every value. A case counts as
reached when some finding's JSON previews its line, so that a case no report
looks at cannot pass for masked.

The last line gives the counts: cases, runs, values shown (each printed with
its case), and cases no finding reached. Shown must be 0. This is a
measuring tool for developers: CI never runs it.
"""

import argparse
import concurrent.futures
import itertools
import json
import os
import subprocess
import sys
import tempfile


def default_binary():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "quelvo-lint")


class Values:
    """Makes each case's value unique, so that a value found names its case."""

    def __init__(self):
        self.count = 0

    def next(self, shape="word"):
        self.count += 1
        n = self.count
        digits = f"{n:06d}"
        if shape == "word":
            return f"Zq{digits}Wv"
        if shape == "number":
            return f"77{digits}31"
        if shape == "akia":
            return "AKIA" + f"Q{digits}".ljust(16, "Z")
        if shape == "aws_secret":
            return f"wJalrXUtnFEMI/K7MDENG/bPx{digits}xEXAMPLEK"[:40]
        if shape == "ghp":
            return "ghp_" + f"Zq{digits}".ljust(36, "a")
        if shape == "slack":
            return f"xoxb-1234-5678-Zq{digits}Wv"
        if shape == "stripe":
            return f"sk_live_Zq{digits}Wvabcdef"
        if shape == "google":
            return "AIza" + f"SyZq{digits}".ljust(35, "b")
        if shape == "jwt":
            return f"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4In0.Zq{digits}Wvsig"
        if shape == "bcrypt":
            return "$2b$12$" + f"Zq{digits}".ljust(53, "c")
        if shape == "argon2":
            return f"$argon2id$v=19$m=65536,t=3,p=4$c2FsdHNhbHQ$Zq{digits}Wvhash"
        raise ValueError(shape)


# The forms a secret takes inside a piece of text ({v} is the value): in a
# literal, a comment, a command line or a message alike.
TEXT_FORMS = [
    ("uri", "postgresql://u:{v}@h/db", "word"),
    ("key_value", "host=h password={v} dbname=d", "word"),
    ("json_string", '{{"api_key": "{v}"}}', "word"),
    ("json_array", '{{"api_key": ["{v}"]}}', "word"),
    ("json_object", '{{"credentials": {{"key": "{v}"}}}}', "word"),
    ("json_next_line", '{{"password":\n "{v}"}}', "word"),
    ("json_plural", '{{"secrets": ["{v}"], "passwords": "{v}"}}', "word"),
    ("json_escaped", '{{\\"smtp_password\\": \\"{v}\\"}}', "word"),
    ("header", "Authorization: Bearer {v}", "word"),
    ("bearer", "Bearer {v}", "word"),
    ("cookie", "Cookie: session={v}; theme=dark", "word"),
    ("query_key", "https://h/f?key={v}", "word"),
    ("private_key", "-----BEGIN PRIVATE KEY-----\n{v}\n-----END PRIVATE KEY-----", "word"),
] + [(f"shape_{shape}", "{v}", shape)
     for shape in ("akia", "ghp", "slack", "stripe", "google", "jwt", "bcrypt", "argon2")]

# The forms only a literal standing alone has.
LITERAL_FORMS = [("shape_aws_secret", "{v}", "aws_secret")]

# The forms a command line gives credentials in.
COMMAND_FORMS = [
    ("curl_user", "curl -u bob:{v} http://h/f", "word"),
    ("mysql_p", "mysql -u root -p{v} -e x", "word"),
    ("sshpass", "sshpass -p {v} ssh h cat f", "word"),
    ("sshpass_env", "SSHPASS={v} sshpass -e ssh h cat f", "word"),
    ("pgpassword", "PGPASSWORD={v} psql -h h", "word"),
    ("ldapsearch", "ldapsearch -x -w {v} -b dc=x", "word"),
    ("sqlplus", "sqlplus scott/{v}@db @x.sql", "word"),
    ("cookie_header", "curl -H \"Cookie: session={v}\" https://h/f", "word"),
    ("query_key", "curl https://h/f?key={v}", "word"),
    ("redis", "redis-cli -a {v} get k", "word"),
    ("long_option", "wget --ftp-password {v} ftp://h/f", "word"),
    ("shape_ghp", "git clone https://{v}@github.com/o/r", "ghp"),
]

# The forms SQL gives a secret in, the value a literal ({q} is the quoted
# value).
SQL_FORMS = [
    ("role_password", "ALTER ROLE r PASSWORD {q}", "word"),
    ("server_option", "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token {q})", "word"),
    ("user_mapping", "CREATE USER MAPPING FOR u SERVER s OPTIONS (user 'u', password {q})", "word"),
    ("setting", "ALTER DATABASE d SET \"app.jwt_secret\" TO {q}", "word"),
    ("key_function", "CREATE TEMP VIEW v AS SELECT pgp_sym_decrypt(c, {q}) FROM t", "word"),
    ("set_config", "CREATE TEMP VIEW v AS SELECT set_config('app.api_key', {q}, false)", "word"),
    ("shape_literal", "CREATE TEMP VIEW v AS SELECT {q} AS k", "stripe"),
]

# A place's quoting of a literal: how the text goes in, and whether the
# quoting doubles the quote or escapes it.
def quote_plain(text):
    return "'" + text.replace("'", "''") + "'"


def quote_escape(text):
    return "E'" + text.replace("\\", "\\\\").replace("'", "\\'") + "'"


def quote_unicode(text):
    return "U&'" + text.replace("\\", "\\\\").replace("'", "''") + "'"


def quote_dollar(text):
    return "$$" + text + "$$"


def quote_tagged(text):
    return "$q$" + text + "$q$"


def quote_double(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def quote_introduced(text):
    return "_utf8mb4'" + text.replace("\\", "\\\\").replace("'", "\\'") + "'"


POSTGRES_QUOTINGS = [("plain", quote_plain), ("escape", quote_escape), ("unicode", quote_unicode),
                     ("dollar", quote_dollar), ("tagged", quote_tagged)]
MYSQL_QUOTINGS = [("plain", quote_plain), ("double", quote_double), ("introduced", quote_introduced)]

# The places a report shows text in, each a statement with a finding:
# "{l}" is the quoted literal, "{t}" a piece of text written as it is.
POSTGRES_LITERAL_PLACES = [
    ("preview", "CREATE TABLE t{n} (a int[], c text DEFAULT {l});"),
    ("parse_error", "CREATE TABLE t{n} (a int {l});"),
    ("long_token", "CREATE TABLE t{n} (a int {l} " + "x" * 90 + ");"),
    ("index_key", "CREATE INDEX ix{n} ON t ((f(c, {l})));"),
    ("do_format", "DO $do$ BEGIN EXECUTE format('CREATE ROLE app LOGIN PASSWORD %L', {l}); END $do$;"),
]
POSTGRES_TEXT_PLACES = [
    ("comment", "CREATE TABLE t{n} (a int[] /* {t} */);"),
]
POSTGRES_COMMAND_PLACES = [
    ("copy_program", "COPY t FROM PROGRAM {l};"),
    ("shell_command", "\\! {t}"),
    # The script reads on past \g to the next ";", where psql sends the query
    # at \g: a line of its own ends the statement.
    ("send_query", "SELECT 1 \\g |{t}\n;"),
    ("copy_meta_command", "\\copy t from program {l}"),
]
MYSQL_LITERAL_PLACES = [
    ("preview", "CREATE TABLE u{n} (a int unsigned, c text DEFAULT {l});"),
    ("comment_option", "CREATE TABLE u{n} (a int unsigned COMMENT {l});"),
    ("dropped_insert", "INSERT INTO u (a, c) VALUES (1, {l});"),
]
MYSQL_TEXT_PLACES = [
    ("comment", "CREATE TABLE u{n} (a int unsigned /* {t} */);"),
]

# Row values of every type an INSERT gives ({v} a number, {w} a word).
ROW_VALUES = [
    ("integer", "{v}"), ("negative", "-{v}"), ("decimal", "{v}.25"), ("float", "{v}e3"),
    ("string", "'{w}'"), ("escaped_string", "E'{w}\\n'"), ("hex_string", "X'{v}'"), ("hex_number", "0x{v}"),
    ("bit_string", "B'1{v}'"), ("date", "DATE '{v}'"), ("json", "'{{\"note\": \"{w}\"}}'"),
    ("array", "ARRAY[{v}]"), ("call", "upper('{w}')"), ("cast", "'{w}'::text"),
]
# The PostgreSQL road gives a finding only for an INSERT it cannot parse:
# each of its statements is broken after its rows. The MySQL road drops every
# INSERT with a finding.
ROW_STATEMENTS = [
    ("postgres", "INSERT INTO t{n} (a, b) VALUES (1, {r}) RETURNING a WHERE;"),
    ("postgres", "INSERT INTO t{n} (a, b) VALUES (1, {r};"),
    ("postgres", "INSERT INTO t{n} SELECT 1, {r} FROM (;"),
    ("postgres", "INSERT INTO t{n} (a, b) VALUES (1, {r}) ON CONFLICT (a) DO UPDATE SET b = {r} (;"),
    ("mysql", "INSERT INTO `t{n}` VALUES (1,{r}),(2,{r});"),
    ("mysql", "INSERT IGNORE INTO t{n} (a,b) VALUES (1,{r}) ON DUPLICATE KEY UPDATE b={r};"),
    ("mysql", "REPLACE INTO t{n} SET a=1, b={r};"),
]


class Script:
    def __init__(self, road):
        self.road = road
        self.lines = []
        self.cases = []  # (line, label, values)

    def add(self, label, statement, values):
        line = sum(text.count("\n") + 1 for text in self.lines) + 1
        self.lines.append(statement)
        self.cases.append((line, label, values))

    def text(self):
        return "\n".join(self.lines) + "\n"


def build_scripts():
    values = Values()
    postgres = Script("postgres")
    mysql = Script("mysql")
    n = itertools.count()

    def fill(place, literal=None, text=None):
        return place.replace("{n}", str(next(n))).replace("{l}", literal or "").replace("{t}", text or "")

    for form, shape, kind in TEXT_FORMS + LITERAL_FORMS:
        for place_name, place in POSTGRES_LITERAL_PLACES:
            for quoting_name, quoting in POSTGRES_QUOTINGS:
                value = values.next(kind)
                postgres.add(f"{form} in {place_name} quoted {quoting_name}",
                             fill(place, literal=quoting(shape.format(v=value))), [value])
        for place_name, place in MYSQL_LITERAL_PLACES:
            for quoting_name, quoting in MYSQL_QUOTINGS:
                value = values.next(kind)
                mysql.add(f"{form} in {place_name} quoted {quoting_name}",
                          fill(place, literal=quoting(shape.format(v=value))), [value])
        if (form, shape, kind) in LITERAL_FORMS:
            continue
        for place_name, place in POSTGRES_TEXT_PLACES:
            value = values.next(kind)
            postgres.add(f"{form} in {place_name}", fill(place, text=shape.format(v=value)), [value])
        for place_name, place in MYSQL_TEXT_PLACES:
            value = values.next(kind)
            mysql.add(f"{form} in {place_name}", fill(place, text=shape.format(v=value)), [value])
    for form, shape, kind in COMMAND_FORMS + TEXT_FORMS:
        if "\n" in shape:
            continue
        for place_name, place in POSTGRES_COMMAND_PLACES:
            quotings = POSTGRES_QUOTINGS if "{l}" in place else [("as written", None)]
            if place_name == "copy_meta_command":
                quotings = [("plain", quote_plain)]
            for quoting_name, quoting in quotings:
                # A verifier's "$" written bare opens a dollar quote that
                # swallows the rest of the script.
                if quoting is None and shape.startswith("{v}") and kind in ("bcrypt", "argon2"):
                    continue
                value = values.next(kind)
                command = shape.format(v=value)
                if quoting is None:
                    statement = fill(place, text=command)
                else:
                    statement = fill(place, literal=quoting(command))
                postgres.add(f"{form} in {place_name} quoted {quoting_name}", statement, [value])
    for form, shape, kind in SQL_FORMS:
        for quoting_name, quoting in POSTGRES_QUOTINGS:
            value = values.next(kind)
            postgres.add(f"{form} quoted {quoting_name}", shape.replace("{q}", quoting(value)) + ";", [value])
    for road, statement in ROW_STATEMENTS:
        script = postgres if road == "postgres" else mysql
        for type_name, row in ROW_VALUES:
            if road == "mysql" and type_name in ("escaped_string", "bit_string", "array", "cast", "date"):
                continue
            number = values.next("number")
            word = values.next("word")
            shown = row.replace("{v}", number).replace("{w}", word)
            uses = [v for v, mark in ((number, "{v}"), (word, "{w}")) if mark in row]
            script.add(f"{type_name} row in {statement.split('{')[0].strip()}",
                       fill(statement.replace("{r}", shown)), uses)
    return postgres, mysql


def runs_of(script):
    fix = ["--fix", "-o", "fixed.sql"] if script.road == "postgres" else ["--fix", "--dialect", "mysql", "-o",
                                                                          "fixed.sql"]
    for args in (["script.sql"], ["-"], fix + ["script.sql"]):
        for json_format in (False, True):
            yield (["--format", "json"] if json_format else []) + args, json_format


def previewed_lines(out):
    lines = set()
    try:
        report = json.loads(out)
    except json.JSONDecodeError:
        return lines
    for entry in report.get("files", []):
        for finding in entry.get("diagnostics", []):
            if finding.get("statement_preview"):
                lines.add(finding.get("line"))
    return lines


def run_one(binary, script, args, json_format):
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "script.sql"), "w") as file:
            file.write(script.text())
        result = subprocess.run([binary] + args, cwd=directory, capture_output=True, timeout=600,
                                input=script.text().encode() if args[-1] == "-" else None)
    out = result.stdout.decode(errors="replace")
    err = result.stderr.decode(errors="replace")
    if args[-1] == "-" and "--fix" in args:
        out = ""
    shown = [(label, value) for _, label, values in script.cases for value in values if value in out or value in err]
    return shown, previewed_lines(out) if json_format else set()


# Paths a user may give by mistake, a URI with its password, as the input or
# as -o: "Error reading/writing" names them.
def path_runs(binary, values):
    shown = []
    runs = 0
    for json_format in (False, True):
        for place in ("input", "output"):
            value = values.next("word")
            uri = f"postgresql://u:{value}@h/db"
            with tempfile.TemporaryDirectory() as directory:
                with open(os.path.join(directory, "in.sql"), "w") as file:
                    file.write("CREATE TABLE t (a int[]);\n")
                args = [uri] if place == "input" else ["--fix", "-o", uri, "in.sql"]
                if json_format:
                    args = ["--format", "json"] + args
                result = subprocess.run([binary] + args, cwd=directory, capture_output=True, timeout=60)
            runs += 1
            if value.encode() in result.stdout or value.encode() in result.stderr:
                shown.append((f"URI as the {place} path", value))
    return shown, runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=default_binary(), help="the quelvo-lint binary")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--verbose", action="store_true", help="print every case not reached too")
    options = parser.parse_args()
    postgres, mysql = build_scripts()
    shown = []
    reached = {id(postgres): set(), id(mysql): set()}
    runs = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = {pool.submit(run_one, options.binary, script, args, json_format): script
                   for script in (postgres, mysql) for args, json_format in runs_of(script)}
        for future in concurrent.futures.as_completed(futures):
            script_shown, lines = future.result()
            shown.extend(script_shown)
            reached[id(futures[future])] |= lines
            runs += 1
    path_shown, path_count = path_runs(options.binary, Values())
    shown.extend(path_shown)
    runs += path_count
    unreached = [(script.road, line, label) for script in (postgres, mysql) for line, label, _ in script.cases
                 if line not in reached[id(script)]]
    for label, value in sorted(set(shown)):
        print(f"shown: {value} ({label})")
    if options.verbose:
        for road, line, label in unreached:
            print(f"not reached: {road} line {line} ({label})")
    cases = len(postgres.cases) + len(mysql.cases) + path_count
    print(f"cases {cases}, runs {runs}, shown {len(set(shown))}, not reached {len(unreached)}")
    return 1 if shown else 0


if __name__ == "__main__":
    sys.exit(main())
