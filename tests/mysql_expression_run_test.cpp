// Expressions MySQL and MariaDB dumps and scripts write in CHECKs, defaults,
// generated columns, views and calls, and the query pieces of views, through
// the built binary: each piece is written as PostgreSQL reads it with
// MySQL's meaning, or named by a finding, and the table that holds it is kept
// where it can be.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

// Runs small MySQL scripts through one parameterized test, where each case pairs an input with the
// PostgreSQL text, findings, closing number and message fragments it must give. The fixture is
// empty and shares no state between cases; a script carries its own tables and SET or USE
// statements, and their order matters, since a view is judged against what was declared before it.
// Findings read as rule@statement, counted from 1 over the whole script, SET and USE included. The
// closing number is 0 without findings, 1 where a piece is kept as written for want of a faithful
// form, 3 where findings only warn.
class MysqlExpression : public ::testing::TestWithParam<ScriptCase> {};

// One body serves each suite that instantiates the fixture, so a new case needs only another
// ScriptCase in a list. The lambda closing each list takes the test's name from the case, giving
// names such as Checks/MysqlExpression.IsWrittenFaithfullyOrNamed/XorLeavesTheCheck, which a
// filter can pick out. GoogleTest needs those names to be unique within a suite and made of
// letters, digits and underscores, so a case name with a space or a dash, or one used twice in a
// list, stops the run before its tests start.
TEST_P(MysqlExpression, IsWrittenFaithfullyOrNamed) {
  // The whole case is handed over at once, so the written text and the findings are held to the
  // same run. In XorLeavesTheCheck, the script is one CREATE TABLE with a CHECK using XOR: the
  // expected text keeps columns a and b without the CHECK, the finding is
  // mysql_expression_unfaithful@1 because the table is statement 1, the number is 3 because the
  // table still loads, and the message names the CHECK and XOR. A case with an empty finding list,
  // such as PipesAsConcatKeepTheCheck, expects a translation that has nothing to report.
  expect_script_run(GetParam());
}

// MySQL 8's mysqldump writes character set introducers in CHECKs and
// defaults, and MariaDB a CHECK (json_valid()) on every JSON column.
INSTANTIATE_TEST_SUITE_P(
    DumpShapes, MysqlExpression,
    ::testing::Values(
        ScriptCase{
            "IntroducersGoTheStringsStay",
            "CREATE TABLE `t` (\n  `state` varchar(10) DEFAULT _utf8mb4'open',\n"
            "  CONSTRAINT `t_chk_1` CHECK ((`state` in (_utf8mb4'open',_utf8mb4'closed')))\n);\n",
            "CREATE TABLE t (state VARCHAR(10) DEFAULT 'open', CONSTRAINT t_chk_1 CHECK ((state IN ('open', "
            "'closed'))));\n",
            {},
            0},
        ScriptCase{"MariadbJsonCheckLeavesTheTableLoads",
                   "CREATE TABLE `d` (\n  `doc` longtext CHARACTER SET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL "
                   "CHECK (json_valid(`doc`))\n);\n",
                   "CREATE TABLE d (doc TEXT DEFAULT NULL);\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"CHECK of column `doc` of table `d` was removed, and the table kept: it uses json_valid()"}},
        ScriptCase{"DoubleQuotedStringsInACheckAreStrings",
                   "CREATE TABLE s (kind varchar(5), CHECK (kind IN (\"web\",\"shop\")));\n",
                   "CREATE TABLE s (kind VARCHAR(5), CHECK (kind IN ('web', 'shop')));\n",
                   {},
                   0},
        ScriptCase{"AGeneratedColumnWithoutAFaithfulFormStaysAsWritten",
                   "CREATE TABLE g (a int, b int GENERATED ALWAYS AS (a XOR 1) VIRTUAL);\n",
                   "CREATE TABLE g (a INT, b INT GENERATED ALWAYS AS (a XOR 1) VIRTUAL);\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1", "parse_error@1"},
                   1,
                   {"Generated column `b` of table `g` kept as written: PostgreSQL has no faithful form of XOR"}},
        // PostgreSQL computes a generated column from immutable functions
        // alone; its CONCAT() is not.
        ScriptCase{"AGeneratedColumnCallsImmutableFunctionsAlone",
                   "CREATE TABLE h (a varchar(3), b varchar(9) GENERATED ALWAYS AS (concat(a, 'x')) STORED,"
                   " c varchar(3) GENERATED ALWAYS AS (lcase(a)) STORED);\n",
                   "CREATE TABLE h (a VARCHAR(3), b VARCHAR(9) GENERATED ALWAYS AS (concat(a, 'x')) STORED, c "
                   "VARCHAR(3) GENERATED ALWAYS AS (LOWER(a)) STORED);\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   {"Generated column `b` of table `h` kept as written: PostgreSQL has no faithful form of concat() "
                        "(PostgreSQL computes a generated column or an index expression from immutable functions "
                        "alone, and this one is not)"}},
        ScriptCase{"AnIndexExpressionIsWrittenAsAGeneratedColumnIs",
                   "CREATE TABLE k (a varchar(9), KEY kl ((lcase(a))), KEY kc ((concat(a, 'x'))));\n",
                   "CREATE TABLE k (a VARCHAR(9));\n\nCREATE INDEX ASYNC k_kl ON k((LOWER(a)));\n\n"
                   "CREATE INDEX ASYNC k_kc ON k((concat(a, 'x')));\n",
                   {"mysql_index_renamed@1", "mysql_index_renamed@1", "mysql_expression_unfaithful@1",
                        "index_async@1", "index_async@1"},
                   1,
                   {"Index expression on table `k` kept as written: PostgreSQL has no faithful form of concat()"}},
        ScriptCase{"DefaultsOfTheCurrentTimeTakeOneForm",
                   "CREATE TABLE c (d date DEFAULT (curdate()), t datetime DEFAULT current_timestamp(),"
                   " u datetime DEFAULT utc_timestamp());\n",
                   "CREATE TABLE c (d DATE DEFAULT (CURRENT_DATE), t TIMESTAMP(0) DEFAULT date_trunc('second', LOCALTIMESTAMP), u "
                   "TIMESTAMP(0));\n",
                   {"mysql_invalid_default_dropped@1"},
                   3,
                   {"Column `u`: the DEFAULT was removed: it uses utc_timestamp()"}}),
    [](const auto& info) { return info.param.name; });

