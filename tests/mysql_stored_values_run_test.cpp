// Values a MySQL table stores of itself (a DEFAULT, a generated column),
// through the binary: each is written as the value MySQL stores, or leaves,
// or stays as written, with its finding.
#include <gtest/gtest.h>

#include <string>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class StoredValue : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(StoredValue, IsTheValueMysqlStores) { expect_script_run(GetParam()); }

constexpr char kNoMember[] = "the DEFAULT was removed because it cannot be represented in the translated";
constexpr char kEnumMemberNotKnown[] =
    "a DEFAULT of an ENUM computed or compared by its collation (MySQL stores the member its value names or "
    "counts, PostgreSQL's VARCHAR the value as it is)";

// MySQL stores the member an ENUM's or SET's DEFAULT names, spelled as the
// type declares it, where the VARCHAR or TEXT it becomes stores the DEFAULT
// as written.
INSTANTIATE_TEST_SUITE_P(
    MemberDefaults, StoredValue,
    ::testing::Values(
        ScriptCase{"AnEnumMemberIsSpelledAsDeclared",
                   "CREATE TABLE t (a ENUM('B','a') DEFAULT 'b', b ENUM('x','y') NOT NULL DEFAULT ('Y  '));\n",
                   "CREATE TABLE t (a VARCHAR(255) DEFAULT 'B', b VARCHAR(255) NOT NULL DEFAULT 'y');\n",
                   {"mysql_enum_to_varchar@1", "mysql_enum_to_varchar@1"},
                   3},
        ScriptCase{"ASetHoldsItsMembersOnceInDeclaredOrder",
                   "CREATE TABLE t (s SET('x','y','z') DEFAULT 'z,X,z', e SET('a','b') DEFAULT '');\n",
                   "CREATE TABLE t (s TEXT DEFAULT 'x,z', e TEXT DEFAULT '');\n",
                   {"mysql_set_to_text@1", "mysql_set_to_text@1"},
                   3},
        // MySQL takes a number its digits name a member by, and stores the
        // member it counts from 1, or a SET's members its bits count.
        ScriptCase{"ANumberCountsTheMembers",
                   "CREATE TABLE t (e ENUM('2','1') DEFAULT 1, s SET('a','b','5') DEFAULT 5);\n",
                   "CREATE TABLE t (e VARCHAR(255) DEFAULT '2', s TEXT DEFAULT 'a,5');\n",
                   {"mysql_enum_to_varchar@1", "mysql_set_to_text@1"},
                   3},
        ScriptCase{"AComputedDefaultLeaves",
                   "CREATE TABLE t (e ENUM('p','q') DEFAULT (1 + 1));\n",
                   "CREATE TABLE t (e VARCHAR(255));\n",
                   {"mysql_invalid_default_dropped@1", "mysql_enum_to_varchar@1"},
                   3,
                   kEnumMemberNotKnown},
        // 'e' is 'é' to most collations, and the first member MySQL matches.
        ScriptCase{"AMemberOnlyTheCollationMatchesLeaves",
                   "CREATE TABLE t (e ENUM('é','e') DEFAULT 'e');\n",
                   "CREATE TABLE t (e VARCHAR(255));\n",
                   {"mysql_invalid_default_dropped@1", "mysql_enum_to_varchar@1"},
                   3,
                   kEnumMemberNotKnown},
        ScriptCase{"ADefaultNamingNoMemberLeaves",
                   "CREATE TABLE t (e ENUM('a') DEFAULT 'b', s SET('a','b') DEFAULT 'a,,b');\n",
                   "CREATE TABLE t (e VARCHAR(255), s TEXT);\n",
                   {"mysql_invalid_default_dropped@1", "mysql_enum_to_varchar@1", "mysql_invalid_default_dropped@1",
                    "mysql_set_to_text@1"},
                   3,
                   {std::string("Column `e`: ") + kNoMember, std::string("Column `s`: ") + kNoMember}},
        // MySQL keeps a member without the spaces that end it.
        ScriptCase{"AMemberIsStoredWithoutItsTrailingSpaces",
                   "CREATE TABLE t (e ENUM('p ','q') NOT NULL, s SET('a ','b') DEFAULT 'a');\n",
                   "CREATE TABLE t (e VARCHAR(255) NOT NULL DEFAULT 'p', s TEXT DEFAULT 'a');\n",
                   {"mysql_enum_to_varchar@1", "mysql_set_to_text@1"},
                   3},
        // The members are not known to a later statement.
        ScriptCase{"ADefaultSetApartLeavesButNull",
                   "CREATE TABLE t (id INT, e ENUM('B','a'));\n"
                   "ALTER TABLE t ALTER COLUMN e SET DEFAULT 'b';\n"
                   "ALTER TABLE t ALTER COLUMN e SET DEFAULT NULL;\n",
                   "CREATE TABLE t (id INT, e VARCHAR(255));\n\n"
                   "ALTER TABLE t ALTER COLUMN e SET DEFAULT NULL;\n",
                   {"mysql_enum_to_varchar@1", "mysql_invalid_default_dropped@2"},
                   3,
                   "a DEFAULT set apart from its ENUM or SET column (MySQL stores the members it names, spelled as "
                   "the column declares them)"}),
    [](const auto& info) { return info.param.name; });

