// Operators, literals, casts, comparisons and sort keys whose MySQL meaning
// depends on the types they meet, through the built binary: each is written
// in the exact PostgreSQL form of MySQL's meaning, or its statement is kept
// as written, or warned of, with what differs.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

// Feeds small MySQL scripts, a table or two followed by views over them, to one shared check and
// pairs each with the PostgreSQL text, findings and messages expected back. The fixture holds no
// state, so a case depends on nothing but its own ScriptCase, and the groups below differ only in
// the prefix and the cases they bind to the single test body. A new case is one more entry in a
// group; its name becomes part of the test's name through the lambda, so it must be unique in that
// group and use only characters GoogleTest accepts there. The leading :: is needed because plain
// testing would find qlint::testing here.
class MysqlOperatorSignature : public ::testing::TestWithParam<ScriptCase> {};

// Each ScriptCase reads in order: name, MySQL input, exact PostgreSQL output, findings, a number,
// then message texts, which may be fragments. The figure after @ counts statements from 1, and
// each statement sits on its own line, so inserting one shifts every later finding. In
// BytesComparedWithAStringButItsBackslash the table is 1, `v` is 2 and `w`, whose string holds a
// backslash, gives mysql_expression_unfaithful@3. The number is 0 where no finding is listed, 3 in
// cases such as ABigintUnsignedPlusOne whose view is written but warned of, and 1 once a view is
// kept as written, even beside a warned one such as `v5`.
TEST_P(MysqlOperatorSignature, IsWrittenForItsOperandsOrNamed) { expect_script_run(GetParam()); }