// A CHECK with a piece PostgreSQL lacks leaves its table with a warning; one
// that PostgreSQL reads otherwise stays, with a warning that says how.
INSTANTIATE_TEST_SUITE_P(
    Checks, MysqlExpression,
    ::testing::Values(
        ScriptCase{"XorLeavesTheCheck", "CREATE TABLE x (a int, b int, CONSTRAINT one CHECK (a > 0 XOR b > 0));\n",
                   "CREATE TABLE x (a INT, b INT);\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"CHECK `one` of table `x` was removed, and the table kept: it uses XOR (PostgreSQL has no "
                        "logical XOR)"}},
        ScriptCase{"PipesReadAsOrAreSaidAndTheCheckLeaves",
                   "CREATE TABLE p (code varchar(9), p varchar(3), s varchar(3), CHECK (code = p || '-' || s));\n",
                   "CREATE TABLE p (code VARCHAR(9), p VARCHAR(3), s VARCHAR(3));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1"},
                   3,
                   {"`||` read as OR", "MySQL takes a string or a number as a truth value"}},
        ScriptCase{"PipesAsConcatKeepTheCheck",
                   "SET sql_mode='PIPES_AS_CONCAT';\n"
                   "CREATE TABLE p (code varchar(9), p varchar(3), s varchar(3), CHECK (code = p || '-' || s));\n",
                   "CREATE TABLE p (code VARCHAR(9), p VARCHAR(3), s VARCHAR(3), CHECK (code = p || '-' || s));\n",
                   {},
                   0},
        ScriptCase{"IntegerDivisionIsSaid", "CREATE TABLE r (hits int, views int, CHECK (hits / views >= 0.5));\n",
                   "CREATE TABLE r (hits INT, views INT, CHECK (hits / views >= 0.5));\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"A CHECK of table `r`: / (PostgreSQL divides integers to an integer"}},
        // MySQL binds BINARY tighter than any comparison: the cast is of the
        // column alone, and PostgreSQL has no such cast.
        ScriptCase{"BinaryCastsTheColumnAlone",
                   "CREATE TABLE b (code varchar(8), CHECK (BINARY code = UPPER(code)));\n",
                   "CREATE TABLE b (code VARCHAR(8));\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"it uses CAST(... AS BINARY)"}}),
    [](const auto& info) { return info.param.name; });

// What ALTER TABLE adds or sets is written as the same inside a CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    AlteredTables, MysqlExpression,
    ::testing::Values(
        ScriptCase{"ASetDefaultWithoutAFaithfulFormLeaves",
                   "ALTER TABLE t ALTER COLUMN d SET DEFAULT (uuid()), ALTER COLUMN e SET DEFAULT _utf8mb4'x';\n",
                   "ALTER TABLE t ALTER COLUMN e SET DEFAULT 'x';\n",
                   {"mysql_invalid_default_dropped@1"},
                   3,
                   {"Column `d`: the DEFAULT was removed: it uses uuid()"}},
        ScriptCase{"AnAddedCheckWithoutAFaithfulFormLeaves",
                   "ALTER TABLE t ADD CONSTRAINT j CHECK (json_valid(doc)), ADD COLUMN n int;\n",
                   "ALTER TABLE t ADD COLUMN n INT;\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"CHECK `j` of table `t` was removed"}}),
    [](const auto& info) { return info.param.name; });

// A view whose body PostgreSQL cannot read with MySQL's meaning is kept as
// written and named; a stored routine the translation leaves out is never
// called silently.
INSTANTIATE_TEST_SUITE_P(
    ViewsAndCalls, MysqlExpression,
    ::testing::Values(
        ScriptCase{"ABareUserIsAColumn",
                   "CREATE TABLE sessions (id int, `user` varchar(9));\n"
                   "CREATE VIEW v AS SELECT id, user FROM sessions WHERE user <> 'guest';\n",
                   "CREATE TABLE sessions (id INT, \"user\" VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT id, \"user\" FROM sessions WHERE \"user\" <> 'guest';\n",
                   {},
                   0},
        ScriptCase{"ColumnsTakeTheirDeclaredSpellings",
                   "CREATE TABLE Orders (Id int, `Total` int);\n"
                   "CREATE VIEW v AS SELECT `o`.`ID`, `TOTAL` FROM Orders o WHERE o.`id` > 0;\n"
                   "CREATE VIEW w AS SELECT `TOTAL` AS `Sum` FROM Orders ORDER BY `Sum`;\n",
                   "CREATE TABLE \"Orders\" (id INT, \"Total\" INT);\n\n"
                   "CREATE VIEW v AS SELECT o.id, \"Total\" FROM \"Orders\" o WHERE o.id > 0;\n\n"
                   "CREATE VIEW w AS SELECT \"Total\" AS \"Sum\" FROM \"Orders\" ORDER BY \"Sum\" NULLS FIRST;\n",
                   {},
                   0},
        ScriptCase{"TablesTakeTheirDeclaredSpellings",
                   "CREATE TABLE Contacts (id int, Name varchar(10));\n"
                   "CREATE VIEW `v` AS select `Contacts`.`id` AS `id`,`Contacts`.`Name` AS `Name` "
                   "from `Contacts`;\n"
                   "CREATE VIEW w AS SELECT Contacts.* FROM Contacts;\n",
                   "CREATE TABLE \"Contacts\" (id INT, name VARCHAR(10));\n\n"
                   "CREATE VIEW v AS SELECT \"Contacts\".id AS id, \"Contacts\".name AS \"Name\" FROM "
                   "\"Contacts\";\n\n"
                   "CREATE VIEW w AS SELECT \"Contacts\".* FROM \"Contacts\";\n",
                   {},
                   0},
        ScriptCase{"TablesReadAnywhereTakeTheirSpellingsAliasesAndCommonTablesKeepTheirs",
                   "CREATE TABLE Contacts (id int, `Name` varchar(10));\n"
                   "CREATE TABLE Calls (contact_id int, `At` datetime);\n"
                   "CREATE VIEW a AS SELECT c.id FROM Contacts c JOIN (SELECT contact_id FROM `Calls`) k "
                   "ON k.contact_id = c.id;\n"
                   "CREATE VIEW b AS SELECT name FROM Contacts WHERE EXISTS (SELECT 1 FROM Calls WHERE "
                   "Calls.contact_id = Contacts.id AND at > '2020-01-01');\n"
                   "CREATE VIEW c AS WITH Recent AS (SELECT contact_id FROM Calls) SELECT contact_id FROM "
                   "Recent;\n",
                   "CREATE TABLE \"Contacts\" (id INT, \"Name\" VARCHAR(10));\n\n"
                   "CREATE TABLE \"Calls\" (contact_id INT, \"At\" TIMESTAMP(0));\n\n"
                   "CREATE VIEW a AS SELECT c.id FROM \"Contacts\" c JOIN (SELECT contact_id FROM \"Calls\") k "
                   "ON k.contact_id = c.id;\n\n"
                   "CREATE VIEW b AS SELECT \"Name\" FROM \"Contacts\" WHERE EXISTS (SELECT 1 FROM \"Calls\" WHERE "
                   "\"Calls\".contact_id = \"Contacts\".id AND \"At\" > '2020-01-01');\n\n"
                   "CREATE VIEW c AS WITH Recent AS (SELECT contact_id FROM \"Calls\") SELECT contact_id FROM "
                   "Recent;\n",
                   {},
                   0},
        ScriptCase{"AnsiQuotesNameColumns",
                   "SET sql_mode='ANSI';\nCREATE TABLE people (first_name varchar(20), last_name varchar(20));\n"
                   "CREATE VIEW names AS SELECT \"first_name\" || ' ' || \"last_name\" AS \"Full\" FROM "
                   "\"people\";\n",
                   "CREATE TABLE people (first_name VARCHAR(20), last_name VARCHAR(20));\n\n"
                   "CREATE VIEW names AS SELECT first_name || ' ' || last_name AS \"Full\" FROM people;\n",
                   {},
                   0},
        ScriptCase{"AnsiQuotesNameTablesAndColumnsInADumpsView",
                   "/*!40101 SET sql_mode = 'ANSI' */;\n"
                   "CREATE TABLE \"People\" (First_Name varchar(20), \"Last_Name\" varchar(20));\n"
                   "CREATE VIEW \"n\" AS select \"People\".\"first_name\" || ' ' || \"People\".\"last_name\" "
                   "AS \"full\" from \"People\";\n",
                   "CREATE TABLE \"People\" (first_name VARCHAR(20), \"Last_Name\" VARCHAR(20));\n\n"
                   "CREATE VIEW n AS SELECT \"People\".first_name || ' ' || \"People\".\"Last_Name\" AS \"full\" "
                   "FROM \"People\";\n",
                   {},
                   0},
        ScriptCase{"TheCurrentTimeTakesPostgresForms",
                   "CREATE VIEW n AS SELECT current_timestamp() AS at, curdate() AS day;\n",
                   "CREATE VIEW n AS SELECT date_trunc('second', LOCALTIMESTAMP) AS at, CURRENT_DATE AS day;\n",
                   {},
                   0},
        ScriptCase{"MeaningsThatDifferAreSaid",
                   "CREATE TABLE t (hits int, views int, a varchar(5), b varchar(5));\n"
                   "CREATE VIEW m AS SELECT hits / views AS rate, CONCAT(a, b) AS ab, LENGTH(a) AS n FROM t;\n",
                   "CREATE TABLE t (hits INT, views INT, a VARCHAR(5), b VARCHAR(5));\n\n"
                   "CREATE VIEW m AS SELECT hits / views AS rate, CONCAT(a, b) AS ab, LENGTH(a) AS n FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"View `m`: / (PostgreSQL divides integers", "CONCAT() (MySQL's CONCAT() is NULL",
                        "LENGTH() (MySQL's LENGTH() counts bytes"}},
        ScriptCase{"AViewCallingAStoredFunctionIsNamed",
                   "CREATE TABLE p (id int);\nCREATE VIEW w AS SELECT twice(id) AS d FROM p;\n",
                   "CREATE TABLE p (id INT);\n\nCREATE VIEW w AS SELECT twice(id) AS d FROM p;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of twice()"}},
        ScriptCase{"ACallOfAProcedureLeftOutIsNamed", "CALL add_fks();\n", "CALL add_fks();\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   {"CALL add_fks kept as written: PostgreSQL has no faithful form of add_fks() (a stored "
                        "procedure, left out of the translation with every routine)"}}),
    [](const auto& info) { return info.param.name; });

// What a piece means depends on the types of what it is given, which the
// walk takes from the columns the translation wrote: TINYINT(1) is BOOLEAN,
// which MySQL reads as a number wherever a number stands.
INSTANTIATE_TEST_SUITE_P(
    TypedPieces, MysqlExpression,
    ::testing::Values(
        ScriptCase{"ABooleanCheckedAgainstNumbersIsCast",
                   "CREATE TABLE f (flag tinyint(1) NOT NULL, CHECK (flag IN (0,1)));\n",
                   "CREATE TABLE f (flag BOOLEAN NOT NULL, CHECK ((flag)::INTEGER IN (0, 1)));\n",
                   {},
                   0},
        ScriptCase{"BooleansAndComparisonsSummedAndComparedAreCast",
                   "CREATE TABLE u (id int, enabled tinyint(1), state varchar(9));\n"
                   "CREATE VIEW a AS SELECT SUM(enabled) AS n, SUM(state = 'done') AS d FROM u WHERE enabled = 1;\n",
                   "CREATE TABLE u (id INT, enabled BOOLEAN, state VARCHAR(9));\n\n"
                   "CREATE VIEW a AS SELECT SUM((enabled)::INTEGER) AS n, SUM((state = 'done')::INTEGER) AS d FROM u "
                   "WHERE (enabled)::INTEGER = 1;\n",
                   {},
                   0},
        // A derived table's, common table's or view's columns are its select
        // list's.
        ScriptCase{"ComputedTablesKnowTheClassesOfTheirColumns",
                   "CREATE TABLE u (id int, enabled tinyint(1), w double);\n"
                   "CREATE VIEW a AS SELECT d.id FROM (SELECT id, enabled FROM u) d WHERE d.enabled = 1;\n"
                   "CREATE VIEW b AS WITH e AS (SELECT id, enabled AS on_ FROM u) SELECT SUM(on_) AS n FROM e;\n"
                   "CREATE VIEW c AS SELECT k.f FROM (SELECT enabled FROM u) k (f) WHERE k.f = 1;\n"
                   "CREATE VIEW d AS SELECT ROUND(x.m, 1) AS r FROM (SELECT AVG(w) AS m FROM u) x;\n"
                   "CREATE VIEW e (i, on_) AS SELECT id, enabled FROM u;\n"
                   "CREATE VIEW f AS SELECT i FROM e WHERE on_ = 1;\n",
                   "CREATE TABLE u (id INT, enabled BOOLEAN, w DOUBLE PRECISION);\n\n"
                   "CREATE VIEW a AS SELECT d.id FROM (SELECT id, enabled FROM u) d WHERE (d.enabled)::INTEGER = "
                   "1;\n\n"
                   "CREATE VIEW b AS WITH e AS (SELECT id, enabled AS on_ FROM u) SELECT SUM((on_)::INTEGER) AS n "
                   "FROM e;\n\n"
                   "CREATE VIEW c AS SELECT k.f FROM (SELECT enabled FROM u) k (f) WHERE (k.f)::INTEGER = 1;\n\n"
                   "CREATE VIEW d AS SELECT ROUND(x.m, 1) AS r FROM (SELECT (SUM(w) / COUNT(w)) AS m FROM u) x;\n\n"
                   "CREATE VIEW e (i, on_) AS SELECT id, enabled FROM u;\n\n"
                   "CREATE VIEW f AS SELECT i FROM e WHERE (on_)::INTEGER = 1;\n",
                   {"mysql_expression_unfaithful@5"},
                   1,
                   {"View `d` kept as written: PostgreSQL has no faithful form of ROUND() (PostgreSQL rounds a "
                        "floating-point number to whole numbers alone)"}},
        ScriptCase{"AScalarSubqueryTakesItsItemsClass",
                   "CREATE TABLE u (id int, enabled tinyint(1));\n"
                   "CREATE VIEW a AS SELECT id FROM u WHERE (SELECT enabled FROM u LIMIT 1) = 1;\n",
                   "CREATE TABLE u (id INT, enabled BOOLEAN);\n\n"
                   "CREATE VIEW a AS SELECT id FROM u WHERE ((SELECT enabled FROM u LIMIT 1))::INTEGER = 1;\n",
                   {},
                   0},
        // A TINYINT(1) column is a BOOLEAN, which MySQL still reads as a
        // number wherever it meets one.
        ScriptCase{"ABooleanAmongNumbersIsCastWhereverMysqlComparesOrUnitesThem",
                   "CREATE TABLE t (id int NOT NULL PRIMARY KEY, f tinyint(1) NOT NULL DEFAULT 0, n int);\n"
                   "CREATE VIEW a AS SELECT f FROM t UNION ALL SELECT 0;\n"
                   "CREATE VIEW b AS SELECT id FROM t WHERE f IN (SELECT 1);\n"
                   "CREATE VIEW c AS SELECT NULLIF(f, 0) AS x FROM t;\n"
                   "CREATE VIEW d AS SELECT SUM(x) AS s FROM c;\n",
                   "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, f BOOLEAN NOT NULL DEFAULT false, n INT);\n\n"
                   "CREATE VIEW a AS SELECT (f)::INTEGER FROM t UNION ALL SELECT 0;\n\n"
                   "CREATE VIEW b AS SELECT id FROM t WHERE (f)::INTEGER IN (SELECT 1);\n\n"
                   "CREATE VIEW c AS SELECT NULLIF((f)::INTEGER, 0) AS x FROM t;\n\n"
                   "CREATE VIEW d AS SELECT SUM(x) AS s FROM c;\n",
                   {},
                   0},
        // MySQL writes a boolean as the digit 1 or 0 where it reads a string.
        ScriptCase{"ABooleanReadAsAStringIsItsDigitOrNamed",
                   "CREATE TABLE t (id int NOT NULL PRIMARY KEY, f tinyint(1) NOT NULL DEFAULT 0, s varchar(10));\n"
                   "CREATE VIEW v1 AS SELECT CONCAT(s, f) AS x FROM t;\n"
                   "CREATE VIEW v2 AS SELECT CONCAT_WS('-', s, f) AS x FROM t;\n"
                   "CREATE VIEW v3 AS SELECT UPPER(f) AS x FROM t;\n"
                   "CREATE VIEW v4 AS SELECT COUNT(*) AS c FROM t WHERE f LIKE '1';\n"
                   "CREATE VIEW v5 AS SELECT f FROM t UNION SELECT s FROM t;\n",
                   "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, f BOOLEAN NOT NULL DEFAULT false, s VARCHAR(10));\n\n"
                   "CREATE VIEW v1 AS SELECT CONCAT(s, (f)::INTEGER) AS x FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT CONCAT_WS('-', s, (f)::INTEGER) AS x FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT UPPER(f) AS x FROM t;\n\n"
                   "CREATE VIEW v4 AS SELECT COUNT(*) AS c FROM t WHERE f LIKE '1';\n\n"
                   "CREATE VIEW v5 AS SELECT f FROM t UNION SELECT s FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5",
                    "mysql_expression_unfaithful@6"},
                   1,
                   {"View `v3` kept as written: PostgreSQL has no faithful form of UPPER() (MySQL reads a boolean as "
                        "the number 1 or 0 here, and PostgreSQL reads neither as text)",
                        "View `v4` kept as written: PostgreSQL has no faithful form of LIKE (MySQL reads a boolean as "
                        "the number 1 or 0 here, and PostgreSQL reads neither as text)",
                        "View `v5` kept as written: PostgreSQL has no faithful form of UNION (MySQL takes a boolean "
                        "among values of another type as that type"}},
        // PostgreSQL's string functions take text alone, where MySQL reads
        // a number or a date as its text; CONCAT takes any type in both.
        ScriptCase{"ANumberOrDateReadAsAStringIsNamed",
                   "CREATE TABLE t (n int, d date, s varchar(10));\n"
                   "CREATE VIEW v1 AS SELECT UPPER(n) AS x, LEFT(d, 4) AS y FROM t;\n"
                   "CREATE VIEW v2 AS SELECT CONCAT(s, n) AS x, UPPER(s) AS y FROM t;\n",
                   "CREATE TABLE t (n INT, d DATE, s VARCHAR(10));\n\n"
                   "CREATE VIEW v1 AS SELECT UPPER(n) AS x, LEFT(d, 4) AS y FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT CONCAT(s, n) AS x, UPPER(s) AS y FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `v1` kept as written: PostgreSQL has no faithful form of UPPER() (MySQL reads a number, date "
                    "or JSON value as its text here, and PostgreSQL takes text alone); LEFT() (MySQL reads a number, "
                    "date or JSON value as its text here"}},
        // MySQL's wildcard, as PostgreSQL's, lists the columns a join
        // matches by name once, first: a column list over it names them so.
        ScriptCase{"AWildcardOverAJoinListsTheColumnsItMatchesOnce",
                   "CREATE TABLE a (id int NOT NULL PRIMARY KEY, n int);\n"
                   "CREATE TABLE b (id int NOT NULL PRIMARY KEY, active tinyint(1), m int);\n"
                   "CREATE VIEW v (w, x, y, z) AS SELECT * FROM a JOIN b USING (id);\n"
                   "CREATE VIEW u AS SELECT w, SUM(y) AS s, SUM(z) AS t FROM v WHERE y GROUP BY w;\n"
                   "CREATE VIEW k AS SELECT SUM(z) AS s FROM (SELECT * FROM a NATURAL JOIN b) AS d (x, y, z, q);\n"
                   "CREATE VIEW j AS SELECT SUM(y) AS s FROM (SELECT * FROM a JOIN b ON a.id = b.id) AS d (i, x, y, z);\n",
                   "CREATE TABLE a (id INT NOT NULL PRIMARY KEY, n INT);\n\n"
                   "CREATE TABLE b (id INT NOT NULL PRIMARY KEY, active BOOLEAN, m INT);\n\n"
                   "CREATE VIEW v (w, x, y, z) AS SELECT * FROM a JOIN b USING(id);\n\n"
                   "CREATE VIEW u AS SELECT w, SUM((y)::INTEGER) AS s, SUM(z) AS t FROM v WHERE y GROUP BY w;\n\n"
                   "CREATE VIEW k AS SELECT SUM((z)::INTEGER) AS s FROM (SELECT * FROM a NATURAL JOIN b) AS d (x, y, z, "
                   "q);\n\n"
                   "CREATE VIEW j AS SELECT SUM(y) AS s FROM (SELECT * FROM a JOIN b ON a.id = b.id) AS d (i, x, y, "
                   "z);\n",
                   {},
                   0},
        ScriptCase{"ANumberReadAsATruthValueIsComparedWithZero",
                   "CREATE TABLE u (id int, qty int);\nCREATE VIEW w AS SELECT id FROM u WHERE qty;\n",
                   "CREATE TABLE u (id INT, qty INT);\n\nCREATE VIEW w AS SELECT id FROM u WHERE qty <> 0;\n",
                   {},
                   0},
        ScriptCase{"ANegativeSubstringStartAndARoundedFloatAreNamed",
                   "CREATE TABLE s (name varchar(20), price decimal(10,2), weight double);\n"
                   "CREATE VIEW x AS SELECT SUBSTRING(name, -3) AS tail, SUBSTR(name, 2) AS rest FROM s;\n"
                   "CREATE VIEW z AS SELECT ROUND(AVG(weight), 1) AS w, ROUND(AVG(price), 1) AS p FROM s;\n",
                   "CREATE TABLE s (name VARCHAR(20), price DECIMAL(10,2), weight DOUBLE PRECISION);\n\n"
                   "CREATE VIEW x AS SELECT SUBSTRING(name, -3) AS tail, SUBSTR(name, 2) AS rest FROM s;\n\n"
                   "CREATE VIEW z AS SELECT ROUND((SUM(weight) / COUNT(weight)), 1) AS w, ROUND(AVG(price), 1) AS p "
                   "FROM s;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `x` kept as written: PostgreSQL has no faithful form of SUBSTRING() (MySQL counts a "
                        "negative start from the end",
                        "View `z` kept as written: PostgreSQL has no faithful form of ROUND() (PostgreSQL rounds a "
                        "floating-point number to whole numbers alone)"}},
        // MySQL gives no characters for a negative count, PostgreSQL counts
        // from the other end; a count written out as 0 or more means the same.
        ScriptCase{"ALengthNotWrittenAsACountIsNamed",
                   "CREATE TABLE s (name varchar(20), n int);\n"
                   "CREATE VIEW a AS SELECT LEFT(name, 2) AS l, RPAD(name, 5, '.') AS p, REPEAT(name, 3) AS r "
                   "FROM s;\n"
                   "CREATE VIEW b AS SELECT RIGHT(name, n) AS tail FROM s;\n"
                   "CREATE VIEW c AS SELECT LPAD(name, -1, 'x') AS p, SUBSTRING(name, 1, -1) AS q FROM s;\n",
                   "CREATE TABLE s (name VARCHAR(20), n INT);\n\n"
                   "CREATE VIEW a AS SELECT LEFT(name, 2) AS l, RPAD(name, 5, '.') AS p, REPEAT(name, 3) AS r "
                   "FROM s;\n\n"
                   "CREATE VIEW b AS SELECT RIGHT(name, n) AS tail FROM s;\n\n"
                   "CREATE VIEW c AS SELECT LPAD(name, -1, 'x') AS p, SUBSTRING(name, 1, -1) AS q FROM s;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"View `b` kept as written: PostgreSQL has no faithful form of RIGHT() (MySQL gives no "
                        "characters for a negative length, PostgreSQL drops that many from the other end",
                        "View `c` kept as written: PostgreSQL has no faithful form of LPAD() (MySQL gives NULL for a "
                        "negative length or an empty pad, PostgreSQL an empty or unpadded string; only a length "
                        "written as a whole number of 0 or more, padded by a string written out, means the same); "
                        "SUBSTRING() (MySQL gives no characters for a negative length, PostgreSQL raises an error"}},
        // A table's expressions know every column of the table, those
        // declared after them as well.
        ScriptCase{"AColumnDeclaredLaterIsKnownToACheckBeforeIt",
                   "CREATE TABLE k (a int CHECK (a + flag > 0), flag tinyint(1), CHECK (flag IN (0, 1)),"
                   " b int DEFAULT NULL);\n",
                   "CREATE TABLE k (a INT CHECK ((a)::BIGINT + (flag)::INTEGER > 0), flag BOOLEAN, b INT DEFAULT NULL, "
                   "CHECK ((flag)::INTEGER IN (0, 1)));\n",
                   {},
                   0},
        // MySQL's functions give NULL where PostgreSQL's raise an error; its
        // ATAN of two arguments is PostgreSQL's ATAN2.
        ScriptCase{"AFunctionOutsideItsDomainIsSaid",
                   "CREATE TABLE g (x double, y double);\n"
                   "CREATE VIEW r AS SELECT SQRT(x) AS root, ATAN(y, x) AS angle FROM g;\n",
                   "CREATE TABLE g (x DOUBLE PRECISION, y DOUBLE PRECISION);\n\n"
                   "CREATE VIEW r AS SELECT SQRT(x) AS root, ATAN2(y, x) AS angle FROM g;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"View `r`: SQRT() (MySQL gives NULL outside the function's domain (the square root of a negative "
                        "number, the logarithm of 0), PostgreSQL raises an error)"}},
        ScriptCase{"ACastToDecimalKeepsMysqlsScaleOfZero",
                   "CREATE TABLE s (price decimal(10,2));\n"
                   "CREATE VIEW y AS SELECT CAST(price AS DECIMAL) AS a, CAST(price AS DECIMAL(9)) AS b FROM s;\n",
                   "CREATE TABLE s (price DECIMAL(10,2));\n\n"
                   "CREATE VIEW y AS SELECT CAST(price AS DECIMAL(10,0)) AS a, CAST(price AS DECIMAL(9,0)) AS b FROM "
                   "s;\n",
                   {},
                   0},
        ScriptCase{"ADivisionSaysWhatDiffersForItsOperands",
                   "CREATE TABLE d (total decimal(10,2), qty int, weight double);\n"
                   "CREATE VIEW q AS SELECT total / qty AS unit, qty / 4 AS quarter, weight / 2 AS half FROM d;\n",
                   "CREATE TABLE d (total DECIMAL(10,2), qty INT, weight DOUBLE PRECISION);\n\n"
                   "CREATE VIEW q AS SELECT total / qty AS unit, qty / 4 AS quarter, weight / 2 AS half FROM d;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"/ (MySQL's quotient has four decimal places more than the dividend, PostgreSQL's as many as "
                        "its own rule gives (1.0 / 3 is 0.33333, not 0.33333333333333333333); MySQL's division by "
                        "zero is NULL, PostgreSQL's an error); / (PostgreSQL divides integers to an integer, MySQL to "
                        "a decimal (7 / 2 is 3, not 3.5000))"}},
        // A string MySQL writes as its bytes is text in a text column; bytes
        // that spell no text leave the DEFAULT.
        ScriptCase{"ALiteralDefaultIsJudgedAgainstItsColumn",
                   "CREATE TABLE c (v varchar(8) DEFAULT 0x41, b varchar(8) DEFAULT b'01000010', "
                   "raw varchar(8) DEFAULT 0xFF);\n",
                   "CREATE TABLE c (v VARCHAR(8) DEFAULT 'A', b VARCHAR(8) DEFAULT 'B', raw VARCHAR(8));\n",
                   {"mysql_invalid_default_dropped@1"},
                   3,
                   {"Column `raw`: the DEFAULT was removed: it uses X'FF'"}},
        // MySQL averages exact numbers to four decimal places more than they
        // have; a double's average is a double in both.
        ScriptCase{"AnAverageOfExactNumbersSaysItsScale",
                   "CREATE TABLE a (price decimal(10,2), qty int, weight double);\n"
                   "CREATE VIEW g AS SELECT AVG(price) AS p, AVG(qty) AS q FROM a;\n"
                   "CREATE VIEW h AS SELECT AVG(weight) AS w FROM a;\n",
                   "CREATE TABLE a (price DECIMAL(10,2), qty INT, weight DOUBLE PRECISION);\n\n"
                   "CREATE VIEW g AS SELECT AVG(price) AS p, AVG(qty) AS q FROM a;\n\n"
                   "CREATE VIEW h AS SELECT (SUM(weight) / COUNT(weight)) AS w FROM a;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `g`: AVG() (MySQL's average of exact numbers has four decimal places more than they have, "
                   "PostgreSQL's as many as its division gives (the average of 1, 2 and 2 is 1.6667, not "
                   "1.6666666666666667))"},
        ScriptCase{"WindowFunctionsMeanTheSame",
                   "CREATE TABLE r (id int, grp int, score decimal(6,2));\n"
                   "CREATE VIEW k AS SELECT id, rank() OVER (PARTITION BY grp ORDER BY score DESC) AS rk, "
                   "row_number() OVER (ORDER BY id) AS rn, lag(score) OVER (ORDER BY id) AS prev FROM r;\n",
                   "CREATE TABLE r (id INT, grp INT, score DECIMAL(6,2));\n\n"
                   "CREATE VIEW k AS SELECT id, rank() OVER (PARTITION BY grp ORDER BY score DESC NULLS LAST) AS rk, "
                   "row_number() OVER (ORDER BY id NULLS FIRST) AS rn, lag(score) OVER (ORDER BY id NULLS FIRST) AS "
                   "prev FROM r;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// Views judged as queries: the tables a view reads, the columns its grouping
// leaves open, and its joins, limits, sorts and windows.
const std::string kTeams =
    "CREATE TABLE t (id int PRIMARY KEY, team int, name varchar(9));\n"
    "CREATE TABLE pair (a int, b int, c int, PRIMARY KEY (a, b));\n";
// The translation of kTeams, to be changed together with it: types in capitals, names bare because
// they are lower case. It ends in a blank line, since the output puts one between statements, so a
// case appends its view's text directly. The two tables take statements 1 and 2, which makes the
// first appended statement @3; another table in kTeams would shift each finding number in the
// cases built on it. The keys differ on purpose: GROUP BY id fixes name in t, while GROUP BY a
// covers half of the key (a, b) of pair and leaves c open.
const std::string kTeamsWritten =
    "CREATE TABLE t (id INT PRIMARY KEY, team INT, name VARCHAR(9));\n\n"
    "CREATE TABLE pair (a INT, b INT, c INT, PRIMARY KEY (a, b));\n\n";
// The full reason given for an open column, held in one place because it is long. With GROUP BY
// team, team is grouped and count(*) is aggregated, but name may differ between the rows of one
// team, so it has no single value; with GROUP BY id on t the primary key fixes it and nothing is
// reported. Only the first grouping case matches this text whole, and the others stop at the
// opening parenthesis, so a change of wording in the message has to be made here alone. It is
// turned into a std::string at its use because a string and a string_view do not join with +.
constexpr std::string_view kUngrouped =
    "(neither grouped nor aggregated nor fixed by a grouped primary key: MySQL takes the value of some row of the "
    "group, PostgreSQL refuses the view)";

// MySQL outside ONLY_FULL_GROUP_BY, and MariaDB by default, answer a column
// the grouping leaves open with some row's value; PostgreSQL refuses the
// view.
INSTANTIATE_TEST_SUITE_P(
    Grouping, MysqlExpression,
    ::testing::Values(
        ScriptCase{"AColumnNeitherGroupedNorAggregatedBlocksTheView",
                   kTeams + "CREATE VIEW v AS SELECT team, name, count(*) AS n FROM t GROUP BY team;\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT team, name, count(*) AS n FROM t GROUP BY team;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of column `name` " +
                        std::string(kUngrouped)}},
        ScriptCase{"HavingAndOrderByNameOnlyWhatIsGrouped",
                   kTeams + "CREATE VIEW v AS SELECT team, count(*) AS n FROM t GROUP BY team "
                                "HAVING max(id) > 1 AND min(name) <> 'x' ORDER BY n, name;\n"
                                "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING id > 1;\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT team, count(*) AS n FROM t GROUP BY team "
                                       "HAVING max(id) > 1 AND min(name) <> 'x' ORDER BY n NULLS FIRST, name NULLS "
                                       "FIRST;\n\n"
                                       "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING id > 1;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of column `name` (",
                        "View `w` kept as written: PostgreSQL has no faithful form of column `id` ("}},
        ScriptCase{"AnAggregateWithoutGroupByGroupsEveryRow",
                   kTeams + "CREATE VIEW v AS SELECT name, count(*) AS n FROM t;\n"
                                "CREATE VIEW w AS SELECT name, (SELECT max(id) FROM t) AS top FROM t;\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT name, count(*) AS n FROM t;\n\n"
                                       "CREATE VIEW w AS SELECT name, (SELECT max(id) FROM t) AS top FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of column `name` ("}},
        ScriptCase{"AGroupedPrimaryKeyFixesItsTablesColumns",
                   kTeams + "CREATE TABLE u (uid int, tid int);\n"
                                "CREATE VIEW v AS SELECT t.id, t.name, count(u.uid) AS n FROM t JOIN u "
                                "ON u.tid = t.id GROUP BY t.id;\n"
                                "CREATE VIEW w AS SELECT * FROM t GROUP BY id;\n",
                   kTeamsWritten + "CREATE TABLE u (uid INT, tid INT);\n\n"
                                       "CREATE VIEW v AS SELECT t.id, t.name, count(u.uid) AS n FROM t JOIN u "
                                       "ON u.tid = t.id GROUP BY t.id;\n\n"
                                       "CREATE VIEW w AS SELECT * FROM t GROUP BY id;\n",
                   {},
                   0},
        // The key fixes only its own table's columns, and only whole.
        ScriptCase{"AKeyGroupedInPartOrAnotherTablesColumnIsOpen",
                   kTeams + "CREATE VIEW v AS SELECT a, c, count(*) AS n FROM pair GROUP BY a;\n"
                                "CREATE VIEW w AS SELECT t.id, pair.c FROM t JOIN pair ON pair.a = t.id "
                                "GROUP BY t.id;\n"
                                "CREATE VIEW x AS SELECT * FROM t GROUP BY team;\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT a, c, count(*) AS n FROM pair GROUP BY a;\n\n"
                                       "CREATE VIEW w AS SELECT t.id, pair.c FROM t JOIN pair ON pair.a = t.id "
                                       "GROUP BY t.id;\n\n"
                                       "CREATE VIEW x AS SELECT * FROM t GROUP BY team;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                        "mysql_expression_unfaithful@5"},
                   1,
                   {"no faithful form of column `c` (", "no faithful form of column `pair.c` (",
                        "no faithful form of `*` ("}},
        // PostgreSQL: "subquery uses ungrouped column from outer query".
        ScriptCase{"ASubqueryReadsTheOuterQuerysGroupedColumnsAlone",
                   kTeams + "CREATE TABLE u (uid int, tid int);\n"
                                "CREATE VIEW v AS SELECT team, (SELECT count(*) FROM u WHERE u.tid = t.id) AS n "
                                "FROM t GROUP BY team;\n"
                                "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING EXISTS (SELECT 1 FROM u "
                                "WHERE tid = id);\n"
                                "CREATE VIEW x AS SELECT team, t.id IN (SELECT tid FROM u) AS b FROM t GROUP BY "
                                "team;\n"
                                "CREATE VIEW y AS SELECT id, (SELECT count(*) FROM u WHERE tid = team) AS n FROM t "
                                "GROUP BY id;\n"
                                "CREATE VIEW z AS SELECT team, (SELECT max(uid) FROM u WHERE u.tid = max(t.id)) AS "
                                "n FROM t GROUP BY team HAVING EXISTS (SELECT 1 FROM u WHERE u.tid = t.team);\n",
                   kTeamsWritten + "CREATE TABLE u (uid INT, tid INT);\n\n"
                                       "CREATE VIEW v AS SELECT team, (SELECT count(*) FROM u WHERE u.tid = t.id) AS "
                                       "n FROM t GROUP BY team;\n\n"
                                       "CREATE VIEW w AS SELECT team FROM t GROUP BY team HAVING EXISTS (SELECT 1 "
                                       "FROM u WHERE tid = id);\n\n"
                                       "CREATE VIEW x AS SELECT team, t.id IN (SELECT tid FROM u) AS b FROM t GROUP "
                                       "BY team;\n\n"
                                       "CREATE VIEW y AS SELECT id, (SELECT count(*) FROM u WHERE tid = team) AS n "
                                       "FROM t GROUP BY id;\n\n"
                                       "CREATE VIEW z AS SELECT team, (SELECT max(uid) FROM u WHERE u.tid = "
                                       "max(t.id)) AS n FROM t GROUP BY team HAVING EXISTS (SELECT 1 FROM u WHERE "
                                       "u.tid = t.team);\n",
                   {"mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5",
                        "mysql_expression_unfaithful@6"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of column `t.id` (",
                        "View `w` kept as written: PostgreSQL has no faithful form of column `id` (",
                        "View `x` kept as written: PostgreSQL has no faithful form of column `t.id` ("}},
        // MySQL tells table aliases apart by their bytes.
        ScriptCase{"AliasesOfAnotherCaseAreOtherTables",
                   kTeams + "CREATE VIEW v AS SELECT a.id, A.id AS other FROM t a JOIN t A ON A.team = a.id "
                                "GROUP BY a.id;\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT a.id, A.id AS other FROM t a JOIN t A ON A.team = a.id "
                                       "GROUP BY a.id;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of column `A.id` ("}},
        ScriptCase{"GroupingByPlaceOrAliasGroupsTheItem",
                   kTeams + "CREATE VIEW v AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY 1;\n"
                                "CREATE VIEW w AS SELECT team + 1 AS tier, count(*) AS n FROM t GROUP BY tier;\n"
                                "CREATE VIEW x AS SELECT upper(name) AS who, count(*) AS n FROM t "
                                "GROUP BY UPPER(`name`);\n",
                   kTeamsWritten + "CREATE VIEW v AS SELECT (team)::BIGINT + 1 AS tier, count(*) AS n FROM t GROUP BY 1;\n\n"
                                       "CREATE VIEW w AS SELECT (team)::BIGINT + 1 AS tier, count(*) AS n FROM t GROUP BY "
                                       "tier;\n\n"
                                       "CREATE VIEW x AS SELECT upper(name) AS who, count(*) AS n FROM t "
                                       "GROUP BY UPPER(name);\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// A view reads the tables and views its section declared before it, named
// as MySQL names them: byte for byte.
INSTANTIATE_TEST_SUITE_P(
    TablesNamed, MysqlExpression,
    ::testing::Values(
        ScriptCase{"ATableOfAnotherSpellingIsNamed",
                   "CREATE TABLE Users (id int);\nCREATE VIEW v AS SELECT id FROM users;\n",
                   "CREATE TABLE \"Users\" (id INT);\n\nCREATE VIEW v AS SELECT id FROM users;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of table `users` (no table or "
                        "view of that name that the translation read comes before it in its database; MySQL "
                        "matches table names byte for byte)"}},
        ScriptCase{"ATableNeverDeclaredOrDeclaredAfterIsNamed",
                   "CREATE VIEW v AS SELECT id FROM later;\nCREATE TABLE later (id int);\n"
                   "CREATE VIEW w AS SELECT id FROM later JOIN ghosts USING (id);\n",
                   "CREATE VIEW v AS SELECT id FROM later;\n\nCREATE TABLE later (id INT);\n\n"
                   "CREATE VIEW w AS SELECT id FROM later JOIN ghosts USING(id);\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@3"},
                   1,
                   {"no faithful form of table `later` (", "no faithful form of table `ghosts` ("}},
        ScriptCase{"ATableOfAnotherDatabaseIsNamed",
                   "USE shop;\nCREATE TABLE t (id int);\nCREATE VIEW v AS SELECT id FROM shop.t;\n"
                   "CREATE VIEW w AS SELECT id FROM other_db.t;\n"
                   "USE other_db;\nCREATE VIEW x AS SELECT id FROM t;\n",
                   "CREATE TABLE t (id INT);\n\nCREATE VIEW v AS SELECT id FROM t;\n\n"
                   "CREATE VIEW w AS SELECT id FROM other_db.t;\n\nCREATE VIEW x AS SELECT id FROM t;\n",
                   {"mysql_expression_unfaithful@4", "mysql_expression_unfaithful@6"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of table `other_db.t` (a table "
                        "of another database, which the output does not hold)",
                        "View `x` kept as written: PostgreSQL has no faithful form of table `t` (no table"}},
        // MySQL 8's TABLE t is SELECT * FROM t, and is written so.
        ScriptCase{"ATableBodyReadsItsTableAsASelectDoes",
                   "CREATE TABLE Users (id int, flag tinyint(1));\nCREATE VIEW a AS TABLE Users ORDER BY id;\n"
                   "CREATE VIEW b AS TABLE users;\n"
                   "CREATE VIEW c AS SELECT * FROM (TABLE Users) x WHERE x.flag = 1 UNION TABLE Users;\n",
                   "CREATE TABLE \"Users\" (id INT, flag BOOLEAN);\n\n"
                   "CREATE VIEW a AS SELECT * FROM \"Users\" ORDER BY id NULLS FIRST;\n\n"
                   "CREATE VIEW b AS SELECT * FROM users;\n\n"
                   "CREATE VIEW c AS SELECT * FROM (SELECT * FROM \"Users\") x WHERE (x.flag)::INTEGER = 1 UNION "
                   "SELECT * FROM \"Users\";\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `b` kept as written: PostgreSQL has no faithful form of table `users` (no table"}},
        ScriptCase{"ATableBodyOfItsOwnDatabaseNamesItsTableBare",
                   "USE shop;\nCREATE TABLE t (id int);\nCREATE VIEW v AS TABLE shop.t;\n",
                   "CREATE TABLE t (id INT);\n\nCREATE VIEW v AS SELECT * FROM t;\n",
                   {},
                   0},
        // PostgreSQL changes a view's query by CREATE OR REPLACE VIEW alone:
        // MySQL's ALTER VIEW ... AS is translated as one, its query as a
        // view's.
        ScriptCase{"AnAlteredViewsQueryIsTranslated",
                   "CREATE TABLE t (id int, flag tinyint(1));\nCREATE VIEW v AS SELECT id FROM t;\n"
                   "ALTER VIEW `v` AS SELECT id FROM t WHERE flag = 1;\n",
                   "CREATE TABLE t (id INT, flag BOOLEAN);\n\nCREATE VIEW v AS SELECT id FROM t;\n\n"
                   "DROP VIEW v;\n\nCREATE VIEW v AS SELECT id FROM t WHERE (flag)::INTEGER = 1;\n",
                   {},
                   0},
        ScriptCase{"AViewReadsTheViewsBeforeItAndItsCommonTables",
                   "CREATE TABLE t (id int);\nCREATE VIEW a AS SELECT id FROM t;\n"
                   "CREATE VIEW b AS WITH near AS (SELECT id FROM a) SELECT id FROM near;\n",
                   "CREATE TABLE t (id INT);\n\nCREATE VIEW a AS SELECT id FROM t;\n\n"
                   "CREATE VIEW b AS WITH near AS (SELECT id FROM a) SELECT id FROM near;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// One statement, so the first view a case appends is statement 2 and its findings end in @2. The
// names are all lower case and come out without quotes, which keeps these cases about the query's
// form and not about spelling. The integer total also shows widening: total * 2 is written
// (total)::BIGINT * 2, so the product is computed in the wider type. The cases join o with itself
// under aliases, so no second table is needed for the join forms.
const std::string kOrders = "CREATE TABLE o (id int PRIMARY KEY, cid int, total int);\n";
// Must stay the exact translation of kOrders, ending with the blank line that separates it from
// the view. For the comma limit, the expected output is this text followed by the view with LIMIT
// 10 OFFSET 5: in MySQL's LIMIT 5, 10 the first number is the rows skipped and the second the rows
// returned, so the two change places. A column added to kOrders has to be added here in its
// PostgreSQL spelling, or each case that starts from the pair expects the wrong table.
const std::string kOrdersWritten = "CREATE TABLE o (id INT PRIMARY KEY, cid INT, total INT);\n\n";

// The query forms PostgreSQL writes otherwise are written so; those it
// lacks keep the view as written, named.
INSTANTIATE_TEST_SUITE_P(
    QueryPieces, MysqlExpression,
    ::testing::Values(
        ScriptCase{"TheCommaLimitTakesOffset",
                   kOrders + "CREATE VIEW v AS SELECT id FROM o LIMIT 5, 10;\n",
                   kOrdersWritten + "CREATE VIEW v AS SELECT id FROM o LIMIT 10 OFFSET 5;\n",
                   {},
                   0},
        // MySQL sorts NULL before every value, PostgreSQL after.
        ScriptCase{"SortsPutNullWhereMysqlDoes",
                   kOrders + "CREATE VIEW v AS SELECT id, sum(total) OVER (PARTITION BY cid ORDER BY id DESC "
                                 "ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS running FROM o ORDER BY total, id "
                                 "DESC;\n",
                   kOrdersWritten + "CREATE VIEW v AS SELECT id, sum(total) OVER (PARTITION BY cid ORDER BY id "
                                        "DESC NULLS LAST ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS running FROM o "
                                        "ORDER BY total NULLS FIRST, id DESC NULLS LAST;\n",
                   {},
                   0},
        // A join without a condition is a cross join in MySQL; STRAIGHT_JOIN,
        // index hints and SELECT modifiers steer its executor alone.
        ScriptCase{"JoinsTakePostgresForms",
                   kOrders + "CREATE VIEW v AS SELECT SQL_NO_CACHE a.id FROM o a JOIN o b "
                                 "STRAIGHT_JOIN o c ON c.id = a.id;\n"
                                 "CREATE VIEW w AS SELECT o.id FROM o USE INDEX (PRIMARY) CROSS JOIN o AS p ON "
                                 "p.cid = o.id;\n",
                   kOrdersWritten + "CREATE VIEW v AS SELECT a.id FROM o a CROSS JOIN o b INNER JOIN o c ON "
                                        "c.id = a.id;\n\n"
                                        "CREATE VIEW w AS SELECT o.id FROM o INNER JOIN o AS p ON p.cid = o.id;\n",
                   {},
                   0},
        ScriptCase{"CountOfSeveralDistinctArgumentsBlocksTheView",
                   kOrders + "CREATE VIEW v AS SELECT COUNT(DISTINCT cid, total) AS n FROM o;\n",
                   kOrdersWritten + "CREATE VIEW v AS SELECT COUNT(DISTINCT cid, total) AS n FROM o;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of COUNT() (PostgreSQL's function "
                    "of that name takes no call of this many arguments); COUNT(DISTINCT ...) (PostgreSQL's aggregates "
                    "take DISTINCT over one argument)"}},
        // MySQL names an unnamed column after its text; PostgreSQL
        // otherwise. Only the first SELECT of a union names the columns, and
        // a view's own column list names them all.
        ScriptCase{"AnUnnamedColumnIsSaid",
                   kOrders + "CREATE VIEW v AS SELECT id, total * 2 FROM o UNION SELECT 1, 2;\n"
                                 "CREATE VIEW w (a, b) AS SELECT id, total * 2 FROM o;\n"
                                 "CREATE VIEW x AS SELECT id FROM o WHERE EXISTS (SELECT 1 FROM o);\n",
                   kOrdersWritten + "CREATE VIEW v AS SELECT id, (total)::BIGINT * 2 FROM o UNION SELECT 1, 2;\n\n"
                                        "CREATE VIEW w (a, b) AS SELECT id, (total)::BIGINT * 2 FROM o;\n\n"
                                        "CREATE VIEW x AS SELECT id FROM o WHERE EXISTS (SELECT 1 FROM o);\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"View `v`: select item 2, unnamed (MySQL names the view's column after the "
                        "expression's text, PostgreSQL otherwise)"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
