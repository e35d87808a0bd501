// Calls whose PostgreSQL function takes other types, or gives another type
// or scale, than MySQL's, through the built binary: each is cast to MySQL's
// result, rewritten to the form that reads its arguments as MySQL does, or
// named with what PostgreSQL lacks.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

// The class adds nothing to TestWithParam: it has no set-up and no state shared between cases, and
// it gives the four INSTANTIATE_TEST_SUITE_P tables below one name to attach their ScriptCase rows
// to. The first argument of each table (ArgumentTypes, ResultTypes, TypesHandedOn, Clocks) becomes
// a prefix of the test names, so a new table needs a prefix of its own. No name generator is
// passed, so GoogleTest numbers the rows of a table from 0: a row put in the middle moves the
// number of those after it, which matters to a test filter that picks a row by number.
class MysqlFunctionSignature : public ::testing::TestWithParam<ScriptCase> {};

// The body runs once for each row of the tables, and GetParam() hands that row to
// expect_script_run, so a new case needs a row and no new test. In a row, the number after @
// follows the order of the statements in the input: in AWindowsCountIsAnInteger the table's
// widened column is @1, the views `n`, `l` and `h` are @2, @3 and @4, and `ok`, the fifth
// statement, has no entry. A statement added ahead of others therefore shifts their entries. The
// integer after the list is 0 in the rows whose list is empty, and 1 or 3 in the others.
TEST_P(MysqlFunctionSignature, IsWrittenWithMysqlsResultOrNamed) { expect_script_run(GetParam()); }

