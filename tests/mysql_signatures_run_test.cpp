// Expression pieces whose operands are of classes PostgreSQL's form of the
// piece does not take, through the built binary: each is named with the
// types it meets, and the statement that holds it kept as written or left
// without it; integers computed as MySQL computes them are written so.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

// One parameterized suite carries all the cases below: the fixture adds no state or setup to
// TestWithParam, so each ScriptCase must hold everything its run needs. A case goes from its table
// through GetParam() to the single test body. Its lambda turns the case's name into the last part
// of the test's name, as in
// Comparisons/MysqlSignature.IsWrittenForItsOperandsOrNamed/ABooleanComparedWithAString.
// GoogleTest therefore needs names made of letters, digits and underscores, with none repeated
// within an instantiation, and a different prefix (Comparisons, Choices, ...) for each
// instantiation of this suite.
class MysqlSignature : public ::testing::TestWithParam<ScriptCase> {};

// Runs once per ScriptCase and leaves all checking to expect_script_run. A case gives, in order,
// its name, the MySQL script, the PostgreSQL text, the findings as rule@statement, a number that
// is 0 where no finding is listed, and pieces of messages. Statements count from 1 in the MySQL
// script, the CREATE TABLE included. In ABooleanComparedWithAStringWrittenOut the table is 1, view
// `yes` 2 and view `one` 3: comparing with 'Y' gives mysql_expression_unfaithful@2, while '1'
// means the same in both databases, so no @3 is listed. Inserting a statement shifts every later
// number.
TEST_P(MysqlSignature, IsWrittenForItsOperandsOrNamed) {
  expect_script_run(GetParam());
}

// MySQL compares values of any two types; PostgreSQL those of one family,
// and refuses the view, or the CHECK, that compares others.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, MysqlSignature,
    ::testing::Values(
        ScriptCase{"TheIssuesScriptLosesNoViewUnsaid",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select `t`.`id` AS `id` from `t` where (`t`.`name` = `t`.`d`);\n"
                   "CREATE VIEW `v2` AS select coalesce(`t`.`name`,0) AS `x` from `t`;\n"
                   "CREATE VIEW `v3` AS select (`t`.`id` * `t`.`id`) AS `sq` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT t.id AS id FROM t WHERE (t.name = t.d);\n\n"
                   "CREATE VIEW v2 AS SELECT coalesce(t.name, 0) AS x FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT ((t.id)::BIGINT * t.id) AS sq FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `v1` kept as written: PostgreSQL has no faithful form of = (PostgreSQL "
                    "compares no text with date)",
                    "View `v2` kept as written: PostgreSQL has no faithful form of coalesce() (MySQL "
                    "takes values of any types as one, PostgreSQL takes no text and integer as one type)"}},
        ScriptCase{"ABooleanComparedWithAString",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id` from `t` where (`t`.`f` = `t`.`name`);\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id FROM t WHERE (t.f = t.name);\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of = (PostgreSQL "
                    "compares no boolean with text)"}},
        ScriptCase{"ABooleanComparedWithAStringWrittenOut",
                   "CREATE TABLE `u` (`id` int, `active` tinyint(1));\n"
                   "CREATE VIEW `yes` AS select `u`.`id` AS `id` from `u` where (`u`.`active` = 'Y');\n"
                   "CREATE VIEW `one` AS select `u`.`id` AS `id` from `u` where (`u`.`active` = '1');\n",
                   "CREATE TABLE u (id INT, active BOOLEAN);\n\n"
                   "CREATE VIEW yes AS SELECT u.id AS id FROM u WHERE (u.active = 'Y');\n\n"
                   "CREATE VIEW one AS SELECT u.id AS id FROM u WHERE (u.active = '1');\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"= (MySQL compares a boolean with a string as numbers, PostgreSQL reads the string "
                    "as a boolean; only '0' and '1' mean the same)"}},
        ScriptCase{"AStringComparedWithADateInACheck",
                   "CREATE TABLE `c` (`name` varchar(10), `d` date, CONSTRAINT `c_chk` CHECK (`name` <> `d`));\n",
                   "CREATE TABLE c (name VARCHAR(10), d DATE);\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   {"<> (PostgreSQL compares no text with date)"}},
        ScriptCase{"ADateComparedWithANumber",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id` from `t` where (`t`.`d` > 20200101);\n"
                   "CREATE VIEW `w` AS select `t`.`id` AS `id` from `t` where (`t`.`d` between "
                   "20200101 and 20201231);\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id FROM t WHERE (t.d > 20200101);\n\n"
                   "CREATE VIEW w AS SELECT t.id AS id FROM t WHERE (t.d BETWEEN 20200101 AND 20201231);\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"> (PostgreSQL compares no date with integer)",
                    "BETWEEN (PostgreSQL compares no date with integer)"}},
        ScriptCase{"RowsAreComparedValueByValue",
                   "CREATE TABLE `t` (`a` int, `b` varchar(5), `f` tinyint(1));\n"
                   "CREATE VIEW `v` AS select `t`.`a` AS `a` from `t` where ((`t`.`a`,`t`.`b`) in "
                   "((1,'x'),(2,'y'))) and ((`t`.`f`,`t`.`a`) = (1,2));\n"
                   "CREATE VIEW `w` AS select `t`.`a` AS `a` from `t` where ((`t`.`a`,`t`.`b`) = "
                   "(`t`.`b`,`t`.`a`));\n",
                   "CREATE TABLE t (a INT, b VARCHAR(5), f BOOLEAN);\n\n"
                   "CREATE VIEW v AS SELECT t.a AS a FROM t WHERE ((t.a, t.b) IN ((1, 'x'), (2, 'y'))) "
                   "AND (((t.f)::INTEGER, t.a) = (1, 2));\n\n"
                   "CREATE VIEW w AS SELECT t.a AS a FROM t WHERE ((t.a, t.b) = (t.b, t.a));\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of = (MySQL compares a "
                    "string with a number as numbers, PostgreSQL does not compare them)"}}),
    [](const auto& info) { return info.param.name; });

