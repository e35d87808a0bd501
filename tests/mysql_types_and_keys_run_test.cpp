// Types, prefix keys and table clauses through the binary, where what
// PostgreSQL read of the old translation stored other values, refused rows
// MySQL stored, or refused the table.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class TypesAndKeys : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TypesAndKeys, AreWrittenAsMysqlStoresThem) { expect_script_run(GetParam()); }

// MySQL stores 52.5200066 in a REAL column whole and takes 1e300; PostgreSQL's
// REAL is single precision, which rounds the one and refuses the other.
INSTANTIATE_TEST_SUITE_P(
    Real, TypesAndKeys,
    ::testing::Values(
        ScriptCase{"ARealIsMysqlsDouble", "CREATE TABLE t (a REAL, b REAL UNSIGNED NOT NULL DEFAULT 0);\n",
                   "CREATE TABLE t (a DOUBLE PRECISION, b DOUBLE PRECISION NOT NULL DEFAULT 0);\n",
                   {"mysql_unsigned_widened@1"}, 3, "an unsigned numeric type became DOUBLE PRECISION"},
        ScriptCase{"AnAddedRealColumnToo", "CREATE TABLE t (a INT);\nALTER TABLE t ADD COLUMN r REAL;\n",
                   "CREATE TABLE t (a INT);\n\nALTER TABLE t ADD COLUMN r DOUBLE PRECISION;\n", {}, 0},
        // Under REAL_AS_FLOAT, which ANSI holds, MySQL's REAL is its FLOAT:
        // single precision, as PostgreSQL's REAL. The mode holds from its SET
        // on, until another SET.
        ScriptCase{"UnderRealAsFloatARealIsSingle",
                   "SET sql_mode = 'REAL_AS_FLOAT';\nCREATE TABLE t (a REAL);\n"
                   "SET sql_mode = 'ANSI';\nCREATE TABLE u (a REAL UNSIGNED);\n"
                   "SET sql_mode = '';\nCREATE TABLE v (a REAL);\n",
                   "CREATE TABLE t (a REAL);\n\nCREATE TABLE u (a REAL);\n\nCREATE TABLE v (a DOUBLE PRECISION);\n",
                   {"mysql_unsigned_widened@4"}, 3, "an unsigned numeric type became REAL"},
        ScriptCase{"FloatAndDoubleAreWrittenAsBefore", "CREATE TABLE t (f FLOAT, g FLOAT(30), d DOUBLE);\n",
                   "CREATE TABLE t (f FLOAT, g FLOAT(30), d DOUBLE PRECISION);\n", {}, 0}),
    [](const auto& info) { return info.param.name; });

const std::string kLifted = "mysql_index_renamed@1";

