// The type a piece of a MySQL expression hands on to the piece above it,
// through the binary: a CHAR(n) beside other text in a choice, an unsigned
// integer through a rounding or a choice, the places ROUND gives, a
// product or quotient of doubles, a CASE that folds to a constant, NULLIF
// of a string and a date, a DEFAULT longer than its column. Each is written
// with MySQL's result, or named with what differs.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class HandedOnType : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HandedOnType, IsMysqlsOrNamed) { expect_script_run(GetParam()); }

// MySQL gives a choice among a CHAR(n) and other text as text that keeps
// the others' trailing blanks, the CHAR(n) without its padding; PostgreSQL
// takes CHAR(n) as the type of all where it resolves it first (CASE's ELSE,
// COALESCE's and NULLIF's first value), and reads every value's trailing
// blanks as padding: CHAR_LENGTH of 'trail  ' would be 5. CHARs alone stay.
INSTANTIATE_TEST_SUITE_P(
    CharBesideText, HandedOnType,
    ::testing::Values(
        ScriptCase{"ACharAmongOtherTextIsReadAsText",
                   "CREATE TABLE `t` (`id` int NOT NULL, `ch` char(5), `vc` varchar(20), `tx` text, PRIMARY KEY "
                   "(`id`));\n"
                   "CREATE VIEW `v` AS select char_length((case when (`t`.`id` > 0) then `t`.`tx` else `t`.`ch` "
                   "end)) AS `n`,replace(upper((case `t`.`id` when 1 then `t`.`vc` else `t`.`ch` end)),' ','_') AS "
                   "`r`,char_length(coalesce(`t`.`ch`,'x  ')) AS `c`,char_length(nullif(`t`.`vc`,`t`.`ch`)) AS "
                   "`f`,char_length(ifnull(`t`.`ch`,`t`.`vc`)) AS `i` from `t`;\n"
                   "CREATE VIEW `w` AS select char_length((case when (`t`.`id` > 0) then `t`.`ch` else `t`.`ch` "
                   "end)) AS `n` from `t`;\n"
                   "CREATE TABLE `k` (`id` int NOT NULL, `ch` char(5), `tx` text, PRIMARY KEY (`id`), CONSTRAINT "
                   "`k_chk` CHECK ((char_length((case when (`id` > 0) then `tx` else `ch` end)) < 6)));\n",
                   "CREATE TABLE t (id INT NOT NULL, ch CHAR(5), vc VARCHAR(20), tx TEXT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT char_length((CASE WHEN (t.id > 0) THEN t.tx ELSE (t.ch)::TEXT END)) AS "
                   "n, replace(upper((CASE t.id WHEN 1 THEN t.vc ELSE (t.ch)::TEXT END)), ' ', '_') AS r, "
                   "char_length(coalesce((t.ch)::TEXT, 'x  ')) AS c, char_length(nullif(t.vc, (t.ch)::TEXT)) AS f, "
                   "char_length(COALESCE((t.ch)::TEXT, t.vc)) AS i FROM t;\n\n"
                   "CREATE VIEW w AS SELECT char_length((CASE WHEN (t.id > 0) THEN t.ch ELSE t.ch END)) AS n FROM "
                   "t;\n\n"
                   "CREATE TABLE k (id INT NOT NULL, ch CHAR(5), tx TEXT, PRIMARY KEY (id), CONSTRAINT k_chk CHECK "
                   "((char_length((CASE WHEN (id > 0) THEN tx ELSE (ch)::TEXT END)) < 6)));\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// MySQL keeps an unsigned integer unsigned through CEIL, FLOOR and ROUND,
// and through IFNULL and CASE of unsigned values alone, and refuses a
// result below 0 computed with it (FLOOR(7) - 10), which PostgreSQL
// answers; a decimal's ceiling, or a choice with a signed value, is signed.
INSTANTIATE_TEST_SUITE_P(
    UnsignedThroughRoundingAndChoice, HandedOnType,
    ::testing::Values(
        ScriptCase{"AnUnsignedOperandStaysUnsigned",
                   "CREATE TABLE `t` (`id` int NOT NULL, `si` smallint, `iu` int unsigned, `biu` bigint unsigned, "
                   "`d2` decimal(10,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select (floor(`t`.`iu`) - 10) AS `a` from `t`;\n"
                   "CREATE VIEW `v2` AS select (`t`.`si` * ceiling(`t`.`iu`)) AS `b` from `t`;\n"
                   "CREATE VIEW `v3` AS select (ifnull(`t`.`iu`,`t`.`biu`) - 10) AS `c` from `t`;\n"
                   "CREATE VIEW `v4` AS select ((case when (`t`.`id` > 0) then `t`.`biu` else `t`.`iu` end) - 10) AS "
                   "`d` from `t`;\n"
                   "CREATE VIEW `v5` AS select (round(`t`.`iu`,1) - 10) AS `e` from `t`;\n"
                   "CREATE VIEW `v6` AS select (ceiling(`t`.`d2`) - 10) AS `f`,(coalesce(`t`.`iu`,`t`.`si`) - 10) AS "
                   "`g` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, si SMALLINT, iu BIGINT, biu NUMERIC(20,0), d2 DECIMAL(10,2), "
                   "PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT (FLOOR((t.iu)::NUMERIC) - 10) AS a FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT (t.si * ceiling((t.iu)::NUMERIC)) AS b FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT (COALESCE(t.iu, t.biu) - 10) AS c FROM t;\n\n"
                   "CREATE VIEW v4 AS SELECT ((CASE WHEN (t.id > 0) THEN t.biu ELSE t.iu END) - 10) AS d FROM t;\n\n"
                   "CREATE VIEW v5 AS SELECT ((round((t.iu)::NUMERIC, 1))::BIGINT - 10) AS e FROM t;\n\n"
                   "CREATE VIEW v6 AS SELECT (ceiling(t.d2) - 10) AS f, (coalesce(t.iu, t.si) - 10) AS g FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_unsigned_widened@1", "mysql_expression_unfaithful@2",
                    "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5",
                    "mysql_expression_unfaithful@6"},
                   3,
                   "View `v1`: - (MySQL computes with a BIGINT UNSIGNED in 64 unsigned bits"}),
    [](const auto& info) { return info.param.name; });

// ROUND(x, 2) of a DECIMAL(10,4) has 2 places in both, which a choice above
// it keeps; CEIL, FLOOR and ROUND of an integer are MySQL's integers, which
// it rounds to places as integers. Stored as text, MySQL writes the value
// rounded by places read from a column in the places it has (12.6), at
// the most its own, and a decimal difference or product of 0 as 0.
INSTANTIATE_TEST_SUITE_P(
    RoundedPlaces, HandedOnType,
    ::testing::Values(
        ScriptCase{"RoundGivesThePlacesItRoundsTo",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `n` int, `rate` decimal(10,4), `d2` decimal(10,2), "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select ifnull(round(`t`.`rate`,2),0) AS `a`,round(ceiling(`t`.`d2`),1) AS "
                   "`b`,round(floor(`t`.`d2`),2) AS `c`,round(round(`t`.`i`),2) AS `d`,round(`t`.`d2`,4) AS `e` from "
                   "`t`;\n"
                   "CREATE TABLE `s` (`id` int NOT NULL, `n` int, `d2` decimal(10,2), `r` varchar(30) AS "
                   "(round(`d2`,`n`)) STORED, `z` varchar(30) AS ((`d2` - `d2`)) STORED, `m` varchar(30) AS ((`d2` * "
                   "-1)) STORED, `w` varchar(30) DEFAULT (round(12.555,(1 + 1))), PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, n INT, rate DECIMAL(10,4), d2 DECIMAL(10,2), PRIMARY KEY "
                   "(id));\n\n"
                   "CREATE VIEW v AS SELECT (COALESCE(round(t.rate, 2), 0))::NUMERIC(65,2) AS a, "
                   "(round(ceiling(t.d2), 1))::BIGINT AS b, (round(FLOOR(t.d2), 2))::BIGINT AS c, "
                   "(round(round((t.i)::NUMERIC), 2))::BIGINT AS d, round(t.d2, 4) AS e FROM t;\n\n"
                   "CREATE TABLE s (id INT NOT NULL, n INT, d2 DECIMAL(10,2), r VARCHAR(30) GENERATED ALWAYS AS "
                   "(round(d2, LEAST(n, 2))) STORED, z VARCHAR(30) GENERATED ALWAYS AS ((d2 - d2)) STORED, m "
                   "VARCHAR(30) GENERATED ALWAYS AS ((d2 * -1)) STORED, w VARCHAR(30) DEFAULT (round(12.555, "
                   "LEAST((1 + 1), 3))), PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@3"},
                   3,
                   "Generated column `z` of table `s`: - (MySQL writes a decimal result of 0 as 0 in text, without its "
                   "places, PostgreSQL with them)"}),
    [](const auto& info) { return info.param.name; });

// MySQL gives 0 for a product or quotient of doubles too small for one,
// where PostgreSQL raises an error; a factor of 2, a divisor of 0.5 or a
// dividend of 1 written out keeps the result from it.
INSTANTIATE_TEST_SUITE_P(
    DoubleUnderflow, HandedOnType,
    ::testing::Values(
        ScriptCase{"AProductOfDoublesMayUnderflow",
                   "CREATE TABLE `t` (`id` int NOT NULL, `db` double, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select (`t`.`db` * `t`.`db`) AS `p` from `t`;\n"
                   "CREATE VIEW `v2` AS select (`t`.`db` / 1e300) AS `q` from `t`;\n"
                   "CREATE VIEW `v3` AS select (`t`.`db` * 2) AS `a`,(`t`.`db` / 0.5) AS `b`,(1 / `t`.`db`) AS `c` "
                   "from `t`;\n"
                   "CREATE TABLE `g` (`id` int NOT NULL, `db` double, `x` double AS ((`db` * `db`)) STORED, PRIMARY "
                   "KEY (`id`));\n"
                   "CREATE TABLE `d` (`id` int NOT NULL, `x` double DEFAULT ((1e-300 * 1e-300)), PRIMARY KEY "
                   "(`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, db DOUBLE PRECISION, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT (t.db * t.db) AS p FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT (t.db / (1e300)::DOUBLE PRECISION) AS q FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT (t.db * 2) AS a, (t.db / 0.5) AS b, (1 / t.db) AS c FROM t;\n\n"
                   "CREATE TABLE g (id INT NOT NULL, db DOUBLE PRECISION, x DOUBLE PRECISION GENERATED ALWAYS AS "
                   "((db * db)) STORED, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE d (id INT NOT NULL, x DOUBLE PRECISION DEFAULT (((1e-300)::DOUBLE PRECISION * "
                   "(1e-300)::DOUBLE PRECISION)), PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                    "mysql_expression_unfaithful@5", "mysql_expression_unfaithful@6"},
                   3,
                   "DEFAULT of column `x`: * (MySQL gives 0 where the result is too small for a double, PostgreSQL "
                   "raises an error)"}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL folds a CASE of constant conditions, or COALESCE of a string
// first, to the string, which has no collation in a generated column: it
// refuses the table. A condition that reads a column folds nothing.
INSTANTIATE_TEST_SUITE_P(
    ConstantCondition, HandedOnType,
    ::testing::Values(
        ScriptCase{"ACaseThatFoldsToAStringHasNoCollation",
                   "CREATE TABLE `t` (`id` int NOT NULL, `vc` varchar(20), `u` varchar(20) AS (upper((case when true "
                   "then 'a' else `vc` end))) STORED, `w` varchar(20) AS (upper(coalesce('a',`vc`))) STORED, `k` "
                   "varchar(20) AS (upper((case when (`id` > 0) then 'a' else `vc` end))) STORED, PRIMARY KEY "
                   "(`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, vc VARCHAR(20), u VARCHAR(20) GENERATED ALWAYS AS (upper((CASE "
                   "WHEN true THEN 'a' ELSE vc END))) STORED, w VARCHAR(20) GENERATED ALWAYS AS (upper(coalesce('a', "
                   "vc))) STORED, k VARCHAR(20) GENERATED ALWAYS AS (upper((CASE WHEN (id > 0) THEN 'a' ELSE vc "
                   "END))) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `u` of table `t` kept as written: PostgreSQL has no faithful form of upper()"}),
    [](const auto& info) { return info.param.name; });

// NULLIF gives its first value as the type both are compared as: a string
// beside a DATETIME or TIME is that type's value to PostgreSQL, written
// '2024-01-01 00:00:00' for '2024-01-01' and '10:00:00' for '10:00', where
// MySQL gives the string as written. A string as PostgreSQL writes the
// value, or a date or time first, is given alike.
INSTANTIATE_TEST_SUITE_P(
    StringBesideDate, HandedOnType,
    ::testing::Values(
        ScriptCase{"NullifOfAStringAndADateGivesTheString",
                   "CREATE TABLE `t` (`id` int NOT NULL, `dtm` datetime, `tm` time, `dt` date, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS select nullif('2024-01-01',`t`.`dtm`) AS `a` from `t`;\n"
                   "CREATE VIEW `v2` AS select nullif('10:00',`t`.`tm`) AS `b` from `t`;\n"
                   "CREATE VIEW `v3` AS select nullif('2024-01-01 00:00:00',`t`.`dtm`) AS "
                   "`c`,nullif('2024-01-01',`t`.`dt`) AS `d`,nullif(`t`.`dtm`,'2024-01-01') AS `e` from `t`;\n"
                   "CREATE TABLE `s` (`id` int NOT NULL, `tm` time, `x` varchar(20) AS (nullif('10:00',`tm`)) "
                   "STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, dtm TIMESTAMP(0), tm TIME(0), dt DATE, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT nullif('2024-01-01', t.dtm) AS a FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT nullif('10:00', t.tm) AS b FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT nullif('2024-01-01 00:00:00', t.dtm) AS c, nullif('2024-01-01', t.dt) "
                   "AS d, nullif(t.dtm, '2024-01-01') AS e FROM t;\n\n"
                   "CREATE TABLE s (id INT NOT NULL, tm TIME(0), x VARCHAR(20) GENERATED ALWAYS AS (nullif('10:00', "
                   "tm)) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@5"},
                   3,
                   "View `v1`: nullif() (MySQL gives the string as written, PostgreSQL the date or time it reads, as "
                   "it writes one)"}),
    [](const auto& info) { return info.param.name; });

// MySQL refuses a table whose string DEFAULT is longer than its VARCHAR(n)
// or CHAR(n), where PostgreSQL refuses each row that takes it; one that fits
// (a number of two digits in CHAR(2)) stays.
INSTANTIATE_TEST_SUITE_P(
    DefaultLongerThanItsColumn, HandedOnType,
    ::testing::Values(
        ScriptCase{"ADefaultTheColumnCannotHoldLeaves",
                   "CREATE TABLE `t1` (`x` varchar(3) DEFAULT 'abcdef');\n"
                   "CREATE TABLE `t2` (`y` char(2) DEFAULT 'abc');\n"
                   "CREATE TABLE `t3` (`z` varchar(3) DEFAULT 'abc', `w` char(2) DEFAULT 12, `n` varchar(3) DEFAULT "
                   "NULL);\n",
                   "CREATE TABLE t1 (x VARCHAR(3));\n\n"
                   "CREATE TABLE t2 (y CHAR(2));\n\n"
                   "CREATE TABLE t3 (z VARCHAR(3) DEFAULT 'abc', w CHAR(2) DEFAULT 12, n VARCHAR(3) DEFAULT NULL);\n",
                   {"mysql_invalid_default_dropped@1", "mysql_invalid_default_dropped@2"},
                   3,
                   {"Column `x`: the DEFAULT was removed", "Column `y`: the DEFAULT was removed"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