// Where one of several values is taken, MySQL takes values of any types as
// one (a string, where their families differ); PostgreSQL refuses what it
// cannot take as one type.
INSTANTIATE_TEST_SUITE_P(
    Choices, MysqlSignature,
    ::testing::Values(
        ScriptCase{"CaseBranchesOfTextAndANumber",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (case when (`t`.`id` > 0) then `t`.`name` else 0 end) AS "
                   "`x` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT (CASE WHEN (t.id > 0) THEN t.name ELSE 0 END) AS x FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"CASE (MySQL takes values of any types as one, PostgreSQL takes no text and "
                    "integer as one type)"}},
        ScriptCase{"IfnullOfADateAndAString",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select ifnull(`t`.`d`,'') AS `x` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT COALESCE(t.d, '') AS x FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"ifnull() (MySQL takes values of any types as one, PostgreSQL takes no date and "
                    "text as one type)"}},
        ScriptCase{"UnionOfADatetimeADateAndText",
                   "CREATE TABLE `e` (`at` datetime, `d` date, `note` varchar(20));\n"
                   "CREATE VIEW `v` AS select `e`.`at` AS `x` from `e` union select `e`.`d` AS `d` "
                   "from `e` union select `e`.`note` AS `note` from `e`;\n",
                   "CREATE TABLE e (at TIMESTAMP(0), d DATE, note VARCHAR(20));\n\n"
                   "CREATE VIEW v AS SELECT e.at AS x FROM e UNION SELECT e.d AS d FROM e UNION SELECT "
                   "e.note AS note FROM e;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"UNION (MySQL takes values of any types as one, PostgreSQL takes no timestamp and "
                    "text as one type)"}},
        ScriptCase{"GreatestAndLeastOfMixedTypes",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select greatest(`t`.`id`,`t`.`name`) AS `x`, "
                   "least(`t`.`d`,`t`.`id`) AS `y` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT greatest(t.id, t.name) AS x, least(t.d, t.id) AS y FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"},
                   1,
                   {"greatest() (MySQL takes values of any types as one, PostgreSQL takes no integer "
                    "and text as one type); least() (MySQL takes values of any types as one, "
                    "PostgreSQL takes no date and integer as one type)"}},
        ScriptCase{"ALagsDefaultOfAnotherType",
                   "CREATE TABLE `t` (`id` int, `name` varchar(20));\n"
                   "CREATE VIEW `v` AS select lag(`t`.`name`,1,0) over (order by `t`.`id`) AS `x` from `t`;\n"
                   "CREATE VIEW `w` AS select lead(`t`.`name`,1,'') over (order by `t`.`id`) AS `x` from `t`;\n",
                   "CREATE TABLE t (id INT, name VARCHAR(20));\n\n"
                   "CREATE VIEW v AS SELECT lag(t.name, 1, 0) OVER (ORDER BY t.id NULLS FIRST) AS x FROM t;\n\n"
                   "CREATE VIEW w AS SELECT lead(t.name, 1, '') OVER (ORDER BY t.id NULLS FIRST) AS x FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"lag() (MySQL takes values of any types as one, PostgreSQL takes no text and "
                    "integer as one type)"}},
        // A union compares its rows to give each once.
        ScriptCase{"AUnionOfJsonGivingEachRowOnce",
                   "CREATE TABLE `j` (`id` int, `doc` json);\n"
                   "CREATE VIEW `once` AS select `j`.`doc` AS `doc` from `j` union select `j`.`doc` AS "
                   "`doc` from `j`;\n"
                   "CREATE VIEW `every` AS select `j`.`doc` AS `doc` from `j` union all select "
                   "`j`.`doc` AS `doc` from `j`;\n",
                   "CREATE TABLE j (id INT, doc JSON);\n\n"
                   "CREATE VIEW once AS SELECT j.doc AS doc FROM j UNION SELECT j.doc AS doc FROM j;\n\n"
                   "CREATE VIEW every AS SELECT j.doc AS doc FROM j UNION ALL SELECT j.doc AS doc FROM j;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"UNION (PostgreSQL has no equality of json values, which it needs here)"}},
        // PostgreSQL neither sorts JSON nor gives each JSON value once.
        ScriptCase{"JsonSortedOrGivenOnce",
                   "CREATE TABLE `j` (`id` int, `doc` json);\n"
                   "CREATE VIEW `d` AS select distinct `j`.`doc` AS `doc` from `j`;\n"
                   "CREATE VIEW `o` AS select `j`.`id` AS `id` from `j` order by `j`.`doc`;\n"
                   "CREATE VIEW `w` AS select row_number() over (partition by `j`.`doc` order by "
                   "`j`.`id`) AS `n` from `j`;\n"
                   "CREATE VIEW `fine` AS select distinct `j`.`id` AS `id` from `j` order by `j`.`id`;\n",
                   "CREATE TABLE j (id INT, doc JSON);\n\n"
                   "CREATE VIEW d AS SELECT DISTINCT j.doc AS doc FROM j;\n\n"
                   "CREATE VIEW o AS SELECT j.id AS id FROM j ORDER BY j.doc NULLS FIRST;\n\n"
                   "CREATE VIEW w AS SELECT row_number() OVER (PARTITION BY j.doc ORDER BY j.id NULLS "
                   "FIRST) AS n FROM j;\n\n"
                   "CREATE VIEW fine AS SELECT DISTINCT j.id AS id FROM j ORDER BY j.id NULLS FIRST;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"View `d` kept as written: PostgreSQL has no faithful form of DISTINCT (PostgreSQL "
                    "has no equality of json values, which it needs here)",
                    "View `o` kept as written: PostgreSQL has no faithful form of ORDER BY (PostgreSQL "
                    "orders no values of type json)",
                    "View `w` kept as written: PostgreSQL has no faithful form of PARTITION BY "
                    "(PostgreSQL has no equality of json values, which it needs here)"}},
        // The column a later view reads of a union is of the class its
        // branches share.
        ScriptCase{"AUnionsColumnIsOfTheClassItsBranchesShare",
                   "CREATE TABLE `t` (`id` int, `name` varchar(20));\n"
                   "CREATE VIEW `u` AS select NULL AS `x` from `t` union all select `t`.`name` AS "
                   "`name` from `t`;\n"
                   "CREATE VIEW `w` AS select `u`.`x` AS `x` from `u` where (`u`.`x` = 5);\n",
                   "CREATE TABLE t (id INT, name VARCHAR(20));\n\n"
                   "CREATE VIEW u AS SELECT NULL AS x FROM t UNION ALL SELECT t.name AS name FROM t;\n\n"
                   "CREATE VIEW w AS SELECT u.x AS x FROM u WHERE (u.x = 5);\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"= (MySQL compares a string with a number as numbers, PostgreSQL does not compare them)"}}),
    [](const auto& info) { return info.param.name; });

// A function given an argument of a class its PostgreSQL namesake does not
// take.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MysqlSignature,
    ::testing::Values(
        ScriptCase{"FunctionsGivenAnArgumentOfAnotherType",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), `d` date, `f` tinyint(1), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select char_length(`t`.`id`) AS `a`, abs(`t`.`name`) AS `b`, "
                   "round(`t`.`name`) AS `c` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), d DATE, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT char_length(t.id) AS a, abs(t.name) AS b, round(t.name) AS "
                   "c FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"char_length() (MySQL reads a number, date or JSON value as its text here, and "
                    "PostgreSQL takes text alone); abs() (MySQL reads a string as a number here, "
                    "PostgreSQL does not); round() (MySQL reads a string as a number here, PostgreSQL does not)"}},
        ScriptCase{"JsonInMinOrMax",
                   "CREATE TABLE `j` (`id` int, `doc` json);\n"
                   "CREATE VIEW `v` AS select max(`j`.`doc`) AS `x`, min(`j`.`doc`) AS `y` from `j`;\n",
                   "CREATE TABLE j (id INT, doc JSON);\n\n"
                   "CREATE VIEW v AS SELECT max(j.doc) AS x, min(j.doc) AS y FROM j;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"max() (PostgreSQL orders no values of type json); min() (PostgreSQL orders no "
                    "values of type json)"}},
        ScriptCase{"TheKeywordFormsGivenAnArgumentOfAnotherType",
                   "CREATE TABLE `t` (`id` int, `name` varchar(9));\n"
                   "CREATE VIEW `v` AS select trim(`t`.`id`) AS `a`, substring(`t`.`id`,2) AS `b`, "
                   "position(`t`.`id` in `t`.`name`) AS `c`, ceil(`t`.`name`) AS `d`, trim(`t`.`name`) "
                   "AS `e` from `t`;\n",
                   "CREATE TABLE t (id INT, name VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT TRIM(t.id) AS a, SUBSTRING(t.id, 2) AS b, POSITION(t.id IN "
                   "t.name) AS c, CEIL(t.name) AS d, TRIM(t.name) AS e FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"TRIM() (MySQL reads a number, date or JSON value as its text here, and PostgreSQL "
                    "takes text alone); SUBSTRING() (MySQL reads a number, date or JSON value as its "
                    "text here, and PostgreSQL takes text alone); POSITION() (MySQL reads a number, "
                    "date or JSON value as its text here, and PostgreSQL takes text alone); CEIL() "
                    "(MySQL reads a string as a number here, PostgreSQL does not)"}}),
    [](const auto& info) { return info.param.name; });