// MySQL stores '0000' given to a YEAR as its zero, which an INTEGER holds;
// '0' and '00' are the year 2000.
INSTANTIATE_TEST_SUITE_P(
    YearDefaults, StoredValue,
    ::testing::Values(ScriptCase{
        "YearsZeroStays",
        "CREATE TABLE y (a YEAR NOT NULL DEFAULT '0000', b YEAR(4) DEFAULT 0000, c YEAR DEFAULT '00');\n",
        "CREATE TABLE y (a INTEGER NOT NULL DEFAULT '0000', b INTEGER DEFAULT 0000, c INTEGER);\n",
        {"mysql_invalid_default_dropped@1"},
        3,
        std::string("Column `c`: ") + kNoMember}),
    [](const auto& info) { return info.param.name; });

// A value stored as its column's type, as PostgreSQL's assignment casts
// store it.
INSTANTIATE_TEST_SUITE_P(
    Assignments, StoredValue,
    ::testing::Values(
        // MySQL stores a double's shortest digits (123456789013.3456),
        // PostgreSQL's cast 15 significant digits (123456789013.3460); both
        // round a double stored as an integer half to even.
        ScriptCase{"AFloatingPointNumberStoredAsAnExactOneKeepsItsDigits",
                   "CREATE TABLE g (d DOUBLE, f FLOAT, x DECIMAL(20,4) AS (d) STORED, "
                   "y DECIMAL(20,4) GENERATED ALWAYS AS (f * 2) STORED, i INT AS (d) STORED);\n",
                   "CREATE TABLE g (d DOUBLE PRECISION, f FLOAT, x DECIMAL(20,4) GENERATED ALWAYS AS "
                   "(((d)::TEXT)::NUMERIC) STORED, y DECIMAL(20,4) GENERATED ALWAYS AS (((f * 2)::TEXT)::NUMERIC) "
                   "STORED, i INT GENERATED ALWAYS AS (d) STORED);\n",
                   {},
                   0},
        // A number with an exponent is a double to MySQL, which it rounds
        // half to even as an integer (2.5e0 is 2) and stores by its shortest
        // digits as an exact number; to PostgreSQL it is a NUMERIC.
        ScriptCase{"ADoubleWrittenAsADefaultIsStoredAsADouble",
                   "CREATE TABLE x (a INT DEFAULT 2.5e0, c DECIMAL(20,18) DEFAULT 1.23456789012345678e0, "
                   "e DOUBLE DEFAULT 1e0);\n",
                   "CREATE TABLE x (a INT DEFAULT (2.5e0)::DOUBLE PRECISION, c DECIMAL(20,18) DEFAULT "
                   "(((1.23456789012345678e0)::DOUBLE PRECISION)::TEXT)::NUMERIC, e DOUBLE PRECISION DEFAULT "
                   "1e0);\n",
                   {},
                   0},
        // Both read a number's text with an exponent as the number; one past
        // a double's range PostgreSQL refuses.
        ScriptCase{"AFloatingPointDefaultWrittenAsTextWithAnExponentIsKept",
                   "CREATE TABLE t (a double NOT NULL DEFAULT '1e2', f float DEFAULT '-2.5E-3', "
                   "g double DEFAULT '1e400');\nALTER TABLE t ALTER COLUMN a SET DEFAULT '1E2';\n",
                   "CREATE TABLE t (a DOUBLE PRECISION NOT NULL DEFAULT '1e2', f FLOAT DEFAULT '-2.5E-3', "
                   "g DOUBLE PRECISION);\n\nALTER TABLE t ALTER COLUMN a SET DEFAULT '1E2';\n",
                   {"mysql_invalid_default_dropped@1"},
                   3,
                   "Column `g`: the DEFAULT was removed"},
        // PostgreSQL reads a backslash in bytes' text as an escape.
        ScriptCase{"AStringStoredAsBytesIsReadAsBytes",
                   "CREATE TABLE b (g VARBINARY(10) AS ('a\\\\b') STORED);\n"
                   "CREATE TABLE c (h BLOB AS ('ab') STORED);\n",
                   "CREATE TABLE b (g BYTEA GENERATED ALWAYS AS ('a\\b') STORED);\n\n"
                   "CREATE TABLE c (h BYTEA GENERATED ALWAYS AS ('ab') STORED);\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `g` of table `b` kept as written: PostgreSQL has no faithful form of 'a\\\\b' "
                   "(MySQL reads any string as a value of type bytea leniently, PostgreSQL refuses this one)"},
        ScriptCase{"AValueStoredInAColumnOfATypeNotKnown",
                   "CREATE TABLE u (x DOUBLE, p POINT AS (x) STORED);\n",
                   "CREATE TABLE u (x DOUBLE PRECISION, p POINT GENERATED ALWAYS AS (x) STORED);\n",
                   {"mysql_type_unfaithful@1", "mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `p` of table `u` kept as written: PostgreSQL has no faithful form of x (MySQL "
                   "converts a value to its column's type, and the column's type is not known here)"}),
    [](const auto& info) { return info.param.name; });

// What a generated column computes, as the rows stored show it.
INSTANTIATE_TEST_SUITE_P(
    GeneratedColumns, StoredValue,
    ::testing::Values(
        // A date or timestamp written as text depends on the session's
        // DateStyle, which PostgreSQL computes no generated column from; a
        // time's text does not.
        ScriptCase{"ADateCastToTextIsNotImmutable",
                   "CREATE TABLE g (dt DATE, tm TIME, a VARCHAR(20) AS (CAST(dt AS CHAR)) STORED);\n"
                   "CREATE TABLE h (tm TIME, b VARCHAR(20) AS (CAST(tm AS CHAR)) STORED);\n",
                   "CREATE TABLE g (dt DATE, tm TIME(0), a VARCHAR(20) GENERATED ALWAYS AS (CAST(dt AS CHAR)) "
                   "STORED);\n\n"
                   "CREATE TABLE h (tm TIME(0), b VARCHAR(20) GENERATED ALWAYS AS (CAST(tm AS TEXT)) STORED);\n",
                   {"mysql_expression_unfaithful@1"},
                   1,
                   "Generated column `a` of table `g` kept as written: PostgreSQL has no faithful form of CAST(... "
                   "AS CHAR) (PostgreSQL computes a generated column or an index expression from immutable "
                   "functions alone, and this one is not)"},
        // MySQL computes with a BIT and with a number past 2^63 - 1 (a
        // BIGINT UNSIGNED) in 64 unsigned bits: -2147483648 + b'1' is out
        // of its range.
        ScriptCase{"UnsignedArithmeticIsSaid",
                   "CREATE TABLE g (i INT, b1 BIT(1), bi BIGINT, a DECIMAL(40,10) AS (i + b1) STORED, "
                   "b INT AS (b1 + 5) STORED, c DOUBLE AS (bi + 18446744073709551615) STORED);\n",
                   "CREATE TABLE g (i INT, b1 BOOLEAN, bi BIGINT, a DECIMAL(40,10) GENERATED ALWAYS AS "
                   "((i)::BIGINT + (b1)::INTEGER) STORED, b INT GENERATED ALWAYS AS ((b1)::INTEGER + 5) STORED, "
                   "c DOUBLE PRECISION GENERATED ALWAYS AS (bi + 18446744073709551615) STORED);\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1"},
                   3,
                   {"Generated column `a` of table `g`: + (MySQL computes with an unsigned integer in 64 unsigned "
                    "bits",
                    "Generated column `c` of table `g`: + (MySQL computes with a BIGINT UNSIGNED in 64 unsigned "
                    "bits"}},
        // MySQL gives 0 where PostgreSQL raises an underflow (EXP(-32768),
        // POWER(1e-300, 2)), and DEGREES() differs in its last digit.
        ScriptCase{"AFunctionComputedOtherwiseIsSaid",
                   "CREATE TABLE g (si SMALLINT, db DOUBLE, a DOUBLE AS (EXP(si)) STORED, "
                   "b DOUBLE AS (POWER(db, 2)) STORED, c DOUBLE AS (DEGREES(si)) STORED);\n",
                   "CREATE TABLE g (si SMALLINT, db DOUBLE PRECISION, a DOUBLE PRECISION GENERATED ALWAYS AS "
                   "(EXP(si)) STORED, b DOUBLE PRECISION GENERATED ALWAYS AS (POWER(db, 2)) STORED, c DOUBLE "
                   "PRECISION GENERATED ALWAYS AS (DEGREES(si)) STORED);\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@1",
                    "mysql_expression_unfaithful@1"},
                   3,
                   {"EXP() (MySQL gives 0 where the result is too small for a double, PostgreSQL raises an error)",
                    "DEGREES() (MySQL multiplies by 180/pi, PostgreSQL divides by pi/180: the last digit may "
                    "differ)"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