// PostgreSQL's function takes one type where MySQL's takes any: a removal
// string of several characters, a separator that is no text, a count or
// places past INTEGER, a base and its number of floating point.
INSTANTIATE_TEST_SUITE_P(
    ArgumentTypes, MysqlFunctionSignature,
    ::testing::Values(
        ScriptCase{"TrimRemovesAStringOfOneCharacterAlone",
                   "CREATE TABLE `t` (`s` varchar(20), `c` char(5));\n"
                   "CREATE VIEW `two` AS select trim(leading 'ab' from `t`.`s`) AS `a` from `t`;\n"
                   "CREATE VIEW `both` AS select trim('xy' from `t`.`s`) AS `a` from `t`;\n"
                   "CREATE VIEW `named` AS select trim(trailing `t`.`c` from `t`.`s`) AS `a` from `t`;\n"
                   "CREATE VIEW `one` AS select trim(leading 'a' from `t`.`s`) AS `a`, trim(trailing 'é' from "
                   "`t`.`s`) AS `b`, trim(`t`.`s`) AS `c`, trim('' from `t`.`s`) AS `d` from `t`;\n",
                   "CREATE TABLE t (s VARCHAR(20), c CHAR(5));\n\n"
                   "CREATE VIEW two AS SELECT TRIM(LEADING 'ab' FROM t.s) AS a FROM t;\n\n"
                   "CREATE VIEW \"both\" AS SELECT TRIM('xy' FROM t.s) AS a FROM t;\n\n"
                   "CREATE VIEW named AS SELECT TRIM(TRAILING t.c FROM t.s) AS a FROM t;\n\n"
                   "CREATE VIEW one AS SELECT TRIM(LEADING 'a' FROM t.s) AS a, TRIM(TRAILING 'é' FROM t.s) AS b, "
                   "TRIM(t.s) AS c, TRIM('' FROM t.s) AS d FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3",
                    "mysql_expression_unfaithful@4"},
                   1,
                   "View `two` kept as written: PostgreSQL has no faithful form of TRIM() (MySQL removes the whole "
                   "string, again and again, PostgreSQL any of its characters; only a string of one character "
                   "written out means the same)"},
        ScriptCase{"ConcatWsTakesASeparatorOfTextAlone",
                   "CREATE TABLE `t` (`s` varchar(20), `n` int);\n"
                   "CREATE VIEW `number` AS select concat_ws(1,`t`.`s`,`t`.`s`) AS `a` from `t`;\n"
                   "CREATE VIEW `column` AS select concat_ws(`t`.`n`,`t`.`s`,`t`.`s`) AS `a` from `t`;\n"
                   "CREATE VIEW `text` AS select concat_ws(',',`t`.`s`,`t`.`n`) AS `a` from `t`;\n",
                   "CREATE TABLE t (s VARCHAR(20), n INT);\n\n"
                   "CREATE VIEW number AS SELECT concat_ws(1, t.s, t.s) AS a FROM t;\n\n"
                   "CREATE VIEW \"column\" AS SELECT concat_ws(t.n, t.s, t.s) AS a FROM t;\n\n"
                   "CREATE VIEW text AS SELECT concat_ws(',', t.s, t.n) AS a FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   "View `number` kept as written: PostgreSQL has no faithful form of concat_ws() (MySQL reads a "
                   "number, date or JSON value as its text here, and PostgreSQL takes text alone)"},
        ScriptCase{"RoundTakesPlacesOfTypeIntegerAlone",
                   "CREATE TABLE `t` (`i` int, `k` int, `b` bigint, `d` decimal(10,3));\n"
                   "CREATE VIEW `big` AS select round(`t`.`d`,`t`.`b`) AS `r` from `t`;\n"
                   "CREATE VIEW `decimal` AS select round(`t`.`d`,1.5) AS `r` from `t`;\n"
                   "CREATE VIEW `huge` AS select round(`t`.`d`,3000000000) AS `r` from `t`;\n",
                   "CREATE TABLE t (i INT, k INT, b BIGINT, d DECIMAL(10,3));\n\n"
                   "CREATE VIEW big AS SELECT round(t.d, t.b) AS r FROM t;\n\n"
                   "CREATE VIEW decimal AS SELECT round(t.d, 1.5) AS r FROM t;\n\n"
                   "CREATE VIEW huge AS SELECT round(t.d, 3000000000) AS r FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3",
                    "mysql_expression_unfaithful@4"},
                   1,
                   {"round() (PostgreSQL rounds to a count of places of type INTEGER alone, not of type bigint)",
                    "round() (PostgreSQL rounds to a count of places of type INTEGER alone, not of type numeric)"}},
        ScriptCase{"CountsPastIntegerAreNamed",
                   "CREATE TABLE `t` (`s` varchar(20), `b` bigint);\n"
                   "CREATE VIEW `l` AS select left(`t`.`s`,3000000000) AS `a` from `t`;\n"
                   "CREATE VIEW `r` AS select right(`t`.`s`,2147483648) AS `a` from `t`;\n"
                   "CREATE VIEW `lp` AS select lpad(`t`.`s`,9223372036854775807,'x') AS `a` from `t`;\n"
                   "CREATE VIEW `rp` AS select rpad(`t`.`s`,3000000000,'x') AS `a` from `t`;\n"
                   "CREATE VIEW `rep` AS select repeat(`t`.`s`,3000000000) AS `a` from `t`;\n"
                   "CREATE VIEW `repb` AS select repeat(`t`.`s`,`t`.`b`) AS `a` from `t`;\n"
                   "CREATE VIEW `sub` AS select substr(`t`.`s`,3000000000) AS `a` from `t`;\n"
                   "CREATE VIEW `subl` AS select substring(`t`.`s`,2,3000000000) AS `a` from `t`;\n"
                   "CREATE VIEW `fits` AS select left(`t`.`s`,2147483647) AS `a`, substr(`t`.`s`,2,3) AS `b`, "
                   "repeat(`t`.`s`,2) AS `c` from `t`;\n",
                   "CREATE TABLE t (s VARCHAR(20), b BIGINT);\n\n"
                   "CREATE VIEW l AS SELECT left(t.s, 3000000000) AS a FROM t;\n\n"
                   "CREATE VIEW r AS SELECT right(t.s, 2147483648) AS a FROM t;\n\n"
                   "CREATE VIEW lp AS SELECT lpad(t.s, 9223372036854775807, 'x') AS a FROM t;\n\n"
                   "CREATE VIEW rp AS SELECT rpad(t.s, 3000000000, 'x') AS a FROM t;\n\n"
                   "CREATE VIEW rep AS SELECT repeat(t.s, 3000000000) AS a FROM t;\n\n"
                   "CREATE VIEW repb AS SELECT repeat(t.s, t.b) AS a FROM t;\n\n"
                   "CREATE VIEW sub AS SELECT SUBSTR(t.s, 3000000000) AS a FROM t;\n\n"
                   "CREATE VIEW subl AS SELECT SUBSTRING(t.s, 2, 3000000000) AS a FROM t;\n\n"
                   "CREATE VIEW fits AS SELECT left(t.s, 2147483647) AS a, SUBSTR(t.s, 2, 3) AS b, "
                   "repeat(t.s, 2) AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3",
                    "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5",
                    "mysql_expression_unfaithful@6", "mysql_expression_unfaithful@7",
                    "mysql_expression_unfaithful@8", "mysql_expression_unfaithful@9"},
                   1,
                   {"View `l` kept as written: PostgreSQL has no faithful form of left() (PostgreSQL takes a count "
                    "of type INTEGER alone, and refuses one past 2147483647, which MySQL takes)",
                    "View `repb` kept as written: PostgreSQL has no faithful form of repeat() (MySQL repeats by a "
                    "count of any type, rounded, PostgreSQL by an integer alone)"}},
        ScriptCase{"ALogarithmOfABaseTakesNumericAlone",
                   "CREATE TABLE `t` (`f` double, `d` decimal(10,3));\n"
                   "CREATE VIEW `doubles` AS select log(`t`.`f`,`t`.`f`) AS `a` from `t`;\n"
                   "CREATE VIEW `decimals` AS select log(`t`.`d`,`t`.`d`) AS `a`, log(`t`.`f`) AS `b` from `t`;\n",
                   "CREATE TABLE t (f DOUBLE PRECISION, d DECIMAL(10,3));\n\n"
                   "CREATE VIEW doubles AS SELECT log(t.f, t.f) AS a FROM t;\n\n"
                   "CREATE VIEW decimals AS SELECT log(t.d, t.d) AS a, log(t.f) AS b FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   1,
                   {"View `doubles` kept as written: PostgreSQL has no faithful form of log() (PostgreSQL's function "
                    "takes no argument of type double precision there)",
                    "View `decimals`: log() (MySQL's LOG() of one argument is the natural logarithm"}},
        ScriptCase{"AWindowsCountIsAnInteger",
                   "CREATE TABLE `t` (`id` int, `iu` int unsigned, `b` bigint);\n"
                   "CREATE VIEW `n` AS select ntile(`t`.`iu`) over (order by `t`.`id`) AS `a` from `t`;\n"
                   "CREATE VIEW `l` AS select lag(`t`.`id`,`t`.`b`) over (order by `t`.`id`) AS `a` from `t`;\n"
                   "CREATE VIEW `h` AS select nth_value(`t`.`id`,3000000000) over (order by `t`.`id`) AS `a` "
                   "from `t`;\n"
                   "CREATE VIEW `ok` AS select ntile(4) over (order by `t`.`id`) AS `a`, lag(`t`.`id`,2) over "
                   "(order by `t`.`id`) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT, iu BIGINT, b BIGINT);\n\n"
                   "CREATE VIEW n AS SELECT ntile(t.iu) OVER (ORDER BY t.id NULLS FIRST) AS a FROM t;\n\n"
                   "CREATE VIEW l AS SELECT lag(t.id, t.b) OVER (ORDER BY t.id NULLS FIRST) AS a FROM t;\n\n"
                   "CREATE VIEW h AS SELECT nth_value(t.id, 3000000000) OVER (ORDER BY t.id NULLS FIRST) AS a "
                   "FROM t;\n\n"
                   "CREATE VIEW ok AS SELECT ntile(4) OVER (ORDER BY t.id NULLS FIRST) AS a, lag(t.id, 2) OVER "
                   "(ORDER BY t.id NULLS FIRST) AS b FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@2",
                    "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4"},
                   1,
                   "View `n` kept as written: PostgreSQL has no faithful form of ntile() (PostgreSQL takes a count "
                   "of type INTEGER alone, not of type bigint)"},
        // MySQL refuses a call of another number of arguments than its
        // function takes, and PostgreSQL a call no form of its takes: each
        // is named, typed or not, wherever it stands.
        ScriptCase{"ACallOfAnotherNumberOfArgumentsIsNamed",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `s` varchar(20), `d` int DEFAULT (round(1, 2, 3)), "
                   "PRIMARY KEY (`id`), CHECK (mod(NULL, NULL, NULL) IS NULL));\n"
                   "CREATE TABLE `f` (`id` int NOT NULL, `g` int AS (floor('1', 2)) STORED, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `a` AS select abs('a','b') AS `x` from `t`;\n"
                   "CREATE VIEW `s` AS select sign(NULL,NULL) AS `x`, ceiling('1',2) AS `y` from `t`;\n"
                   "CREATE VIEW `c` AS select concat() AS `x`, concat_ws(`t`.`s`) AS `y` from `t`;\n"
                   "CREATE VIEW `g` AS select greatest(`t`.`i`) AS `x` from `t`;\n"
                   "CREATE VIEW `n` AS select count(`t`.`i`,`t`.`s`) AS `x` from `t`;\n"
                   "CREATE VIEW `ok` AS select count(0) AS `x`, count(*) AS `y`, coalesce(`t`.`s`) AS `z` from `t` "
                   "group by `t`.`s`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, s VARCHAR(20), d INT, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE f (id INT NOT NULL, g INT GENERATED ALWAYS AS (FLOOR('1', 2)) STORED, PRIMARY KEY "
                   "(id));\n\n"
                   "CREATE VIEW a AS SELECT abs('a', 'b') AS x FROM t;\n\n"
                   "CREATE VIEW s AS SELECT sign(NULL, NULL) AS x, ceiling('1', 2) AS y FROM t;\n\n"
                   "CREATE VIEW c AS SELECT concat() AS x, concat_ws(t.s) AS y FROM t;\n\n"
                   "CREATE VIEW g AS SELECT greatest(t.i) AS x FROM t;\n\n"
                   "CREATE VIEW n AS SELECT count(t.i, t.s) AS x FROM t;\n\n"
                   "CREATE VIEW ok AS SELECT count(0) AS x, count(*) AS y, coalesce(t.s) AS z FROM t GROUP BY t.s;\n",
                   {"mysql_invalid_default_dropped@1", "mysql_expression_unfaithful@1", "mysql_expression_unfaithful@2",
                    "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4", "mysql_expression_unfaithful@5",
                    "mysql_expression_unfaithful@6", "mysql_expression_unfaithful@7"},
                   1,
                   {"Generated column `g` of table `f` kept as written: PostgreSQL has no faithful form of FLOOR() "
                    "(PostgreSQL's function of that name takes no call of this many arguments)",
                    "abs() (PostgreSQL's function of that name takes no call of this many arguments)",
                    "View `s` kept as written: PostgreSQL has no faithful form of sign() (PostgreSQL's function of "
                    "that name takes no call of this many arguments)",
                    "concat_ws() (PostgreSQL's function of that name takes no call of this many arguments)",
                    "View `g` kept as written: PostgreSQL has no faithful form of greatest() (PostgreSQL's function of "
                    "that name takes no call of this many arguments)",
                    "View `n` kept as written: PostgreSQL has no faithful form of count() (PostgreSQL's function of "
                    "that name takes no call of this many arguments)"}}));