// MySQL adds, subtracts and multiplies integers in 64 bits; PostgreSQL in
// the wider operand's width, which overflows at 2^31 for INT. One operand
// is cast to BIGINT, and what it gives is a BIGINT to the pieces above it,
// a view over the view included.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, MysqlSignature,
    ::testing::Values(
        ScriptCase{"IntegersAreAddedAndMultipliedOverBigint",
                   "CREATE TABLE `n` (`id` int, `s` smallint, `b` bigint, `p` decimal(12,2), "
                   "CONSTRAINT `n_chk` CHECK (`id` * 1000 > 0), CONSTRAINT `n_day` CHECK (`s` <= 24 * 60));\n"
                   "CREATE VIEW `v` AS select (`n`.`s` + `n`.`s`) AS `a`, ((`n`.`id` * `n`.`id`) - "
                   "`n`.`id`) AS `b`, (`n`.`b` * 2) AS `c`, (`n`.`id` + `n`.`p`) AS `d`, (1 - "
                   "`n`.`id`) AS `e` from `n`;\n"
                   "CREATE VIEW `w` AS select (`v`.`b` + 1) AS `x`, (`v`.`a` * `v`.`e`) AS `y` from `v`;\n",
                   "CREATE TABLE n (id INT, s SMALLINT, b BIGINT, p DECIMAL(12,2), CONSTRAINT n_chk "
                   "CHECK ((id)::BIGINT * 1000 > 0), CONSTRAINT n_day CHECK (s <= 24 * 60));\n\n"
                   "CREATE VIEW v AS SELECT ((n.s)::BIGINT + n.s) AS a, (((n.id)::BIGINT * n.id) - "
                   "n.id) AS b, (n.b * 2) AS c, (n.id + n.p) AS d, (1 - (n.id)::BIGINT) AS e FROM n;\n\n"
                   "CREATE VIEW w AS SELECT (v.b + 1) AS x, (v.a * v.e) AS y FROM v;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// A cast MySQL makes of what PostgreSQL refuses, or writes otherwise.
INSTANTIATE_TEST_SUITE_P(
    Casts, MysqlSignature,
    ::testing::Values(
        ScriptCase{"ACastToDecimalBeyondItsDigits",
                   "CREATE TABLE `n` (`id` int, `b` bigint, `p` decimal(12,2));\n"
                   "CREATE VIEW `fits` AS select cast(`n`.`id` as decimal) AS `a`, cast(`n`.`p` as "
                   "decimal(12,0)) AS `b` from `n`;\n"
                   "CREATE VIEW `clips` AS select cast(`n`.`b` as decimal) AS `a` from `n`;\n"
                   "CREATE VIEW `scaled` AS select cast(`n`.`id` as decimal(10,2)) AS `a` from `n`;\n",
                   "CREATE TABLE n (id INT, b BIGINT, p DECIMAL(12,2));\n\n"
                   "CREATE VIEW fits AS SELECT CAST(n.id AS DECIMAL(10,0)) AS a, CAST(n.p AS "
                   "DECIMAL(12,0)) AS b FROM n;\n\n"
                   "CREATE VIEW clips AS SELECT CAST(n.b AS DECIMAL(10,0)) AS a FROM n;\n\n"
                   "CREATE VIEW scaled AS SELECT CAST(n.id AS DECIMAL(10,2)) AS a FROM n;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"CAST(... AS DECIMAL) (MySQL clips a value of type bigint beyond the digits of the "
                    "numeric it is cast to, PostgreSQL refuses the query)",
                    "CAST(... AS DECIMAL(10,2)) (MySQL clips a value of type integer beyond the digits "
                    "of the numeric it is cast to, PostgreSQL refuses the query)"}},
        ScriptCase{"AnEnumCastToDecimal",
                   "CREATE TABLE `k` (`e` enum('a','b'));\n"
                   "CREATE VIEW `v` AS select cast(`k`.`e` as decimal(10,2)) AS `x` from `k`;\n",
                   "CREATE TABLE k (e VARCHAR(255));\n\n"
                   "CREATE VIEW v AS SELECT CAST(k.e AS DECIMAL(10,2)) AS x FROM k;\n",
                   {"mysql_enum_to_varchar@1", "mysql_expression_unfaithful@2"},
                   1,
                   {"CAST(... AS DECIMAL(10,2)) (MySQL casts any value of type text to numeric, an "
                    "ENUM by its place in the list, PostgreSQL refuses what is not written as one)"}},
        ScriptCase{"AFloatCastToChar",
                   "CREATE TABLE `r` (`f` double);\n"
                   "CREATE VIEW `v` AS select cast(`r`.`f` as char) AS `x` from `r`;\n",
                   "CREATE TABLE r (f DOUBLE PRECISION);\n\n"
                   "CREATE VIEW v AS SELECT CAST(r.f AS TEXT) AS x FROM r;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"CAST(... AS CHAR) (MySQL writes a floating-point number in other digits than "
                    "PostgreSQL (0.00001, not 1e-05))"}},
        ScriptCase{"ANumberCastToADate",
                   "CREATE TABLE `n` (`id` int);\n"
                   "CREATE VIEW `v` AS select cast(`n`.`id` as date) AS `x` from `n`;\n",
                   "CREATE TABLE n (id INT);\n\n"
                   "CREATE VIEW v AS SELECT CAST(n.id AS DATE) AS x FROM n;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"CAST(... AS DATE) (MySQL casts a value of type integer to date by its own rules, "
                    "PostgreSQL casts none)"}}),
    [](const auto& info) { return info.param.name; });

// What PostgreSQL resolves as MySQL does stays as it is: numbers of mixed
// kinds, strings of either type, a date with a string written out or with a
// timestamp.
INSTANTIATE_TEST_SUITE_P(
    SameInBoth, MysqlSignature,
    ::testing::Values(
        ScriptCase{"WhatPostgresReadsAlikeStaysTheSame",
                   "CREATE TABLE `m` (`id` int, `p` decimal(10,2), `name` varchar(20), `note` text, "
                   "`d` date, `at` datetime, `r` double);\n"
                   "CREATE VIEW `v` AS select `m`.`id` AS `id` from `m` where `m`.`id` = `m`.`p` and "
                   "`m`.`name` = `m`.`note` and `m`.`d` = '2020-01-01' and `m`.`d` < `m`.`at` and "
                   "`m`.`r` > `m`.`p`;\n"
                   "CREATE VIEW `w` AS select (`m`.`p` + 1) AS `a`, (`m`.`r` * `m`.`id`) AS `b`, "
                   "coalesce(`m`.`name`,'none') AS `c`, coalesce(`m`.`id`,`m`.`p`) AS `e`, "
                   "coalesce(`m`.`d`,`m`.`at`) AS `f` from `m`;\n"
                   "CREATE VIEW `u` AS select `m`.`d` AS `x` from `m` union select `m`.`at` AS `at` from `m`;\n",
                   "CREATE TABLE m (id INT, p DECIMAL(10,2), name VARCHAR(20), note TEXT, d DATE, at "
                   "TIMESTAMP(0), r DOUBLE PRECISION);\n\n"
                   "CREATE VIEW v AS SELECT m.id AS id FROM m WHERE m.id = m.p AND m.name = m.note AND "
                   "m.d = '2020-01-01' AND m.d < m.at AND m.r > m.p;\n\n"
                   "CREATE VIEW w AS SELECT (m.p + 1) AS a, (m.r * m.id) AS b, coalesce(m.name, "
                   "'none') AS c, (coalesce(m.id, m.p))::NUMERIC(65,2) AS e, coalesce(m.d, m.at) AS f FROM m;\n\n"
                   "CREATE VIEW u AS SELECT m.d AS x FROM m UNION SELECT m.at AS at FROM m;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// Operators and truth tests the differential fuzzer found PostgreSQL refusing
// or reading otherwise, without a word: each is now written in PostgreSQL's
// terms or named.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzerOperators, MysqlSignature,
    ::testing::Values(
        ScriptCase{"BooleansInABitOperationAreIntegers",
                   "CREATE TABLE `c` (`id` int NOT NULL, `on` tinyint(1) NOT NULL, `n` int, "
                   "CONSTRAINT `c_chk` CHECK ((`on` & 10)), "
                   "`g` tinyint GENERATED ALWAYS AS ((TRUE & FALSE)) STORED);\n"
                   "CREATE VIEW `v` AS select (`c`.`n` & 6) AS `a`, (-7 & 10) AS `m` from `c`;\n",
                   "CREATE TABLE c (id INT NOT NULL, \"on\" BOOLEAN NOT NULL, n INT, g SMALLINT GENERATED ALWAYS "
                   "AS (((true)::INTEGER & (false)::INTEGER)) STORED, CONSTRAINT c_chk CHECK "
                   "(((\"on\")::INTEGER & 10) <> 0));\n\n"
                   "CREATE VIEW v AS SELECT (c.n & 6) AS a, (-7 & 10) AS m FROM c;\n",
                   {},
                   0},
        ScriptCase{"ABitOperationThatMayBeNegative",
                   "CREATE TABLE `c` (`id` int NOT NULL, `n` int);\n"
                   "CREATE VIEW `v` AS select (`c`.`n` | 6) AS `b` from `c`;\n",
                   "CREATE TABLE c (id INT NOT NULL, n INT);\n\n"
                   "CREATE VIEW v AS SELECT (c.n | 6) AS b FROM c;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"| (MySQL computes & and | on 64 unsigned bits, PostgreSQL on signed integers: a negative "
                    "operand gives another value)"}},
        ScriptCase{"ABitOperationOfANegativeNumberOrANonInteger",
                   "CREATE TABLE `f` (`id` int, `r` double, `s` varchar(9));\n"
                   "CREATE VIEW `v` AS select (`f`.`r` & 1) AS `a` from `f`;\n"
                   "CREATE VIEW `w` AS select (-7 | 10) AS `b` from `f`;\n"
                   "CREATE VIEW `x` AS select (`f`.`s` | `f`.`id`) AS `c` from `f`;\n",
                   "CREATE TABLE f (id INT, r DOUBLE PRECISION, s VARCHAR(9));\n\n"
                   "CREATE VIEW v AS SELECT (f.r & 1) AS a FROM f;\n\n"
                   "CREATE VIEW w AS SELECT (-7 | 10) AS b FROM f;\n\n"
                   "CREATE VIEW x AS SELECT (f.s | f.id) AS c FROM f;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3",
                    "mysql_expression_unfaithful@4"},
                   1,
                   {"& (MySQL computes & and | of any numbers as 64-bit integers, PostgreSQL of integers alone, "
                    "not of double precision and integer)",
                    "| (MySQL computes & and | on 64 unsigned bits, PostgreSQL on signed integers: a negative "
                    "operand gives another value)",
                    "| (MySQL computes & and | of any numbers as 64-bit integers, PostgreSQL of integers alone, "
                    "not of text and integer)"}},
        ScriptCase{"ANumberTestedForTruthIsComparedWithZero",
                   "CREATE TABLE `t` (`id` int, `q` tinyint(4), `r` double, `s` varchar(9), "
                   "CONSTRAINT `t_chk` CHECK ((`q` IS TRUE)));\n"
                   "CREATE VIEW `v` AS select (`t`.`r` IS NOT TRUE) AS `a`, (1.5 IS FALSE) AS `b`, "
                   "(`t`.`q` IS NOT UNKNOWN) AS `c` from `t`;\n"
                   "CREATE VIEW `w` AS select (`t`.`s` IS TRUE) AS `d` from `t`;\n",
                   "CREATE TABLE t (id INT, q SMALLINT, r DOUBLE PRECISION, s VARCHAR(9), CONSTRAINT t_chk "
                   "CHECK (((q <> 0) IS TRUE)));\n\n"
                   "CREATE VIEW v AS SELECT ((t.r <> 0) IS NOT TRUE) AS a, ((1.5 <> 0) IS FALSE) AS b, "
                   "((t.q <> 0) IS NOT UNKNOWN) AS c FROM t;\n\n"
                   "CREATE VIEW w AS SELECT (t.s IS TRUE) AS d FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"IS TRUE (MySQL takes a string or a number as a truth value, PostgreSQL does not)"}},
        ScriptCase{"ABitOperationInATruthPlaceOrAmongBooleans",
                   "CREATE TABLE `t` (`id` int, `k` bigint, CONSTRAINT `t_chk` CHECK ((`k` & 1)));\n"
                   "CREATE VIEW `v` AS select `a`.`id` AS `id` from (`t` `a` join `t` `b` on((`a`.`k` & 4))) "
                   "where ((`a`.`k` & 2) and (not true));\n"
                   "CREATE VIEW `w` AS select ifnull((`t`.`id` <> `t`.`k`), (`t`.`k` & 2)) AS `e` from `t`;\n",
                   "CREATE TABLE t (id INT, k BIGINT, CONSTRAINT t_chk CHECK ((k & 1) <> 0));\n\n"
                   "CREATE VIEW v AS SELECT a.id AS id FROM (t a JOIN t b ON ((a.k & 4)) <> 0) WHERE "
                   "((a.k & 2) <> 0 AND (NOT true));\n\n"
                   "CREATE VIEW w AS SELECT COALESCE((t.id <> t.k)::INTEGER, (t.k & 2)) AS e FROM t;\n",
                   {},
                   0},
        ScriptCase{"ABooleanInIntegerArithmeticIsAnIntegerFirst",
                   "CREATE TABLE `d` (`id` int, `c` decimal(5,0) DEFAULT (((NULL LIKE '%1%') + 42)), "
                   "`e` decimal(20,6) DEFAULT ((FALSE - 42)));\n"
                   "CREATE VIEW `v` AS select ((`d`.`id` > 1) + `d`.`id`) AS `s` from `d`;\n",
                   "CREATE TABLE d (id INT, c DECIMAL(5,0) DEFAULT (((NULL LIKE '%1%')::INTEGER + 42)), "
                   "e DECIMAL(20,6) DEFAULT (((false)::INTEGER - 42)));\n\n"
                   "CREATE VIEW v AS SELECT (((d.id > 1)::INTEGER)::BIGINT + d.id) AS s FROM d;\n",
                   {},
                   0},
        ScriptCase{"PiIsShownWithSixDecimalPlaces",
                   "CREATE TABLE `t` (`id` int);\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id`, pi() AS `p` from `t`;\n",
                   "CREATE TABLE t (id INT);\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id, pi() AS p FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"pi() (MySQL shows PI() with six decimal places (3.141593), PostgreSQL with all of a "
                    "double's (3.141592653589793))"}}),
    [](const auto& info) { return info.param.name; });

// Statements the differential fuzzer found PostgreSQL refusing without a
// finding: a string written out that is no value of the type it meets, a
// value stored in a column of another type, a literal in GROUP BY, a string
// a window function takes its type from, text cased without a collation.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzerLiterals, MysqlSignature,
    ::testing::Values(
        ScriptCase{"AStringWrittenOutMeetsATimeOrDateOnlyAsOne",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select (TIME '12:30:00' = '[1, 2, 3]') AS `g` from `t`;\n"
                   "CREATE VIEW `v2` AS select `t`.`id` AS `id` from `t` where (DATE '1999-12-31' <> '01:02:03');\n"
                   "CREATE VIEW `v3` AS select CAST('' AS TIME) AS `e`, CAST(upper(`t`.`name`) AS DATE) AS `f` "
                   "from `t`;\n"
                   "CREATE VIEW `v4` AS select (TIME '12:30:00' = '12:30:00') AS `a`, CAST('2024-02-29' AS DATE) "
                   "AS `b`, (TIMESTAMP '2000-01-01 00:00:00' < '2000-01-01 10:00:00') AS `c` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT (TIME '12:30:00' = '[1, 2, 3]') AS g FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT t.id AS id FROM t WHERE (DATE '1999-12-31' <> '01:02:03');\n\n"
                   "CREATE VIEW v3 AS SELECT CAST('' AS TIME) AS e, CAST(upper(t.name) AS DATE) AS f FROM t;\n\n"
                   "CREATE VIEW v4 AS SELECT (TIME '12:30:00' = '12:30:00') AS a, CAST('2024-02-29' AS DATE) AS b, "
                   "(TIMESTAMP '2000-01-01 00:00:00' < '2000-01-01 10:00:00') AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"View `v1` kept as written: PostgreSQL has no faithful form of = (MySQL reads any string as a "
                    "value of type time leniently, PostgreSQL refuses this one)",
                    "View `v2` kept as written: PostgreSQL has no faithful form of <> (MySQL reads any string as a "
                    "value of type date leniently, PostgreSQL refuses this one)",
                    "View `v3` kept as written: PostgreSQL has no faithful form of CAST(... AS TIME) (MySQL reads any "
                    "string as a value of type time leniently, PostgreSQL refuses this one); CAST(... AS DATE) (MySQL "
                    "casts any value of type text to date"}},
        ScriptCase{"AStringWrittenOutIsANumberOnlyAsAWholeOne",
                   "CREATE TABLE `t` (`id` int NOT NULL, `p` decimal(20,6), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select ('a_c' + `t`.`p`) AS `e` from `t`;\n"
                   "CREATE VIEW `v2` AS select ('5' + `t`.`p`) AS `e`, ('-2' * `t`.`id`) AS `f` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, p DECIMAL(20,6), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT ('a_c' + (t.p)::DOUBLE PRECISION) AS e FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT ('5' + (t.p)::DOUBLE PRECISION) AS e, ('-2' * (t.id)::DOUBLE PRECISION) "
                   "AS f FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v1` kept as written: PostgreSQL has no faithful form of + (MySQL reads any string as a "
                    "value of type double precision leniently, PostgreSQL refuses this one)"}},
        // mysqldump writes a number's default as a quoted string: those stay.
        ScriptCase{"ADefaultWrittenOutIsKeptOnlyAsAValueOfItsColumn",
                   "CREATE TABLE `d` (`id` int NOT NULL, `a` int DEFAULT 'abc', `b` int DEFAULT '0', "
                   "`c` decimal(5,2) DEFAULT '0.00', `e` datetime DEFAULT '2020-01-01 00:00:00', "
                   "`f` time DEFAULT ('10'), `g` timestamp(3) NULL DEFAULT ('01:02:03'), "
                   "`h` date DEFAULT (CAST('x,y' AS DATE)), `k` date DEFAULT '2024-02-30', PRIMARY KEY (`id`));\n",
                   "CREATE TABLE d (id INT NOT NULL, a INT, b INT DEFAULT '0', c DECIMAL(5,2) DEFAULT '0.00', "
                   "e TIMESTAMP(0) DEFAULT '2020-01-01 00:00:00', f TIME(0), g TIMESTAMP(3) NULL, h DATE, k DATE, "
                   "PRIMARY KEY (id));\n",
                   {"mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@1",
                    "mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@1",
                    "mysql_invalid_default_dropped@1"},
                   3,
                   {"Column `a`: the DEFAULT was removed because it cannot be represented",
                    "Column `f`: the DEFAULT was removed because it cannot be represented",
                    "Column `g`: the DEFAULT was removed because it cannot be represented",
                    "Column `h`: the DEFAULT was removed: it uses CAST(... AS DATE) (MySQL reads any string as a "
                    "value of type date leniently, PostgreSQL refuses this one)",
                    "Column `k`: the DEFAULT was removed because it cannot be represented"}},
        ScriptCase{"ADefaultIsStoredAsItsColumnsType",
                   "CREATE TABLE `d` (`id` int NOT NULL, `a` int DEFAULT (FALSE), `b` int(11) DEFAULT "
                   "((NULL IS NULL)), `c` json DEFAULT (LOWER('a_c')), `e` varchar(10) DEFAULT (1 = 1), "
                   "PRIMARY KEY (`id`));\n",
                   "CREATE TABLE d (id INT NOT NULL, a INT DEFAULT (0), b INT DEFAULT ((NULL IS NULL))::INTEGER, "
                   "c JSON, e VARCHAR(10) DEFAULT (1 = 1)::INTEGER, PRIMARY KEY (id));\n",
                   {"mysql_invalid_default_dropped@1"},
                   3,
                   {"Column `c`: the DEFAULT was removed: it uses (LOWER('a_c')) (MySQL converts a value of type "
                    "text to its column's type json, PostgreSQL stores none such there)"}},
        ScriptCase{"AGeneratedColumnIsComputedAsItsType",
                   "CREATE TABLE `g` (`id` int NOT NULL, `note` tinytext, `code` blob, "
                   "`b` blob GENERATED ALWAYS AS (`note`) STORED, `i` int GENERATED ALWAYS AS (`code`) STORED, "
                   "`s` tinyint GENERATED ALWAYS AS (TIME '12:30:00') STORED, "
                   "`y` year GENERATED ALWAYS AS ('{\"a\": 1}') STORED, "
                   "`k` int GENERATED ALWAYS AS ((`id` > 1)) STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE g (id INT NOT NULL, note TEXT, code BYTEA, b BYTEA GENERATED ALWAYS AS (note) "
                   "STORED, i INT GENERATED ALWAYS AS (code) STORED, s SMALLINT GENERATED ALWAYS AS "
                   "(TIME '12:30:00') STORED, y INTEGER GENERATED ALWAYS AS ('{\"a\": 1}') STORED, "
                   "k INT GENERATED ALWAYS AS ((id > 1)::INTEGER) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1",
                    "mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1"},
                   1,
                   {"Generated column `y` of table `g` kept as written: PostgreSQL has no faithful form of a "
                    "generated YEAR column",
                    "Generated column `b` of table `g` kept as written: PostgreSQL has no faithful form of `note` "
                    "(MySQL converts a value of type text to its column's type bytea, PostgreSQL stores none such "
                    "there)",
                    "of `code` (MySQL converts a value of type bytea to its column's type integer",
                    "of TIME '12:30:00' (MySQL converts a value of type time to its column's type smallint",
                    "Generated column `y` of table `g` kept as written",
                    "(MySQL reads any string as a value of type integer leniently, PostgreSQL refuses this one)"}},
        ScriptCase{"ALiteralGroupedByIsCastWhereNotAPlace",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select '2000-01-01' AS `g`, count(0) AS `e` from `t` "
                   "group by '2000-01-01', 1.5, NULL, 1;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT '2000-01-01' AS g, count(0) AS e FROM t GROUP BY ('2000-01-01')::TEXT, "
                   "(1.5)::TEXT, (NULL)::TEXT, 1;\n",
                   {},
                   0},
        ScriptCase{"AWindowFunctionTakesTheTypeOfAStringWrittenOut",
                   "CREATE TABLE `t` (`id` int NOT NULL, `name` varchar(20), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select first_value('x,y') OVER (ORDER BY '2.5', `t`.`id`) AS `e`, "
                   "lead('abc',1) OVER (PARTITION BY 12.345 ORDER BY `t`.`id`) AS `f`, "
                   "lag(`t`.`name`,1,'z') OVER (ORDER BY `t`.`id`) AS `h` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT first_value(('x,y')::TEXT) OVER (ORDER BY '2.5' NULLS FIRST, t.id "
                   "NULLS FIRST) AS e, lead(('abc')::TEXT, 1) OVER (PARTITION BY 12.345 ORDER BY t.id NULLS FIRST) "
                   "AS f, lag(t.name, 1, 'z') OVER (ORDER BY t.id NULLS FIRST) AS h FROM t;\n",
                   {},
                   0},
        ScriptCase{"TextCasedInAGeneratedColumnReadsAColumn",
                   "CREATE TABLE `c` (`id` int NOT NULL, `name` varchar(5), "
                   "`k` varchar(5) GENERATED ALWAYS AS (upper('x,y')) STORED, "
                   "`n` varchar(5) GENERATED ALWAYS AS (upper(`name`)) STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE c (id INT NOT NULL, name VARCHAR(5), k VARCHAR(5) GENERATED ALWAYS AS "
                   "(upper('x,y')) STORED, n VARCHAR(5) GENERATED ALWAYS AS (upper(name)) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   {"Generated column `k` of table `c` kept as written: PostgreSQL has no faithful form of upper() "
                    "(PostgreSQL compares text in a generated column by the collation of a column it reads, and "
                    "strings written out alone have none)"}}),
    [](const auto& info) { return info.param.name; });