// MySQL sorts by a constant as by nothing, where PostgreSQL refuses a literal
// that names no select item's place; and a sort or a truth value inside a
// derived table is judged as the view's own.
INSTANTIATE_TEST_SUITE_P(
    SortKeys, MysqlOperatorSignature,
    ::testing::Values(
        ScriptCase{"OrderByNullSaysNoOrder",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `w` AS SELECT `i`, count(0) AS `cnt` FROM `t` GROUP BY `i` ORDER BY NULL;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW w AS SELECT i, count(0) AS cnt FROM t GROUP BY i;\n",
                   {},
                   0},
        ScriptCase{"OnlyTheConstantKeysLeave",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `w` AS SELECT `id`, `i` FROM `t` ORDER BY 'x', 2, (NULL), 1.5, `id`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW w AS SELECT id, i FROM t ORDER BY 2 NULLS FIRST, id NULLS FIRST;\n",
                   {},
                   0},
        ScriptCase{"JsonSortedInADerivedTable",
                   "CREATE TABLE `t` (`id` int NOT NULL, `js` json, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `w` AS SELECT `x`.`id` FROM (SELECT `id`, `js` FROM `t` ORDER BY `js`) `x`;\n",
                   "CREATE TABLE t (id INT NOT NULL, js JSON, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW w AS SELECT x.id FROM (SELECT id, js FROM t ORDER BY js NULLS FIRST) x;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of ORDER BY (PostgreSQL orders "
                    "no values of type json)"}},
        // MySQL's way of saying every row from the offset on.
        ScriptCase{"ALimitPastTheLargestBigint",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id` FROM `t` ORDER BY `id` LIMIT 2, 18446744073709551615;\n"
                   "CREATE VIEW `w` AS SELECT `id` FROM `t` ORDER BY `id` LIMIT 9223372036854775807;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id FROM t ORDER BY id NULLS FIRST OFFSET 2;\n\n"
                   "CREATE VIEW w AS SELECT id FROM t ORDER BY id NULLS FIRST LIMIT 9223372036854775807;\n",
                   {},
                   0},
        ScriptCase{"ANumberAsTheTruthOfADerivedTablesWhere",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `w` AS SELECT `x`.`id` FROM (SELECT `id` FROM `t` WHERE `i`) `x`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW w AS SELECT x.id FROM (SELECT id FROM t WHERE i <> 0) x;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// MySQL compares a BIT with a string as a number; bytes with a string as
// bytes, which PostgreSQL reads alike but for a backslash, its escape; JSON
// with nothing, not even NULL, in PostgreSQL; and the values of ANY and ALL
// as any comparison's.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, MysqlOperatorSignature,
    ::testing::Values(
        ScriptCase{"ABitComparedWithAString",
                   "CREATE TABLE `t` (`id` int NOT NULL, `bt` bit(4), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, (`bt` = '10') AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, bt BYTEA, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, (bt = '10') AS e FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of = (MySQL compares a BIT with a "
                    "string as the number its bits make, PostgreSQL compares bytes)"}},
        // b'0' and 0.00 are two rows of a UNION to MySQL, one to PostgreSQL;
        // two BITs are one type to both.
        ScriptCase{"ABitAmongValuesOfAnotherTypeInASetOperation",
                   "CREATE TABLE `t` (`id` int, `d2` decimal(10,2), `b1` bit(1), `b2` bit(1));\n"
                   "CREATE VIEW `u` AS select `t`.`b1` AS `e` from `t` union select `t`.`d2` from `t`;\n"
                   "CREATE VIEW `w` AS select `t`.`b1` AS `e` from `t` union select `t`.`b2` from `t`;\n",
                   "CREATE TABLE t (id INT, d2 DECIMAL(10,2), b1 BOOLEAN, b2 BOOLEAN);\n\n"
                   "CREATE VIEW u AS SELECT (t.b1)::INTEGER AS e FROM t UNION SELECT t.d2 FROM t;\n\n"
                   "CREATE VIEW w AS SELECT t.b1 AS e FROM t UNION SELECT t.b2 FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"MySQL takes a BIT among values of another type as the string of its bytes, PostgreSQL as the "
                    "number it holds"}},
        ScriptCase{"BytesComparedWithAStringButItsBackslash",
                   "CREATE TABLE `t` (`id` int NOT NULL, `vb` varbinary(10), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, (`vb` = 'xy') AS `e` FROM `t`;\n"
                   "CREATE VIEW `w` AS SELECT `id`, (`vb` = 'x\\\\y') AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, vb BYTEA, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, (vb = 'xy') AS e FROM t;\n\n"
                   "CREATE VIEW w AS SELECT id, (vb = 'x\\y') AS e FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   1,
                   {"View `w` kept as written: PostgreSQL has no faithful form of = (MySQL reads any string as a "
                    "value of type bytea leniently, PostgreSQL refuses this one)"}},
        ScriptCase{"JsonComparedWithNull",
                   "CREATE TABLE `t` (`id` int NOT NULL, `js` json, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, `js` = NULL AS `b`, `js` IN (NULL) AS `c` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, js JSON, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, js = NULL AS b, js IN (NULL) AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"= (PostgreSQL compares no json with NULL); IN (...) (PostgreSQL compares no json with NULL)"}},
        ScriptCase{"AnyAndAllCompareTheirSubquerysValues",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `s` varchar(20), `d` date, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `an` AS SELECT `id` FROM `t` WHERE `s` = ANY (SELECT `d` FROM `t`);\n"
                   "CREATE VIEW `al` AS SELECT `id` FROM `t` WHERE `i` > ALL (SELECT `s` FROM `t`);\n"
                   "CREATE VIEW `same` AS SELECT `id` FROM `t` WHERE `i` >= ALL (SELECT `id` FROM `t`);\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, s VARCHAR(20), d DATE, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW an AS SELECT id FROM t WHERE s = ANY(SELECT d FROM t);\n\n"
                   "CREATE VIEW al AS SELECT id FROM t WHERE i > ALL(SELECT s FROM t);\n\n"
                   "CREATE VIEW same AS SELECT id FROM t WHERE i >= ALL(SELECT id FROM t);\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `an` kept as written: PostgreSQL has no faithful form of ANY (PostgreSQL compares no "
                    "text with date)",
                    "View `al` kept as written: PostgreSQL has no faithful form of ALL (MySQL compares a string "
                    "with a number as numbers, PostgreSQL does not compare them)"}},
        // A join's USING list and a NATURAL JOIN compare the columns of one
        // name, as ON a.k = b.k does.
        ScriptCase{"TheColumnsAJoinMatchByName",
                   "CREATE TABLE `a` (`id` int NOT NULL, `k` varchar(10), PRIMARY KEY (`id`));\n"
                   "CREATE TABLE `b` (`id` int NOT NULL, `k` int, `js` json, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT a.`id` FROM `a` JOIN `b` USING (`k`);\n"
                   "CREATE VIEW `w` AS SELECT `k` FROM `a` NATURAL LEFT JOIN `b`;\n"
                   "CREATE VIEW `x` AS SELECT b1.`id` FROM `b` b1 NATURAL JOIN `b` b2;\n"
                   "CREATE VIEW `y` AS SELECT b1.`id` FROM `b` b1 JOIN `b` b2 USING (`id`);\n",
                   "CREATE TABLE a (id INT NOT NULL, k VARCHAR(10), PRIMARY KEY (id));\n\n"
                   "CREATE TABLE b (id INT NOT NULL, k INT, js JSON, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT a.id FROM a JOIN b USING(k);\n\n"
                   "CREATE VIEW w AS SELECT k FROM a NATURAL LEFT JOIN b;\n\n"
                   "CREATE VIEW x AS SELECT b1.id FROM b b1 NATURAL JOIN b b2;\n\n"
                   "CREATE VIEW y AS SELECT b1.id FROM b b1 JOIN b b2 USING(id);\n",
                   {"mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                    "mysql_expression_unfaithful@5"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of USING (MySQL compares a string "
                    "with a number as numbers, PostgreSQL does not compare them)",
                    "View `w` kept as written: PostgreSQL has no faithful form of NATURAL JOIN (MySQL compares a "
                    "string with a number as numbers, PostgreSQL does not compare them)",
                    "View `x` kept as written: PostgreSQL has no faithful form of NATURAL JOIN (PostgreSQL "
                    "compares no json with json)"}},
        ScriptCase{"ABooleanComparedWithASubquerysNumbers",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `bo` tinyint(1), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `b` AS SELECT `id`, (`bo` > ANY (SELECT `i` FROM `t`)) AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, bo BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW b AS SELECT id, ((bo)::INTEGER > ANY(SELECT i FROM t)) AS e FROM t;\n",
                   {},
                   0},
        // PostgreSQL's subquery of a bare NULL is TEXT.
        ScriptCase{"ASubqueryOfABareNull",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `s` varchar(5), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `c` AS SELECT `id`, (`i` IN (SELECT NULL FROM `t`)) AS `e` FROM `t`;\n"
                   "CREATE VIEW `d` AS SELECT `id`, (`s` = ANY (SELECT NULL FROM `t`)) AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, s VARCHAR(5), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW c AS SELECT id, (i IN (SELECT NULL FROM t)) AS e FROM t;\n\n"
                   "CREATE VIEW d AS SELECT id, (s = ANY(SELECT NULL FROM t)) AS e FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `c` kept as written: PostgreSQL has no faithful form of IN (SELECT ...) (PostgreSQL "
                    "cannot tell the type of a bare NULL it is given)"}}),
    [](const auto& info) { return info.param.name; });

// MySQL reads +x as x whatever its type; computes a string written out with
// a number as a floating-point number, with an unsigned integer in 64
// unsigned bits, and a negated literal as the BIGINT it reads; and PostgreSQL
// finds no operator for two operands of no type, + - * / and % alike.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, MysqlOperatorSignature,
    ::testing::Values(
        ScriptCase{"APlusBeforeAnyValueIsDropped",
                   "CREATE TABLE `t` (`id` int NOT NULL, `s` varchar(20), `d` date, `f` tinyint(1), "
                   "`vb` varbinary(10), `js` json, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, + `s` AS `a`, + `d` AS `b`, + ' 7 ' AS `c`, + `f` AS `e`, "
                   "+ `vb` AS `g`, + `js` AS `h`, +(`id` + 1) AS `k` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, s VARCHAR(20), d DATE, f BOOLEAN, vb BYTEA, js JSON, "
                   "PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, s AS a, d AS b, ' 7 ' AS c, f AS e, vb AS g, js AS h, "
                   "((id)::BIGINT + 1) AS k FROM t;\n",
                   {},
                   0},
        ScriptCase{"AStringWrittenOutIsComputedAsADouble",
                   "CREATE TABLE `t` (`id` int NOT NULL, `b` bigint, `p` decimal(20,6), `r` double, "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, `b` + '10' AS `a`, `p` * '2' AS `c`, `r` - '1' AS `e`, "
                   "-'5' AS `g` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, b BIGINT, p DECIMAL(20,6), r DOUBLE PRECISION, "
                   "PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, (b)::DOUBLE PRECISION + '10' AS a, (p)::DOUBLE PRECISION * '2' AS c, "
                   "r - '1' AS e, -('5')::DOUBLE PRECISION AS g FROM t;\n",
                   {},
                   0},
        ScriptCase{"AnUnsignedIntegerPlusALargeLiteral",
                   "CREATE TABLE `t` (`id` int NOT NULL, `ui` int unsigned, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, `ui` + 9223372036854775000 AS `a` FROM `t`;\n"
                   "CREATE VIEW `w` AS SELECT `id`, `ui` + 1000 AS `a` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, ui BIGINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, ui + 9223372036854775000 AS a FROM t;\n\n"
                   "CREATE VIEW w AS SELECT id, ui + 1000 AS a FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@2"},
                   3,
                   {"View `v`: + (MySQL computes with an unsigned integer in 64 unsigned bits: PostgreSQL's "
                    "BIGINT refuses a result past 2^63 - 1, and MySQL one below 0)"}},
        ScriptCase{"ABigintUnsignedPlusOne",
                   "CREATE TABLE `t` (`id` int NOT NULL, `ub` bigint unsigned, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, `ub` + 1 AS `a` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, ub NUMERIC(20,0), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, ub + 1 AS a FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@2"},
                   3,
                   {"View `v`: + (MySQL computes with a BIGINT UNSIGNED in 64 unsigned bits and refuses a result "
                    "past 2^64 - 1 or below 0, which PostgreSQL's NUMERIC(20,0) gives)"}},
        // MySQL's YEAR is unsigned: 1901 - 2000 is out of its range.
        ScriptCase{"AYearComputedWith",
                   "CREATE TABLE `t` (`id` int NOT NULL, `yr` year, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `z` AS SELECT `id`, `yr` - 2000 AS `e`, `yr` + 1 AS `f` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, yr INTEGER, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW z AS SELECT id, (yr)::BIGINT - 2000 AS e, (yr)::BIGINT + 1 AS f FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"View `z`: - (MySQL computes with an unsigned integer in 64 unsigned bits: PostgreSQL's BIGINT "
                    "refuses a result past 2^63 - 1, and MySQL one below 0)"}},
        ScriptCase{"ANullBesideAStringWrittenOut",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, '10' + NULL AS `a` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, '10' + NULL AS a FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of + (PostgreSQL cannot tell the "
                    "type of a bare NULL it is given)"}},
        // MySQL's DIV gives an integer: no boolean to cast to one.
        ScriptCase{"AnOperatorWithoutAFormIsNoBoolean",
                   "CREATE TABLE `m` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, -(`i` DIV 2) AS `a` FROM `m`;\n",
                   "CREATE TABLE m (id INT NOT NULL, i INT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, -(i DIV 2) AS a FROM m;\n",
                   {"mysql_expression_unfaithful@2", "parse_error@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of DIV (PostgreSQL has no DIV "
                    "operator), so it will not load as MySQL meant it."}},
        // Operands of no type alone fit every form of / and %, which
        // PostgreSQL declares over intervals and money too: it refuses the
        // operator as not unique.
        ScriptCase{"AQuotientOrRemainderOfOperandsOfNoType",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS SELECT NULL / NULL AS `q` FROM `t`;\n"
                   "CREATE VIEW `v2` AS SELECT NULL % NULL AS `r` FROM `t`;\n"
                   "CREATE VIEW `v3` AS SELECT '7' % '2' AS `r` FROM `t`;\n"
                   "CREATE VIEW `v4` AS SELECT '7' / '2' AS `r` FROM `t`;\n"
                   "CREATE VIEW `v5` AS SELECT `i` / NULL AS `r` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT NULL / NULL AS q FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT NULL % NULL AS r FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT '7' % '2' AS r FROM t;\n\n"
                   "CREATE VIEW v4 AS SELECT '7' / '2' AS r FROM t;\n\n"
                   "CREATE VIEW v5 AS SELECT i / NULL AS r FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                    "mysql_expression_unfaithful@5", "mysql_expression_unfaithful@6"},
                   1,
                   {"View `v1` kept as written: PostgreSQL has no faithful form of / (PostgreSQL cannot tell the "
                    "type of a bare NULL it is given)",
                    "View `v2` kept as written: PostgreSQL has no faithful form of % (PostgreSQL cannot tell the "
                    "type of a bare NULL it is given)",
                    "View `v3` kept as written: PostgreSQL has no faithful form of % (PostgreSQL cannot tell the "
                    "type of two strings written out alone)",
                    "View `v4` kept as written: PostgreSQL has no faithful form of / (PostgreSQL cannot tell the "
                    "type of two strings written out alone)",
                    "View `v5`: / (PostgreSQL divides integers to an integer, MySQL to a decimal"}},
        // MySQL divides a string written out as a DOUBLE, where PostgreSQL
        // reads it as the integer or decimal it meets; PostgreSQL has no
        // remainder of a DOUBLE, and refuses a string that is no integer
        // where it reads one.
        ScriptCase{"AStringWrittenOutIsDividedAsADouble",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `d` decimal(10,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS SELECT `id`, '10.5' / 4 AS `r`, `d` / '2' AS `s` FROM `t`;\n"
                   "CREATE VIEW `v2` AS SELECT `id`, '10' / `i` AS `r` FROM `t`;\n"
                   "CREATE VIEW `v3` AS SELECT `id`, '10.5' % 3 AS `r`, '10' % 3 AS `s` FROM `t`;\n"
                   "CREATE VIEW `v4` AS SELECT `id`, '10' % 3 AS `s`, `i` % '2' AS `t` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, d DECIMAL(10,2), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT id, '10.5' / (4)::DOUBLE PRECISION AS r, (d)::DOUBLE PRECISION / '2' "
                   "AS s FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT id, '10' / (i)::DOUBLE PRECISION AS r FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT id, '10.5' % 3 AS r, '10' % 3 AS s FROM t;\n\n"
                   "CREATE VIEW v4 AS SELECT id, '10' % 3 AS s, i % '2' AS t FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                    "mysql_expression_unfaithful@5"},
                   1,
                   {"View `v2`: / (MySQL's division by zero is NULL, PostgreSQL's an error)",
                    "View `v3` kept as written: PostgreSQL has no faithful form of % (MySQL reads any string as a "
                    "value of type integer leniently, PostgreSQL refuses this one)"}},
        // PostgreSQL reads a string written out in a remainder as the
        // integer or decimal it meets, where MySQL computes a DOUBLE.
        ScriptCase{"AStringWrittenOutInARemainder",
                   "CREATE TABLE `t` (`id` int NOT NULL, `s` smallint, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v1` AS SELECT `id`, '10.3' % 3.0 AS `r` FROM `t`;\n"
                   "CREATE VIEW `v2` AS SELECT `id`, `s` % '70000' AS `r` FROM `t`;\n"
                   "CREATE VIEW `v3` AS SELECT `id`, '32767' % 2 AS `r` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, s SMALLINT, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v1 AS SELECT id, '10.3' % 3.0 AS r FROM t;\n\n"
                   "CREATE VIEW v2 AS SELECT id, s % '70000' AS r FROM t;\n\n"
                   "CREATE VIEW v3 AS SELECT id, '32767' % 2 AS r FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `v1`: % (MySQL computes the remainder of a decimal and a string written out as a DOUBLE, "
                    "PostgreSQL as a NUMERIC, whose last digits may differ)",
                    "View `v2` kept as written: PostgreSQL has no faithful form of % (PostgreSQL reads the string as a "
                    "smallint and refuses it past that type's range, where MySQL computes it as a DOUBLE)"}},
        ScriptCase{"TheLeastIntegerWrittenOutIsAnIntegerToPostgresql",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, -2147483648 - 1 AS `a`, -2147483648 * `id` AS `b` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, (-2147483648)::BIGINT - 1 AS a, -2147483648 * (id)::BIGINT AS b "
                   "FROM t;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// A typed literal's text is read as a cast of it is; a cast to DECIMAL may
// round a value into one more whole digit, which MySQL clips and PostgreSQL
// refuses.
INSTANTIATE_TEST_SUITE_P(
    LiteralsAndCasts, MysqlOperatorSignature,
    ::testing::Values(
        ScriptCase{"ATypedLiteralPostgresqlReadsOtherwise",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, DATE '24-02-29' AS `a` FROM `t`;\n"
                   "CREATE VIEW `w` AS SELECT `id`, DATE '2024-02-29' AS `a`, TIME '10:00' AS `b`, "
                   "TIMESTAMP '2024-02-29 10:00:00' AS `c` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, DATE '24-02-29' AS a FROM t;\n\n"
                   "CREATE VIEW w AS SELECT id, DATE '2024-02-29' AS a, TIME '10:00' AS b, "
                   "TIMESTAMP '2024-02-29 10:00:00' AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of DATE '24-02-29' (MySQL reads "
                    "any string as a value of type date leniently, PostgreSQL refuses this one)"}},
        ScriptCase{"ACaseOfABit",
                   "CREATE TABLE `t` (`id` int NOT NULL, `bt` bit(8), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS SELECT `id`, CASE WHEN `id` > 3 THEN `bt` END AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, bt BYTEA, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW v AS SELECT id, CASE WHEN id > 3 THEN bt END AS e FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `v` kept as written: PostgreSQL has no faithful form of CASE (MySQL's CASE gives a BIT as "
                    "the number its bits make, PostgreSQL as its bytes)"}},
        ScriptCase{"ABitCastToText",
                   "CREATE TABLE `t` (`id` int NOT NULL, `b1` bit(1), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `d` AS SELECT `id`, CAST(`b1` AS CHAR) AS `e` FROM `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, b1 BOOLEAN, PRIMARY KEY (id));\n\n"
                   "CREATE VIEW d AS SELECT id, CAST(b1 AS TEXT) AS e FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `d` kept as written: PostgreSQL has no faithful form of CAST(... AS CHAR) (MySQL writes "
                    "a BIT as text as its bytes, PostgreSQL as a number or in hexadecimal)"}},
        ScriptCase{"ACastToDecimalThatRoundsIntoAnotherDigit",
                   "CREATE TABLE `s` (`id` int NOT NULL, `price` decimal(10,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `y` AS SELECT `id`, CAST(`price` AS DECIMAL(8)) AS `b` FROM `s`;\n",
                   "CREATE TABLE s (id INT NOT NULL, price DECIMAL(10,2), PRIMARY KEY (id));\n\n"
                   "CREATE VIEW y AS SELECT id, CAST(price AS DECIMAL(8,0)) AS b FROM s;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   {"View `y` kept as written: PostgreSQL has no faithful form of CAST(... AS DECIMAL(8)) (MySQL "
                    "clips a value of type numeric beyond the digits of the numeric it is cast to, PostgreSQL "
                    "refuses the query)"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