// MySQL's result has another type or scale than PostgreSQL's, or reads a
// CHAR(n) without its padding: the call is cast to MySQL's type, or given
// the value MySQL reads.
INSTANTIATE_TEST_SUITE_P(
    ResultTypes, MysqlFunctionSignature,
    ::testing::Values(
        ScriptCase{"ACharPrintedAsTextLosesItsPadding",
                   "CREATE TABLE `t` (`c` char(5), `s` varchar(20));\n"
                   "CREATE VIEW `v` AS select concat_ws('-',`t`.`c`,`t`.`s`) AS `b`, octet_length(`t`.`c`) AS `o`, "
                   "concat_ws(`t`.`c`,`t`.`s`,`t`.`s`) AS `w`, char_length(`t`.`c`) AS `n` from `t`;\n"
                   "CREATE VIEW `c` AS select concat(`t`.`c`,`t`.`s`) AS `a` from `t`;\n",
                   "CREATE TABLE t (c CHAR(5), s VARCHAR(20));\n\n"
                   "CREATE VIEW v AS SELECT concat_ws('-', rtrim(t.c), t.s) AS b, octet_length(rtrim(t.c)) AS o, "
                   "concat_ws(t.c, t.s, t.s) AS w, char_length(t.c) AS n FROM t;\n\n"
                   "CREATE VIEW c AS SELECT concat(rtrim(t.c), t.s) AS a FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   3},
        ScriptCase{"RoundGivesTheTypeItRounds",
                   "CREATE TABLE `t` (`i` int, `k` int, `d` decimal(10,3));\n"
                   "CREATE VIEW `whole` AS select round(`t`.`i`,1) AS `a`, round(`t`.`i`,`t`.`k`) AS `b`, "
                   "round(`t`.`d`,`t`.`k`) AS `c`, round(`t`.`d`,2) AS `e`, round(`t`.`i`) AS `g` from `t`;\n",
                   "CREATE TABLE t (i INT, k INT, d DECIMAL(10,3));\n\n"
                   "CREATE VIEW whole AS SELECT (round((t.i)::NUMERIC, 1))::BIGINT AS a, (round((t.i)::NUMERIC, "
                   "t.k))::BIGINT AS b, (round(t.d, t.k))::NUMERIC(65,3) AS c, round(t.d, 2) AS e, "
                   "round((t.i)::NUMERIC) AS g FROM t;\n",
                   {},
                   0},
        ScriptCase{"AChoiceAmongIntegersAndDecimalsHasTheLargestScale",
                   "CREATE TABLE `t` (`i` int, `d` decimal(10,3), `e` decimal(8,1), `f` double);\n"
                   "CREATE VIEW `v` AS select coalesce(`t`.`i`,2.50) AS `a`, ifnull(`t`.`i`,`t`.`d`) AS `b`, "
                   "(case when (`t`.`i` > 0) then `t`.`i` else `t`.`d` end) AS `k` from `t`;\n"
                   "CREATE VIEW `g` AS select greatest(`t`.`i`,2.50,1.5) AS `c`, least(`t`.`d`,`t`.`e`) AS `e` "
                   "from `t`;\n"
                   "CREATE VIEW `w` AS select coalesce(`t`.`d`,1.500) AS `a`, coalesce(`t`.`i`,`t`.`f`) AS `b`, "
                   "coalesce(`t`.`i`,NULL) AS `c`, (case when (`t`.`i` > 0) then `t`.`d` else 2.125 end) AS `k` "
                   "from `t`;\n",
                   "CREATE TABLE t (i INT, d DECIMAL(10,3), e DECIMAL(8,1), f DOUBLE PRECISION);\n\n"
                   "CREATE VIEW v AS SELECT (coalesce(t.i, 2.50))::NUMERIC(65,2) AS a, (COALESCE(t.i, "
                   "t.d))::NUMERIC(65,3) AS b, ((CASE WHEN (t.i > 0) THEN t.i ELSE t.d END)::NUMERIC(65,3)) AS k "
                   "FROM t;\n\n"
                   "CREATE VIEW g AS SELECT (greatest(t.i, 2.50, 1.5))::NUMERIC(65,2) AS c, (least(t.d, "
                   "t.e))::NUMERIC(65,3) AS e FROM t;\n\n"
                   "CREATE VIEW w AS SELECT coalesce(t.d, 1.500) AS a, coalesce(t.i, t.f) AS b, coalesce(t.i, "
                   "NULL) AS c, (CASE WHEN (t.i > 0) THEN t.d ELSE 2.125 END) AS k FROM t;\n",
                   {"mysql_expression_unfaithful@3"},
                   3},
        ScriptCase{"AnAverageOfDoublesIsTheirSumOverTheirCount",
                   "CREATE TABLE `t` (`id` int, `f` double);\n"
                   "CREATE VIEW `v` AS select avg(`t`.`f`) AS `a`, avg(distinct `t`.`f`) AS `b`, AVG(`t`.`f`) over "
                   "(partition by `t`.`id`) AS `w` from `t` group by `t`.`id`, `t`.`f`;\n",
                   "CREATE TABLE t (id INT, f DOUBLE PRECISION);\n\n"
                   "CREATE VIEW v AS SELECT (sum(t.f) / count(t.f)) AS a, (sum(DISTINCT t.f) / count(DISTINCT t.f)) "
                   "AS b, AVG(t.f) OVER (PARTITION BY t.id) AS w FROM t GROUP BY t.id, t.f;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "AVG() (MySQL's moving average of floating-point numbers rounds otherwise than PostgreSQL's in "
                   "the last digits"},
        ScriptCase{"AMovingSumOfDoublesRoundsOtherwise",
                   "CREATE TABLE `t` (`id` int, `i` int, `f` double);\n"
                   "CREATE VIEW `v` AS select sum(`t`.`f`) over (partition by `t`.`id`) AS `w`, sum(`t`.`f`) AS `s`, "
                   "sum(`t`.`i`) over (partition by `t`.`id`) AS `n` from `t` group by `t`.`id`, `t`.`i`, `t`.`f`;\n",
                   "CREATE TABLE t (id INT, i INT, f DOUBLE PRECISION);\n\n"
                   "CREATE VIEW v AS SELECT sum(t.f) OVER (PARTITION BY t.id) AS w, sum(t.f) AS s, sum(t.i) OVER "
                   "(PARTITION BY t.id) AS n FROM t GROUP BY t.id, t.i, t.f;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: sum() (MySQL's moving sum of floating-point numbers rounds otherwise than PostgreSQL's "
                   "in the last digits). Check what it computes"},
        ScriptCase{"AMinOrMaxOfABitIsABit",
                   "CREATE TABLE `t` (`id` int, `b1` bit(1));\n"
                   "CREATE VIEW `v` AS select max(`t`.`b1`) AS `x`, min(`t`.`b1`) AS `y` from `t`;\n",
                   "CREATE TABLE t (id INT, b1 BOOLEAN);\n\n"
                   "CREATE VIEW v AS SELECT max((t.b1)::INTEGER) AS x, min((t.b1)::INTEGER) AS y FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "MySQL gives a BIT, read as its bytes, PostgreSQL the number it holds"},
        ScriptCase{"ABitPrintedAsTextIsItsBytes",
                   "CREATE TABLE `t` (`id` int, `b` bit(1), `b8` bit(8));\n"
                   "CREATE VIEW `v` AS select concat_ws('-', `t`.`b`) AS `c`, concat(`t`.`b8`) AS `d` from `t`;\n",
                   "CREATE TABLE t (id INT, b BOOLEAN, b8 BYTEA);\n\n"
                   "CREATE VIEW v AS SELECT concat_ws('-', t.b) AS c, concat(t.b8) AS d FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@2"},
                   1,
                   "MySQL reads a BIT as its bytes here, PostgreSQL as the number or truth value it holds"},
        ScriptCase{"AbsOfTheSmallestIntegerIsABigint",
                   "CREATE TABLE `t` (`n` int);\n"
                   "CREATE VIEW `v` AS select abs(-2147483648) AS `a`, abs(-5) AS `b`, abs(`t`.`n`) AS `c` "
                   "from `t`;\n",
                   "CREATE TABLE t (n INT);\n\n"
                   "CREATE VIEW v AS SELECT abs((-2147483648)::BIGINT) AS a, abs(-5) AS b, abs((t.n)::BIGINT) AS c "
                   "FROM t;\n",
                   {},
                   0}));

// What a call or an operator hands on to the piece above it is the type
// PostgreSQL gives it from the form it resolves to: the common type of
// COALESCE, CASE and LAG's default, a CHAR(n)'s padding kept through them, a
// REAL apart from a DOUBLE PRECISION, NULLIF's compared type, a whole
// number's scale, and a call PostgreSQL finds no one form for refused.
INSTANTIATE_TEST_SUITE_P(
    TypesHandedOn, MysqlFunctionSignature,
    ::testing::Values(
        ScriptCase{"ACharKeepsItsPaddingThroughCoalesceAndCase",
                   "CREATE TABLE `t` (`id` int NOT NULL, `c` char(5), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select concat_ws(',',ifnull(`t`.`c`,''),'y') AS `a`, (coalesce(`t`.`c`,'x') "
                   "like 'ab') AS `b`, octet_length(coalesce(`t`.`c`,'x')) AS `o`, concat_ws(',',(case when "
                   "(`t`.`id` > 1) then `t`.`c` else '' end)) AS `k` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, c CHAR(5), PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT concat_ws(',', rtrim(COALESCE(t.c, '')), 'y') AS a, (coalesce(t.c, "
                   "'x') LIKE 'ab') AS b, octet_length(rtrim(coalesce(t.c, 'x'))) AS o, concat_ws(',', rtrim((CASE "
                   "WHEN (t.id > 1) THEN t.c ELSE '' END))) AS k FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: LIKE (PostgreSQL matches a CHAR(n) with the spaces that pad it to n"},
        ScriptCase{"LagWithADefaultGivesTheCommonType",
                   "CREATE TABLE `t` (`id` int NOT NULL, `a` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (lag(`t`.`a`,1,1.5) over (order by `t`.`id`) + 1) AS `l` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, a INT, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT ((lag(t.a, 1, 1.5) OVER (ORDER BY t.id NULLS FIRST))::NUMERIC(65,1) + "
                   "1) AS l FROM t;\n",
                   {},
                   0},
        ScriptCase{"NullifGivesTheTypeItCompares",
                   "CREATE TABLE `t` (`id` int NOT NULL, `b` bigint, `x` double, `w` decimal(30,10), `a` int, "
                   "PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select nullif(`t`.`b`,`t`.`x`) AS `p`, nullif(`t`.`w`,`t`.`x`) AS `q`, "
                   "nullif(`t`.`a`,`t`.`b`) AS `r` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, b BIGINT, x DOUBLE PRECISION, w DECIMAL(30,10), a INT, "
                   "PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT nullif(t.b, t.x) AS p, nullif(t.w, t.x) AS q, nullif(t.a, t.b) AS r "
                   "FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: nullif() (PostgreSQL gives the first value as the DOUBLE PRECISION it is compared as, "
                   "MySQL in its own type: digits past a double's are lost)"},
        ScriptCase{"ARemainderOfAStringIsTheIntegerPostgresComputes",
                   "CREATE TABLE `t` (`id` int NOT NULL, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (('10' % 7) / 2) AS `a`, (('10' % 7) + 2147483647) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT (('10' % 7) / 2) AS a, (('10' % 7)::BIGINT + 2147483647) AS b FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: / (PostgreSQL divides integers to an integer, MySQL to a decimal"},
        ScriptCase{"RoundedAndWholeNumbersKeepTheirScale",
                   "CREATE TABLE `t` (`id` int NOT NULL, `a` int, `n` decimal(10,2), `u` bigint unsigned, `v` "
                   "varchar(30) AS (coalesce(`n`,0)) STORED, `r` varchar(30) AS (round(`u`,1)) STORED, PRIMARY KEY "
                   "(`id`));\n"
                   "CREATE VIEW `x` AS select coalesce(ceil(`t`.`n`),1) AS `a`, round(`t`.`u`,1) AS `b`, "
                   "coalesce(round(`t`.`n`),1) AS `c`, coalesce(mod(`t`.`a`,`t`.`n`),0.5) AS `d` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, a INT, n DECIMAL(10,2), u NUMERIC(20,0), v VARCHAR(30) "
                   "GENERATED ALWAYS AS (coalesce(n, 0)) STORED, r VARCHAR(30) GENERATED ALWAYS AS ((round(u, "
                   "1))::NUMERIC(65,0)) STORED, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW x AS SELECT coalesce(CEIL(t.n), 1) AS a, (round(t.u, 1))::NUMERIC(65,0) AS b, "
                   "coalesce(round(t.n), 1) AS c, (coalesce(mod(t.a, t.n), 0.5))::NUMERIC(65,2) AS d FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_expression_unfaithful@2"},
                   3},
        ScriptCase{"ADecimalStoredThroughArithmeticKeepsItsValuesScale",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `bi` bigint, `d2` decimal(10,2), `b` varchar(30) AS "
                   "((`bi` + coalesce(`i`,`d2`))) STORED, `c` char(20) AS (-(((case when (`id` > 1) then `i` else "
                   "`d2` end) * 2))) STORED, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (`t`.`bi` + coalesce(`t`.`i`,`t`.`d2`)) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, bi BIGINT, d2 DECIMAL(10,2), b VARCHAR(30) GENERATED "
                   "ALWAYS AS ((bi + coalesce(i, d2))) STORED, c CHAR(20) GENERATED ALWAYS AS (-(((CASE WHEN (id > "
                   "1) THEN i ELSE d2 END) * 2))) STORED, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT (t.bi + (coalesce(t.i, t.d2))::NUMERIC(65,2)) AS b FROM t;\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   "Generated column `b` of table `t`: + (MySQL writes a decimal result of 0 as 0 in text, without "
                   "its places, PostgreSQL with them)"},
        // What ABS, NULLIF, %, COALESCE and CASE give on is the value in its own scale, as stored; CAST AS
        // CHAR reads the value as a query shows it, in its type's scale.
        ScriptCase{"ADecimalStoredThroughWhatGivesOnItsValueKeepsItsScale",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `d2` decimal(10,2), `a` varchar(30) AS "
                   "(abs(coalesce(`i`,`d2`))) STORED, `n` varchar(30) AS (nullif(ifnull(`i`,`d2`),7)) STORED, `m` "
                   "varchar(30) AS ((coalesce(`i`,`d2`) % 3)) STORED, `c` varchar(30) AS ((case when (`id` > 1) then "
                   "coalesce(`i`,`d2`) else 0 end)) STORED, `s` varchar(30) AS (cast(coalesce(`i`,`d2`) as char)) "
                   "STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, d2 DECIMAL(10,2), a VARCHAR(30) GENERATED ALWAYS AS "
                   "(abs(coalesce(i, d2))) STORED, n VARCHAR(30) GENERATED ALWAYS AS (nullif(COALESCE(i, d2), 7)) "
                   "STORED, m VARCHAR(30) GENERATED ALWAYS AS ((coalesce(i, d2) % 3)) STORED, c VARCHAR(30) "
                   "GENERATED ALWAYS AS ((CASE WHEN (id > 1) THEN coalesce(i, d2) ELSE 0 END)) STORED, s VARCHAR(30) "
                   "GENERATED ALWAYS AS (CAST((coalesce(i, d2))::NUMERIC(65,2) AS TEXT)) STORED, PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1"},
                   3,
                   "Generated column `m` of table `t`: % (MySQL writes a decimal result of 0 as 0 in text"},
        // MySQL clips a double of exactly 2^63 to BIGINT's largest value, where PostgreSQL refuses it; an
        // INT UNSIGNED written as BIGINT, and an INT, refuse it in both.
        ScriptCase{"ADoubleStoredInABigintIsNamed",
                   "CREATE TABLE `t` (`id` int NOT NULL, `d` double, `f` float, `bi` bigint, `g` bigint AS ((`bi` + "
                   "'10')) STORED, `k` bigint AS (`f`) STORED, `m` bigint DEFAULT ((1e0 * 9223372036854775807)), "
                   "`u` int unsigned AS (`d`) STORED, `i` int AS (`d`) STORED, `e` bigint AS ((`bi` * 2)) STORED, "
                   "PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, d DOUBLE PRECISION, f FLOAT, bi BIGINT, g BIGINT GENERATED "
                   "ALWAYS AS (((bi)::DOUBLE PRECISION + '10')) STORED, k BIGINT GENERATED ALWAYS AS (f) STORED, m "
                   "BIGINT DEFAULT (((1e0)::DOUBLE PRECISION * 9223372036854775807)), u BIGINT GENERATED ALWAYS AS "
                   "(d) STORED, i INT GENERATED ALWAYS AS (d) STORED, e BIGINT GENERATED ALWAYS AS ((bi * 2)) STORED, "
                   "PRIMARY KEY (id));\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1",
                    "mysql_unsigned_widened@1"},
                   3,
                   "Generated column `g` of table `t`: ((`bi`)::DOUBLE PRECISION + '10') (MySQL stores a "
                   "floating-point number of 2^63 in a BIGINT as 9223372036854775807, PostgreSQL refuses it as out of "
                   "range)"},
        ScriptCase{"SignIsAnIntegerAsMysqlGivesIt",
                   "CREATE TABLE `t` (`id` int NOT NULL, `x` double, `n` decimal(10,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (sign(`t`.`x`) / 3) AS `a`, (sign(`t`.`n`) + 1) AS `b` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, x DOUBLE PRECISION, n DECIMAL(10,2), PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT ((sign(t.x))::INTEGER / 3) AS a, (((sign(t.n))::INTEGER)::BIGINT + 1) AS b "
                   "FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: / (PostgreSQL divides integers to an integer, MySQL to a decimal"},
        ScriptCase{"RoundingToPlacesMayCarryIntoTheWholePart",
                   "CREATE TABLE `t` (`id` int NOT NULL, `d` decimal(10,2), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select cast(round(`t`.`d`,1) as decimal(10,2)) AS `c` from `t`;\n"
                   "CREATE VIEW `w` AS select cast(round(`t`.`d`,1) as decimal(11,2)) AS `c` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, d DECIMAL(10,2), PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT CAST(round(t.d, 1) AS DECIMAL(10,2)) AS c FROM t;\n"
                   "\n"
                   "CREATE VIEW w AS SELECT CAST(round(t.d, 1) AS DECIMAL(11,2)) AS c FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "View `v` kept as written: PostgreSQL has no faithful form of CAST(... AS DECIMAL(10,2)) (MySQL "
                   "clips a value of type numeric beyond the digits of the numeric it is cast to"},
        ScriptCase{"TrimmedAndCutTextKeepsItsCharacterSet",
                   "CREATE TABLE `t` (`id` int NOT NULL, `c` varchar(10) CHARACTER SET latin1, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select octet_length(trim(`t`.`c`)) AS `o` from `t`;\n"
                   "CREATE VIEW `w` AS select md5(substr(`t`.`c`,2)) AS `m`, md5(substring(`t`.`c`,2)) AS `s` from "
                   "`t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, c VARCHAR(10), PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT octet_length(TRIM(t.c)) AS o FROM t;\n"
                   "\n"
                   "CREATE VIEW w AS SELECT md5(SUBSTR(t.c, 2)) AS m, md5(SUBSTRING(t.c, 2)) AS s FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3"},
                   3,
                   {"View `v`: octet_length() (MySQL reads the bytes of text in its column's character set",
                    "View `w`: md5() (MySQL reads the bytes of text in its column's character set"}},
        ScriptCase{"BitsAreAnUnsignedIntegerToThePieceAbove",
                   "CREATE TABLE `t` (`id` int NOT NULL, `i` int, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `v` AS select (`t`.`i` * (`t`.`i` & 3)) AS `p` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, i INT, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT ((t.i)::BIGINT * (t.i & 3)) AS p FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: * (MySQL computes with an unsigned integer in 64 unsigned bits"},
        ScriptCase{"ARealStoredAsADecimalIsTheDoubleItWidensTo",
                   "CREATE TABLE `t` (`id` int NOT NULL, `f` float(10), `d` decimal(40,10) AS (`f`) STORED, `c` "
                   "decimal(40,10) AS ((case when (`id` > 3) then `f` end)) STORED, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, f FLOAT(10), d DECIMAL(40,10) GENERATED ALWAYS AS ((((f)::DOUBLE "
                   "PRECISION)::TEXT)::NUMERIC) STORED, c DECIMAL(40,10) GENERATED ALWAYS AS ((((CASE WHEN (id > 3) "
                   "THEN f END)::DOUBLE PRECISION)::TEXT)::NUMERIC) STORED, PRIMARY KEY (id));\n",
                   {},
                   0},
        ScriptCase{"ARealIsComputedInDoubleAsMysqlDoes",
                   "CREATE TABLE `t` (`id` int NOT NULL, `f` float(10), PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `s` AS select sum(`t`.`f`) AS `s`, max(`t`.`f`) AS `m` from `t`;\n"
                   "CREATE VIEW `v` AS select abs(`t`.`f`) AS `a`, -(`t`.`f`) AS `n`, coalesce(`t`.`f`,0) AS `c`, "
                   "coalesce(`t`.`f`,`t`.`f`) AS `d` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, f FLOAT(10), PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW s AS SELECT sum((t.f)::DOUBLE PRECISION) AS s, max(t.f) AS m FROM t;\n"
                   "\n"
                   "CREATE VIEW v AS SELECT abs((t.f)::DOUBLE PRECISION) AS a, -(t.f)::DOUBLE PRECISION AS n, "
                   "coalesce((t.f)::DOUBLE PRECISION, 0) AS c, coalesce(t.f, t.f) AS d FROM t;\n",
                   {},
                   0},
        ScriptCase{"MinusOfABigintUnsignedIsNamed",
                   "CREATE TABLE `t` (`id` int NOT NULL, `u` bigint unsigned, `i` int unsigned, PRIMARY KEY "
                   "(`id`));\n"
                   "CREATE VIEW `v` AS select -(`t`.`u`) AS `n`, -(`t`.`i`) AS `m` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, u NUMERIC(20,0), i BIGINT, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW v AS SELECT -(t.u) AS n, -(t.i) AS m FROM t;\n",
                   {"mysql_unsigned_widened@1", "mysql_unsigned_widened@1", "mysql_expression_unfaithful@2"},
                   3,
                   "View `v`: - (MySQL negates a BIGINT UNSIGNED as a BIGINT and refuses one past 2^63, which "
                   "PostgreSQL's NUMERIC negates)"},
        ScriptCase{"SmallerTypesHandedOn",
                   "CREATE TABLE `t` (`id` int NOT NULL, `a` int, `bl` blob, PRIMARY KEY (`id`));\n"
                   "CREATE VIEW `b` AS select nullif('3',`t`.`bl`) AS `a` from `t`;\n"
                   "CREATE VIEW `s` AS select round(sum(`t`.`a`)) AS `r`, (sum(`t`.`a`) / 2) AS `h` from `t`;\n"
                   "CREATE VIEW `m` AS select mod(NULL,NULL) AS `m` from `t`;\n"
                   "CREATE VIEW `q` AS select mod('3','3') AS `m`, avg('3') AS `a` from `t`;\n",
                   "CREATE TABLE t (id INT NOT NULL, a INT, bl BYTEA, PRIMARY KEY (id));\n"
                   "\n"
                   "CREATE VIEW b AS SELECT nullif('3', t.bl) AS a FROM t;\n"
                   "\n"
                   "CREATE VIEW s AS SELECT round((sum(t.a))::NUMERIC) AS r, (sum(t.a) / 2) AS h FROM t;\n"
                   "\n"
                   "CREATE VIEW m AS SELECT mod(NULL, NULL) AS m FROM t;\n"
                   "\n"
                   "CREATE VIEW q AS SELECT mod('3', '3') AS m, avg('3') AS a FROM t;\n",
                   {"mysql_expression_unfaithful@2", "mysql_expression_unfaithful@3", "mysql_expression_unfaithful@4",
                    "mysql_expression_unfaithful@5"},
                   1,
                   {"View `b`: nullif() (PostgreSQL gives the string written out as the bytes it is compared as, "
                    "MySQL gives the string)",
                    "View `m` kept as written: PostgreSQL has no faithful form of mod() (PostgreSQL finds no one "
                    "form of the function for arguments of no type, and refuses the call)"}}));