// Statements the differential fuzzer found PostgreSQL refusing, or showing
// other digits, without a finding: an integer rounded, an INT or SMALLINT
// negated, POWER() of a decimal, a boolean among numbers in BETWEEN.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzerNumbers, MysqlSignature,
    ::testing::Values(
        ScriptCase{"AnIntegerIsRoundedAsAnExactNumber",
                   "CREATE TABLE `t` (`id` int NOT NULL, `n` bigint, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select round(floor(false),1) AS `a`, round((`t`.`n` * `t`.`n`)) AS `r`, "
                   "ceiling(`t`.`id`) AS `c` from `t`;\n"
                   "CREATE VIEW `w` AS select (true & ceiling(`t`.`id`)) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, n BIGINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT round(FLOOR(((false)::INTEGER)::NUMERIC), 1) AS a, "
                   "round((t.n * t.n)::NUMERIC) AS r, ceiling((t.id)::NUMERIC) AS c FROM t;\n\n"
                   "CREATE VIEW w AS SELECT ((true)::INTEGER & ceiling((t.id)::NUMERIC)) AS b FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of & (MySQL computes & and | of any "
                    "numbers as 64-bit integers, PostgreSQL of integers alone, not of boolean and numeric)"}},
        ScriptCase{"AnIntOrSmallintIsNegatedAsABigint",
                   "CREATE TABLE `t` (`id` int NOT NULL, `s` smallint, `n` bigint, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (- `t`.`s`) AS `m`, (- `t`.`id`) AS `k`, (- `t`.`n`) AS `q`, "
                   "-(5) AS `l` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, s SMALLINT, n BIGINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT (-(t.s)::BIGINT) AS m, (-(t.id)::BIGINT) AS k, (-t.n) AS q, -(5) AS l "
                   "FROM t;\n",
                   {},
                   0},
        ScriptCase{"ADecimalIsRaisedInDoublePrecision",
                   "CREATE TABLE `t` (`id` int NOT NULL, `p` decimal(20,4), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select power(`t`.`p`,2) AS `w`, exp(`t`.`p`) AS `x`, power(`t`.`id`,2) AS "
                   "`y`, round(`t`.`p`,2) AS `z`, log(2,`t`.`p`) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, p DECIMAL(20,4), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT power((t.p)::DOUBLE PRECISION, 2) AS w, exp((t.p)::DOUBLE PRECISION) AS "
                   "x, power(t.id, 2) AS y, round(t.p, 2) AS z, log(2, t.p) AS b FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"log() (MySQL's LOG() of one argument is the natural logarithm, PostgreSQL's of base 10)"}},
        ScriptCase{"EveryBooleanBetweenMeetsAmongNumbersIsCast",
                   "CREATE TABLE `t` (`id` int NOT NULL, `label` int, `payload` varchar(20), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id` from `t` where (('2024-02-29 10:00:56' <> "
                   "`t`.`payload`) between (`t`.`id` <=> `t`.`label`) and (true & `t`.`label`));\n",
                   "CREATE TABLE t (id INT NOT NULL, label INT, payload VARCHAR(20), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id FROM t WHERE (('2024-02-29 10:00:56' <> t.payload)::INTEGER "
                   "BETWEEN (t.id IS NOT DISTINCT FROM t.label)::INTEGER AND ((true)::INTEGER & t.label));\n",
                   {},
                   0},
        ScriptCase{"AStringWrittenOutMeetsAnIntegerAsMysqlsDouble",
                   "CREATE TABLE `t2` (`id` int NOT NULL, `born` smallint DEFAULT 0, `d` json, PRIMARY KEY "
                   "(`id`));\n"
                   "CREATE VIEW `v4` AS SELECT a.`id` AS `id`, ('10' + a.`born`) AS `e`, (a.`born` * '3') AS `f` "
                   "FROM `t2` a;\n"
                   "CREATE VIEW `v5` AS SELECT ('1' + '2') AS `g` FROM `t2` a;\n"
                   "CREATE VIEW `v6` AS SELECT COUNT(DISTINCT a.`d`) AS `e`, COUNT(DISTINCT a.`born`) AS `f` FROM "
                   "`t2` a;\n",
                   "CREATE TABLE t2 (id INT NOT NULL, born SMALLINT DEFAULT 0, d JSON, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v4 AS SELECT a.id AS id, ('10' + (a.born)::DOUBLE PRECISION) AS e, "
                   "((a.born)::DOUBLE PRECISION * '3') AS f FROM t2 a;\n\n"
                   "CREATE VIEW v5 AS SELECT ('1' + '2') AS g FROM t2 a;\n\n"
                   "CREATE VIEW v6 AS SELECT COUNT(DISTINCT a.d) AS e, COUNT(DISTINCT a.born) AS f FROM t2 a;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   {"PostgreSQL cannot tell the type of two strings written out alone",
                    "COUNT() (PostgreSQL has no equality of json values, which it needs here)"}},
        ScriptCase{"UnsignedProductsExponentsAndStringsStoredAsJson",
                   "CREATE TABLE `j` (`id` int NOT NULL, `g` json GENERATED ALWAYS AS ('2024-02-29') STORED, `h` "
                   "json GENERATED ALWAYS AS ('[1]') STORED, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `t1` (`id` int NOT NULL, `k` int unsigned, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (`t1`.`k` * `t1`.`k`) AS `p`, (`t1`.`k` + 1) AS `s`, (1e3 / 7) AS "
                   "`q` from `t1`;\n",
                   "CREATE TABLE j (id INT NOT NULL, g JSON GENERATED ALWAYS AS ('2024-02-29') STORED, h JSON "
                   "GENERATED ALWAYS AS ('[1]') STORED, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE t1 (id INT NOT NULL, k BIGINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT (t1.k * t1.k) AS p, (t1.k + 1) AS s, ((1e3)::DOUBLE PRECISION / 7) AS q "
                   "FROM t1;\n",
                   {"mysql_expression_unfaithful@1", "mysql_unsigned_widened@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"'2024-02-29' (the string is no JSON, which PostgreSQL's json column refuses)",
                    "View `v`: * (MySQL computes with an unsigned integer in 64 unsigned bits"}},
        ScriptCase{"TheSignOfAnIntegerIsCastToTheIntegerMysqlGives",
                   "CREATE TABLE `t1` (`id` bigint NOT NULL, `p` decimal(5,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT (FALSE & SIGN(a.`id`)) AS `g` FROM `t1` a;\n"
                   "CREATE VIEW `w` AS SELECT (SIGN(a.`p`) | 1) AS `h`, SIGN(a.`id`) AS `i` FROM `t1` a;\n",
                   "CREATE TABLE t1 (id BIGINT NOT NULL, p DECIMAL(5,2), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT ((false)::INTEGER & (SIGN(a.id))::INTEGER) AS g FROM t1 a;\n\n"
                   "CREATE VIEW w AS SELECT ((SIGN(a.p))::INTEGER | 1) AS h, (SIGN(a.id))::INTEGER AS i FROM t1 a;\n",
                   {"mysql_expression_unfaithful@3"},
                   3,
                   "View `w`: | (MySQL computes & and | on 64 unsigned bits, PostgreSQL on signed integers"},
        ScriptCase{"EveryBooleanOfAnInListAmongNumbersIsCast",
                   "CREATE TABLE `t` (`id` int NOT NULL, `f` tinyint(1), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (`t`.`f` in (false,2)) AS `a`, (false in (false,12.345)) AS `b` "
                   "from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, f BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT ((t.f)::INTEGER IN ((false)::INTEGER, 2)) AS a, ((false)::INTEGER IN "
                   "((false)::INTEGER, 12.345)) AS b FROM t;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// Statements the differential fuzzer found last: a bare NULL whose type
// PostgreSQL must infer, NULLIF's resolved type, ABS of an INT or SMALLINT,
// text cased in a generated column from strings written out alone.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzerLastly, MysqlSignature,
    ::testing::Values(
        ScriptCase{"ABareNullViewColumnIsTextAndNullifTakesTheResolvedType",
                   "CREATE TABLE `t` (`id` int NOT NULL, `flag` tinytext, `at` timestamp, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id`, NULL AS `e` from `t`;\n"
                   "CREATE VIEW `w` AS select (`v`.`e` in (-3.75,`v`.`id`)) AS `g` from `v`;\n"
                   "CREATE VIEW `x` AS select (nullif(NULL,`t`.`flag`) + false) AS `a`, "
                   "reverse(nullif('2024-02-29',`t`.`at`)) AS `b` from `t`;\n"
                   "CREATE VIEW `y` AS select reverse(nullif(`t`.`flag`,'x')) AS `c` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, flag TEXT, at TIMESTAMP(0), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id, NULL AS e FROM t;\n\n"
                   "CREATE VIEW w AS SELECT (v.e IN (-3.75, v.id)) AS g FROM v;\n\n"
                   "CREATE VIEW x AS SELECT (nullif(NULL, t.flag) + (false)::INTEGER) AS a, "
                   "reverse(nullif('2024-02-29', t.at)) AS b FROM t;\n\n"
                   "CREATE VIEW y AS SELECT reverse(nullif(t.flag, 'x')) AS c FROM t;\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@4"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of IN (...) (MySQL compares a string "
                    "with a number as numbers, PostgreSQL does not compare them)",
                    "View `x` kept as written: PostgreSQL has no faithful form of + (MySQL reads a string as a "
                    "number here, PostgreSQL does not); reverse() (MySQL reads a number, date or JSON value as its "
                    "text here, and PostgreSQL takes text alone)"}},
        ScriptCase{"ABareNullInAnAggregateOrWindowFunctionHasNoType",
                   "CREATE TABLE `t` (`id` int NOT NULL, `n` smallint, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select sum(NULL) AS `s` from `t`;\n"
                   "CREATE VIEW `w` AS select first_value(NULL) over (order by `t`.`n`,`t`.`id`) AS `f` from `t`;\n"
                   "CREATE VIEW `x` AS select count(NULL) AS `c` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, n SMALLINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT sum(NULL) AS s FROM t;\n\n"
                   "CREATE VIEW w AS SELECT first_value(NULL) OVER (ORDER BY t.n NULLS FIRST, t.id NULLS FIRST) AS "
                   "f FROM t;\n\n"
                   "CREATE VIEW x AS SELECT count(NULL) AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of sum() (PostgreSQL cannot tell the "
                    "type of a bare NULL it is given)",
                    "View `w` kept as written: PostgreSQL has no faithful form of first_value() (PostgreSQL cannot "
                    "tell the type of a bare NULL it is given)"}},
        ScriptCase{"AnIntOrSmallintIsMadeAbsoluteAsABigint",
                   "CREATE TABLE `t` (`id` int NOT NULL, `s` smallint, `n` bigint, `q` double GENERATED ALWAYS AS "
                   "(abs(`s`)) STORED, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select abs(`t`.`s`) AS `a`, abs(`t`.`id`) AS `b`, abs(`t`.`n`) AS `c`, "
                   "abs(-5) AS `d` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, s SMALLINT, n BIGINT, q DOUBLE PRECISION GENERATED ALWAYS AS "
                   "(abs((s)::BIGINT)) STORED, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT abs((t.s)::BIGINT) AS a, abs((t.id)::BIGINT) AS b, abs(t.n) AS c, "
                   "abs(-5) AS d FROM t;\n",
                   {},
                   0},
        ScriptCase{"TextComputedFromStringsAloneHasNoCollationInAGeneratedColumn",
                   "CREATE TABLE `g` (`id` int NOT NULL, `a` varchar(255) GENERATED ALWAYS AS "
                   "(lower(cast('[1, 2]' as char(6)))) STORED, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `h` (`id` int NOT NULL, `b` text GENERATED ALWAYS AS (lower(rpad('Abc',4,'.'))) "
                   "STORED, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `k` (`id` int NOT NULL, `n` varchar(10), `c` varchar(255) GENERATED ALWAYS AS "
                   "(lower(rpad(`n`,4,'.'))) STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE g (id INT NOT NULL, a VARCHAR(255) GENERATED ALWAYS AS "
                   "(lower(CAST('[1, 2]' AS VARCHAR(6)))) STORED, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE h (id INT NOT NULL, b TEXT GENERATED ALWAYS AS (lower(rpad('Abc', 4, '.'))) STORED, "
                   "PRIMARY KEY (id));\n\n"
                   "CREATE TABLE k (id INT NOT NULL, n VARCHAR(10), c VARCHAR(255) GENERATED ALWAYS AS "
                   "(lower(rpad(n, 4, '.'))) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@2"},
                   1,
                   {"Generated column `a` of table `g` kept as written: PostgreSQL has no faithful form of lower() "
                    "(PostgreSQL compares text in a generated column by the collation of a column it reads, and "
                    "strings written out alone have none)",
                    "Generated column `b` of table `h` kept as written: PostgreSQL has no faithful form of lower() "
                    "(PostgreSQL compares text in a generated column by the collation of a column it reads, and "
                    "strings written out alone have none)"}}),
    [](const auto& info) { return info.param.name; });