// PostgreSQL refuses a row whose value passes its btree entry limit (2704
// bytes) in an index over the whole value; MySQL indexed the prefix alone.
// An index over the prefix finds the rows MySQL's found. A unique key keeps
// the whole column and its finding: a prefix held unique is another rule.
INSTANTIATE_TEST_SUITE_P(
    PrefixKeys, TypesAndKeys,
    ::testing::Values(
        ScriptCase{"APrefixOfALongTextIsIndexedAsItsFirstCharacters",
                   "CREATE TABLE t (id INT, body MEDIUMTEXT, KEY ix_body (body(100)));\n",
                   "CREATE TABLE t (id INT, body TEXT);\n\nCREATE INDEX ASYNC t_ix_body ON t(left(body, 100));\n",
                   {kLifted, "index_async@1"}, 3},
        ScriptCase{"APrefixOfBytesIsIndexedAsItsFirstBytes",
                   "CREATE TABLE t (id INT, `Data` BLOB, img VARBINARY(500), KEY ix (id, `Data`(10), img(4)));\n",
                   "CREATE TABLE t (id INT, \"Data\" BYTEA, img BYTEA);\n\n"
                   "CREATE INDEX ASYNC t_ix ON t(id, SUBSTRING(\"Data\" FROM 1 FOR 10), "
                   "SUBSTRING(img FROM 1 FOR 4));\n",
                   {kLifted, "index_async@1"}, 3},
        // A VARCHAR whose every value fits an entry keeps its index over the
        // whole value, which finds the same rows and serves col = x too.
        ScriptCase{"OnlyAVarcharLongerThanAnEntryHoldsIsIndexedByItsPrefix",
                   "CREATE TABLE t (s VARCHAR(255), l VARCHAR(3000), KEY ix_s (s(191)), KEY ix_l (l(255)));\n",
                   "CREATE TABLE t (s VARCHAR(255), l VARCHAR(3000));\n\nCREATE INDEX ASYNC t_ix_s ON t(s);\n\n"
                   "CREATE INDEX ASYNC t_ix_l ON t(left(l, 255));\n",
                   {kLifted, kLifted, "index_async@1", "index_async@1"}, 3},
        ScriptCase{"AStandaloneIndexAndAnAddedKeyToo",
                   "CREATE TABLE t (body TEXT);\nCREATE INDEX ix ON t (body(30));\n"
                   "ALTER TABLE t ADD KEY ix2 (body(7));\n",
                   "CREATE TABLE t (body TEXT);\n\nCREATE INDEX ASYNC t_ix ON t(left(body, 30));\n\n"
                   "CREATE INDEX ASYNC t_ix2 ON t(left(body, 7));\n",
                   {"mysql_index_renamed@2", "index_async@2", "mysql_index_renamed@3", "index_async@3"}, 3},
        ScriptCase{"AUniquePrefixKeyTakesTheWholeColumnWithItsFinding",
                   "CREATE TABLE t (body TEXT, UNIQUE KEY u (body(20)));\nCREATE UNIQUE INDEX v ON t (body(30));\n",
                   "CREATE TABLE t (body TEXT, CONSTRAINT t_u UNIQUE (body));\n\n"
                   "CREATE UNIQUE INDEX ASYNC t_v ON t(body);\n",
                   {"mysql_index_renamed@1", "mysql_index_prefix_dropped@1", "mysql_index_renamed@2",
                    "mysql_index_prefix_dropped@2", "index_async@2"},
                   3}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL's key constraints take their columns without a direction, as
// MySQL Workbench writes them.
INSTANTIATE_TEST_SUITE_P(
    KeyDirections, TypesAndKeys,
    ::testing::Values(ScriptCase{"AreLeftOutOfPrimaryAndUniqueKeysDescWithAFinding",
                                 "CREATE TABLE a (id INT NOT NULL, n VARCHAR(20), m INT, PRIMARY KEY (id ASC), "
                                 "UNIQUE KEY n_u (n ASC), UNIQUE INDEX m_u (m DESC));\n"
                                 "ALTER TABLE a ADD UNIQUE INDEX u2 (m ASC, n ASC);\n",
                                 "CREATE TABLE a (id INT NOT NULL, n VARCHAR(20), m INT, PRIMARY KEY (id), "
                                 "CONSTRAINT a_n_u UNIQUE (n), CONSTRAINT a_m_u UNIQUE (m), CONSTRAINT a_u2 UNIQUE (m, "
                                 "n));\n",
                                 {"mysql_index_renamed@1", "mysql_index_renamed@1", "index_sort_direction@1",
                                  "mysql_index_renamed@2", "alter_add_unique_collapse@2"},
                                 3,
                                 "Removed DESC index-key direction; Quelvo does not support descending index keys"}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL refuses a CREATE TABLE with ORDER BY; MySQL's reading of one
// orders the rows stored, which PostgreSQL keeps in no order.
INSTANTIATE_TEST_SUITE_P(
    TableOrder, TypesAndKeys,
    ::testing::Values(ScriptCase{"ATablesOrderByIsLeftOutWithAFinding",
                                 "CREATE TABLE t (n INT, m INT) ORDER BY n;\n"
                                 "CREATE TABLE u (n INT, m INT) ENGINE=InnoDB ORDER BY n && m;\n",
                                 "CREATE TABLE t (n INT, m INT);\n\nCREATE TABLE u (n INT, m INT);\n",
                                 {"mysql_column_option_dropped@1", "mysql_column_option_dropped@2"}, 3,
                                 "Table `t`: ORDER BY was removed; PostgreSQL stores the rows in no order"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