// MySQL's clocks are a DATETIME or TIME of the precision asked, whole seconds
// unless asked, their fraction cut where LOCALTIMESTAMP(n) would round it; a
// date or time column stores the clock as before.
INSTANTIATE_TEST_SUITE_P(
    Clocks, MysqlFunctionSignature,
    ::testing::Values(
        ScriptCase{"AClockIsLocalAndOfThePrecisionAsked",
                   "CREATE TABLE `t` (`id` int);\n"
                   "CREATE VIEW `v` AS select now() AS `a`, now(3) AS `b`, current_timestamp() AS `c`, localtime() "
                   "AS `d`, localtimestamp AS `e`, curtime() AS `f`, current_time(2) AS `g` from `t`;\n",
                   "CREATE TABLE t (id INT);\n\n"
                   "CREATE VIEW v AS SELECT date_trunc('second', LOCALTIMESTAMP) AS a, date_trunc('milliseconds', "
                   "LOCALTIMESTAMP) AS b, date_trunc('second', LOCALTIMESTAMP) AS c, date_trunc('second', "
                   "LOCALTIMESTAMP) AS d, date_trunc('second', LOCALTIMESTAMP) AS e, (date_trunc('second', "
                   "LOCALTIMESTAMP))::TIME AS f, LOCALTIME(2) AS g FROM t;\n",
                   {"mysql_expression_unfaithful@2"},
                   3,
                   "MySQL cuts the fraction of a second to the digits asked, PostgreSQL rounds it"},
        ScriptCase{"AClockStoredAsTextIsWholeSeconds",
                   "CREATE TABLE `t` (`id` int NOT NULL, `v` varchar(20) DEFAULT (now()), `d` datetime DEFAULT "
                   "CURRENT_TIMESTAMP, `d3` datetime(3) DEFAULT CURRENT_TIMESTAMP(3), `e` datetime DEFAULT (now()), "
                   "`tm` time DEFAULT (curtime()), PRIMARY KEY (`id`));\n",
                   "CREATE TABLE t (id INT NOT NULL, v VARCHAR(20) DEFAULT (date_trunc('second', LOCALTIMESTAMP)), "
                   "d TIMESTAMP(0) DEFAULT date_trunc('second', LOCALTIMESTAMP), d3 TIMESTAMP(3) DEFAULT "
                   "date_trunc('milliseconds', LOCALTIMESTAMP), e TIMESTAMP(0) DEFAULT (date_trunc('second', "
                   "LOCALTIMESTAMP)), tm TIME(0) DEFAULT ((date_trunc('second', LOCALTIMESTAMP))::TIME), PRIMARY KEY "
                   "(id));\n",
                   {},
                   0}));

}  // namespace
}  // namespace qlint::testing