// Statements the differential fuzzer found at last: a negated literal in
// GROUP BY, which PostgreSQL reads as a constant; a CASE operand written as
// a string, which PostgreSQL reads as text; a value cast to CHAR(n) where
// MySQL stores it, which it refuses to cut short; a time with a fraction of
// a second read as text.
INSTANTIATE_TEST_SUITE_P(
    FoundByTheFuzzerAtLast, MysqlSignature,
    ::testing::Values(ScriptCase{"ATimeWithAFractionReadAsTextDiffers",
                                 "CREATE TABLE `t` (`id` int NOT NULL, `k` datetime(6) NOT NULL, `m` datetime, "
                                 "PRIMARY KEY (`id`));\n"
                                 "CREATE VIEW `v` AS select concat_ws('-',`t`.`id`,`t`.`k`) AS `e`, "
                                 "concat_ws('-',`t`.`m`) AS `f` from `t`;\n",
                                 "CREATE TABLE t (id INT NOT NULL, k TIMESTAMP(6) NOT NULL, m TIMESTAMP(0), PRIMARY "
                                 "KEY (id));\n\n"
                                 "CREATE VIEW v AS SELECT concat_ws('-', t.id, t.k) AS e, concat_ws('-', t.m) AS f "
                                 "FROM t;\n",
                                 {"mysql_expression_unfaithful@2"},
                                 3,
                                 {"View `v`: concat_ws() (MySQL writes every digit of a time's fraction of a "
                                  "second, PostgreSQL drops the trailing zeros). Check"}},
                      ScriptCase{"ATimeWithAFractionCastToATimeWithoutOneDiffers",
                                 "CREATE TABLE `t` (`id` int NOT NULL, `l` datetime(3), `m` datetime, PRIMARY KEY "
                                 "(`id`));\n"
                                 "CREATE VIEW `v` AS select cast(`t`.`l` as time) AS `e` from `t`;\n"
                                 "CREATE VIEW `w` AS select cast(`t`.`m` as time) AS `f`, cast(`t`.`l` as date) AS "
                                 "`g` from `t`;\n",
                                 "CREATE TABLE t (id INT NOT NULL, l TIMESTAMP(3), m TIMESTAMP(0), PRIMARY KEY "
                                 "(id));\n\n"
                                 "CREATE VIEW v AS SELECT CAST(t.l AS TIME) AS e FROM t;\n\n"
                                 "CREATE VIEW w AS SELECT CAST(t.m AS TIME) AS f, CAST(t.l AS DATE) AS g FROM t;\n",
                                 {"mysql_expression_unfaithful@2"},
                                 3,
                                 {"View `v`: CAST(... AS TIME) (MySQL keeps the digits of a second's fraction its "
                                  "type writes, none unless written"}},
                      ScriptCase{"AStoredOrCheckedCastToCharOfALongerValueHasNoFaithfulForm",
                                 "CREATE TABLE `g` (`id` int NOT NULL, `a` char(10) GENERATED ALWAYS AS (CAST(2.25 AS "
                                 "CHAR(3))) STORED, `b` char(10) GENERATED ALWAYS AS (CAST(2.5 AS CHAR(3))) STORED, "
                                 "PRIMARY KEY (`id`));\n"
                                 "CREATE TABLE `h` (`id` int NOT NULL, `c` varchar(10) DEFAULT (CAST('abcd' AS "
                                 "CHAR(3))), `d` varchar(10) DEFAULT (CAST('\xC3\xA9\xC3\xA9' AS CHAR(2))), "
                                 "PRIMARY KEY (`id`));\n"
                                 "CREATE VIEW `v` AS select cast(`h`.`id` as char(2)) AS `x` from `h`;\n"
                                 "CREATE TABLE `c` (`id` int NOT NULL, `d` decimal(20,6) NOT NULL, PRIMARY KEY "
                                 "(`id`), CONSTRAINT `c_chk` CHECK ((CAST(`d` AS CHAR(3)) NOT LIKE 'a%')));\n",
                                 "CREATE TABLE g (id INT NOT NULL, a CHAR(10) GENERATED ALWAYS AS (CAST(2.25 AS "
                                 "CHAR(3))) STORED, b CHAR(10) GENERATED ALWAYS AS (CAST(2.5 AS VARCHAR(3))) STORED, "
                                 "PRIMARY KEY (id));\n\n"
                                 "CREATE TABLE h (id INT NOT NULL, c VARCHAR(10), d VARCHAR(10) DEFAULT (CAST("
                                 "'\xC3\xA9\xC3\xA9' AS VARCHAR(2))), PRIMARY KEY (id));\n\n"
                                 "CREATE VIEW v AS SELECT CAST(h.id AS VARCHAR(2)) AS x FROM h;\n\n"
                                 "CREATE TABLE c (id INT NOT NULL, d DECIMAL(20,6) NOT NULL, PRIMARY KEY (id));\n",
                                 {"mysql_expression_unfaithful@1", "mysql_invalid_default_dropped@2",
                                  "mysql_expression_unfaithful@4"},
                                 1,
                                 {"Generated column `a` of table `g` kept as written: PostgreSQL has no faithful form "
                                  "of CAST(... AS CHAR(3)) (MySQL refuses the row where a value is longer than the "
                                  "CHAR(n) it is cast to, PostgreSQL cuts it short)",
                                  "Column `c`: the DEFAULT was removed: it uses CAST(... AS CHAR(3))"}},
                      ScriptCase{"ACaseOperandWrittenAsAStringIsText",
                                 "CREATE TABLE `t` (`id` int NOT NULL, `b` tinyblob, PRIMARY KEY (`id`));\n"
                                 "CREATE VIEW `v` AS select case '10:00:00' when `t`.`b` then 'one' else 'other' "
                                 "end AS `e` from `t`;\n"
                                 "CREATE VIEW `w` AS select case `t`.`b` when 'x' then 1 end AS `f` from `t`;\n",
                                 "CREATE TABLE t (id INT NOT NULL, b BYTEA, PRIMARY KEY (id));\n\n"
                                 "CREATE VIEW v AS SELECT CASE '10:00:00' WHEN t.b THEN 'one' ELSE 'other' END AS e "
                                 "FROM t;\n\n"
                                 "CREATE VIEW w AS SELECT CASE t.b WHEN 'x' THEN 1 END AS f FROM t;\n",
                                 {"mysql_expression_unfaithful@2"},
                                 1,
                                 {"View `v` kept as written: PostgreSQL has no faithful form of CASE (PostgreSQL "
                                  "compares no text with bytea)"}},
                      ScriptCase{"ANegatedLiteralInGroupByIsCastAsAnyConstant",
                                 "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                                 "CREATE VIEW `v` AS select (- 0.1) AS `g`, count(0) AS `e` from `t` group by "
                                 "(- 0.1), -(3), +2;\n",
                                 "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                                 "CREATE VIEW v AS SELECT (-0.1) AS g, count(0) AS e FROM t GROUP BY "
                                 "((-0.1)::TEXT), (-(3))::TEXT, 2;\n",
                                 {},
                                 0}),
    [](const auto& info) { return info.param.name; });

// A bare NULL has the type PostgreSQL resolves for it, not the type of
// whatever MySQL meets it with: TEXT as a CASE operand, DOUBLE PRECISION in a
// function of numbers, none for a minus, and the type of the rest of an IN
// list.
INSTANTIATE_TEST_SUITE_P(
    ABareNull, MysqlSignature,
    ::testing::Values(
        ScriptCase{"IsReadAsPostgresqlResolvesIt",
                   "CREATE TABLE `t` (`id` int NOT NULL, `s` timestamp NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `g` (`id` int NOT NULL, `s` timestamp NOT NULL, `c` tinyint(1) GENERATED ALWAYS "
                   "AS ((CASE NULL WHEN `s` THEN 'one' END IS NULL)) STORED, PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `d` (`id` int NOT NULL, `a` int DEFAULT (- NULL), `b` decimal(20,6) DEFAULT "
                   "(ROUND(SIGN(NULL), 1)), `c` int DEFAULT ((NULL IN (42, '1999-12-31'))), `e` int DEFAULT "
                   "(MOD(NULL, 2) + 1), `f` decimal(20,6) DEFAULT (ROUND(CEIL(NULL), 1)), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id`, dense_rank() OVER (ORDER BY (- NULL)) AS `r` "
                   "from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, s TIMESTAMP(0) NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE g (id INT NOT NULL, s TIMESTAMP(0) NOT NULL, c BOOLEAN GENERATED ALWAYS AS ((CASE "
                   "NULL WHEN s THEN 'one' END IS NULL)) STORED, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE d (id INT NOT NULL, a INT, b DECIMAL(20,6) DEFAULT ((ROUND(((SIGN(NULL))::INTEGER)"
                   "::NUMERIC, 1))::BIGINT), c INT, e INT DEFAULT (MOD(NULL, 2) + 1), f DECIMAL(20,6), PRIMARY KEY "
                   "(id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id, dense_rank() OVER (ORDER BY (-NULL) NULLS FIRST) AS r FROM "
                   "t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_invalid_default_dropped@3",
                    "mysql_invalid_default_dropped@3", "mysql_invalid_default_dropped@3",
                    "mysql_expression_unfaithful@4"},
                   1,
                   {"Generated column `c` of table `g` kept as written: PostgreSQL has no faithful form of CASE "
                    "(PostgreSQL compares no text with timestamp)",
                    "Column `a`: the DEFAULT was removed: it uses - (PostgreSQL cannot tell the type of a bare NULL "
                    "it is given)",
                    "Column `c`: the DEFAULT was removed: it uses IN (...)",
                    "Column `f`: the DEFAULT was removed: it uses ROUND() (PostgreSQL rounds a floating-point "
                    "number to whole numbers alone)"}},
        ScriptCase{"OfCeilIsANumberTestedForTruth",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select `t`.`id` AS `id` from `t` where ceil(NULL);\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT t.id AS id FROM t WHERE (CEIL(NULL)) <> 0;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// MySQL reads a YEAR and an ENUM column otherwise than the INTEGER and
// VARCHAR they are written as: a YEAR compared with a constant from 1 to 99
// reads it as a year, and an ENUM may be ordered by its members' places.
INSTANTIATE_TEST_SUITE_P(
    AColumnOfItsDeclaredType, MysqlSignature,
    ::testing::Values(ScriptCase{
        "IsReadAsMysqlReadsIt",
        "CREATE TABLE `y` (`id` int NOT NULL, `born` year(4), PRIMARY KEY (`id`), CONSTRAINT `y_chk` CHECK ((`born` "
        "BETWEEN `born` AND TRUE)), CONSTRAINT `y_old` CHECK ((`born` > 1900)), CONSTRAINT `y_zero` CHECK ((`born` "
        "<> '0')));\n"
        "CREATE TABLE `e` (`id` int NOT NULL, `size` enum('small','Medium','LARGE') NOT NULL, PRIMARY KEY (`id`));\n"
        "CREATE VIEW `v` AS select `e`.`id` AS `id`, row_number() OVER (ORDER BY `e`.`size`) AS `r`, (select "
        "max(`e`.`size`) from `e`) AS `m` from `e`;\n"
        "CREATE VIEW `w` AS select `y`.`id` AS `id` from `y` where (`y`.`born` = `y`.`id`) or (`y`.`born` in (2024, "
        "69));\n",
        "CREATE TABLE y (id INT NOT NULL, born INTEGER, PRIMARY KEY (id), CONSTRAINT y_old CHECK ((born > 1900)));\n\n"
        "CREATE TABLE e (id INT NOT NULL, size VARCHAR(255) NOT NULL DEFAULT 'small', PRIMARY KEY (id));\n\n"
        "CREATE VIEW v AS SELECT e.id AS id, row_number() OVER (ORDER BY e.size NULLS FIRST) AS r, (SELECT "
        "max(e.size) FROM e) AS m FROM e;\n\n"
        "CREATE VIEW w AS SELECT y.id AS id FROM y WHERE (y.born = y.id) OR (y.born IN (2024, 69));\n",
        {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1", "mysql_enum_to_varchar@2",
         "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
        1,
        {"CHECK `y_chk` of table `y` was removed, and the table kept: it uses true (MySQL reads a constant from 1 to "
         "99 compared with a YEAR as a year, 1 as 2001)",
         "View `v`: ORDER BY (MySQL may order an ENUM or SET by its members' places in the list, PostgreSQL orders "
         "the text); max() (MySQL may order",
         "View `w` kept as written: PostgreSQL has no faithful form of 69 (MySQL reads a constant from 1 to 99"}},
                      ScriptCase{
        "InAnotherCharacterSetHasOtherBytes",
        "CREATE TABLE `t1` (`id` int NOT NULL, `kind` mediumtext, `u` varchar(10) CHARACTER SET utf8mb4, `g` longtext "
        "GENERATED ALWAYS AS (MD5(`kind`)) STORED, `h` char(32) GENERATED ALWAYS AS (MD5(`u`)) STORED, PRIMARY KEY "
        "(`id`)) ENGINE=InnoDB DEFAULT CHARSET=latin1;\n"
        "CREATE TABLE `t2` (`id` int NOT NULL, `kind` text, `l` varchar(5) COLLATE latin1_bin, PRIMARY KEY (`id`)) "
        "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n"
        "CREATE VIEW `v` AS select md5(`t2`.`kind`) AS `a`, octet_length(upper(`t2`.`l`)) AS `b` from `t2`;\n",
        "CREATE TABLE t1 (id INT NOT NULL, kind TEXT, u VARCHAR(10), g TEXT GENERATED ALWAYS AS (MD5(kind)) STORED, h "
        "CHAR(32) GENERATED ALWAYS AS (MD5(u)) STORED, PRIMARY KEY (id));\n\n"
        "CREATE TABLE t2 (id INT NOT NULL, kind TEXT, l VARCHAR(5), PRIMARY KEY (id));\n\n"
        "CREATE VIEW v AS SELECT md5(t2.kind) AS a, octet_length(upper(t2.l)) AS b FROM t2;\n",
        {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@3"},
        3,
        {"Generated column `g` of table `t1`: MD5() (MySQL reads the bytes of text in its column's character set, "
         "PostgreSQL in UTF-8, which differ for every character past ASCII)",
         "View `v`: octet_length() (MySQL reads the bytes"}},
                      ScriptCase{
        "AddedOrRestatedByAlterTableIsReadAsMysqlReadsItToo",
        "CREATE TABLE `o` (`id` int NOT NULL, `n` int, PRIMARY KEY (`id`));\n"
        "ALTER TABLE `o` ADD COLUMN `size` enum('small','LARGE'), ADD COLUMN `t` varchar(9) CHARACTER SET latin1;\n"
        "ALTER TABLE `o` CHANGE `n` `born` year;\n"
        "CREATE VIEW `v` AS select `o`.`id` AS `id`, row_number() OVER (ORDER BY `o`.`size`) AS `r`, md5(`o`.`t`) AS "
        "`m` from `o`;\n"
        "CREATE VIEW `w` AS select `o`.`id` AS `id` from `o` where (`o`.`born` < 70);\n",
        "CREATE TABLE o (id INT NOT NULL, n INT, PRIMARY KEY (id));\n\n"
        "ALTER TABLE o ADD COLUMN size VARCHAR(255), ADD COLUMN t VARCHAR(9);\n\n"
        "ALTER TABLE o CHANGE COLUMN n born INTEGER;\n\n"
        "CREATE VIEW v AS SELECT o.id AS id, row_number() OVER (ORDER BY o.size NULLS FIRST) AS r, md5(o.t) AS m FROM "
        "o;\n\n"
        "CREATE VIEW w AS SELECT o.id AS id FROM o WHERE (o.born < 70);\n",
        {"mysql_enum_to_varchar@2", "parse_error@3", "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5"},
        1,
        {"View `v`: ORDER BY (MySQL may order an ENUM or SET by its members' places in the list, PostgreSQL orders "
         "the text); md5() (MySQL reads the bytes",
         "View `w` kept as written: PostgreSQL has no faithful form of 70 (MySQL reads a constant from 1 to 99"}},
                      ScriptCase{
        "OfYearAmongOtherIntegersInAUnionTakesTheirType",
        "CREATE TABLE `t1` (`id` int NOT NULL, `amount` year(4), PRIMARY KEY (`id`));\n"
        "CREATE TABLE `t2` (`id` int NOT NULL, `qty` tinyint unsigned, PRIMARY KEY (`id`));\n"
        "CREATE VIEW `v6` AS SELECT a.`amount` AS `e` FROM `t1` a UNION ALL SELECT b.`qty` FROM `t2` b;\n"
        "CREATE VIEW `v7` AS SELECT a.`amount` AS `e` FROM `t1` a UNION ALL SELECT b.`amount` FROM `t1` b;\n",
        "CREATE TABLE t1 (id INT NOT NULL, amount INTEGER, PRIMARY KEY (id));\n\n"
        "CREATE TABLE t2 (id INT NOT NULL, qty SMALLINT, PRIMARY KEY (id));\n\n"
        "CREATE VIEW v6 AS SELECT a.amount AS e FROM t1 a UNION ALL SELECT b.qty FROM t2 b;\n\n"
        "CREATE VIEW v7 AS SELECT a.amount AS e FROM t1 a UNION ALL SELECT b.amount FROM t1 b;\n",
        {"mysql_expression_unfaithful@3"},
        3,
        {"View `v6`: UNION (MySQL gives a YEAR among integers of another type that type, which may cut it short"}},
                      ScriptCase{
        "OfCharIsMatchedByLikeWithItsPaddingInPostgresql",
        "CREATE TABLE `t2` (`id` bigint NOT NULL, `price` char(3) NOT NULL, `v` varchar(3), PRIMARY KEY (`id`), "
        "CONSTRAINT `t2_chk` CHECK ((`price` LIKE `price`)), CONSTRAINT `t2_v` CHECK ((`v` LIKE `price`)));\n"
        "CREATE VIEW `w` AS select `t2`.`id` AS `id` from `t2` where (`t2`.`price` like (`t2`.`v`)) and "
        "upper(`t2`.`price`) like `t2`.`v`;\n",
        "CREATE TABLE t2 (id BIGINT NOT NULL, price CHAR(3) NOT NULL, v VARCHAR(3), PRIMARY KEY (id), CONSTRAINT "
        "t2_chk CHECK ((price LIKE price)), CONSTRAINT t2_v CHECK ((v LIKE price)));\n\n"
        "CREATE VIEW w AS SELECT t2.id AS id FROM t2 WHERE (t2.price LIKE (t2.v)) AND upper(t2.price) LIKE t2.v;\n",
        {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@2"},
        3,
        {"CHECK `t2_chk` of table `t2`: LIKE (PostgreSQL matches a CHAR(n) with the spaces that pad it to n, MySQL "
         "without them: 'ab' is not LIKE 'ab' in a CHAR(3))"}},
                      ScriptCase{
        "OfTextTakesABooleanDefaultAsTheNumberMysqlStores",
        "CREATE TABLE `d` (`id` int NOT NULL, `c` char(1) DEFAULT (TRUE), `d` varchar(3) DEFAULT (FALSE), `e` int "
        "DEFAULT TRUE, PRIMARY KEY (`id`));\n",
        "CREATE TABLE d (id INT NOT NULL, c CHAR(1) DEFAULT (true)::INTEGER, d VARCHAR(3) DEFAULT (false)::INTEGER, e "
        "INT DEFAULT 1, PRIMARY KEY (id));\n",
        {},
        0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
