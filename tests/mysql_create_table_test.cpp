// One MySQL CREATE TABLE at a time through the translation: column types,
// AUTO_INCREMENT, defaults and column options, constraints and lifted indexes.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

using Strings = std::vector<std::string>;

// The text goes straight after the column name `c` in the statement the test builds, so a row
// holds a type with its options and no second column. The findings are compared as a whole list,
// which makes their order and number part of what a row expects.
struct ColumnCase {
  std::string mysql;    // column definition of table t, column c
  std::string quelvo;   // what it becomes
  Strings findings;     // rule ids only
  // GoogleTest finds this friend by argument-dependent lookup and names a failing row by its MySQL
  // text. Without it the struct would be printed as raw bytes.
  friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.mysql; }
};

// Cuts a finding at its first colon, so "mysql_index_renamed: Index ..." gives
// "mysql_index_renamed". Where there is no colon, find() gives npos and substr() keeps the whole
// string. Order and repeats are kept, so a rule reported twice shows up as two ids.
Strings rule_ids(const Strings& findings) {
  Strings ids;
  for (const std::string& finding : findings) ids.push_back(finding.substr(0, finding.find(':')));
  return ids;
}

// An empty fixture: it carries the parameter type and nothing shared between rows. Three
// instantiations feed it (types, defaults and current-time defaults), so a change to the test body
// below touches the rows of all three.
class Column : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(Column, BecomesWhatQuelvoAccepts) {
  const TranslatedTable out = translate_table("CREATE TABLE t (c " + GetParam().mysql + ")");
  // The whole statement list is compared, so a row fails as well when the translation adds a
  // second statement beside the table.
  EXPECT_EQ(out.statements, Strings{"CREATE TABLE t (c " + GetParam().quelvo + ")"});
  EXPECT_EQ(rule_ids(out.findings), GetParam().findings);
}

// Rule ids alone, because rows are compared after rule_ids() has cut off the detail text.
const std::string kUnsigned = "mysql_unsigned_widened";
const std::string kInvalidDefault = "mysql_invalid_default_dropped";

// An unsigned type goes to the next type that holds its range: SMALLINT UNSIGNED reaches 65535,
// past SMALLINT's 32767, so it becomes INTEGER, and BIGINT UNSIGNED passes 9223372036854775807 and
// becomes NUMERIC. DECIMAL, FLOAT and REAL keep their type yet still report, since the ban on
// negative values is gone. TINYINT(1) UNSIGNED and MEDIUMINT UNSIGNED report nothing: 255 fits
// SMALLINT and 16777215 fits INTEGER. TINYINT becomes BOOLEAN at display width 1 without UNSIGNED,
// and SMALLINT otherwise.
INSTANTIATE_TEST_SUITE_P(
    Types, Column,
    ::testing::Values(
        ColumnCase{"TINYINT(1)", "BOOLEAN", {}}, ColumnCase{"TINYINT(4)", "SMALLINT", {}},
        ColumnCase{"TINYINT", "SMALLINT", {}}, ColumnCase{"TINYINT(1) UNSIGNED", "SMALLINT", {}},
        ColumnCase{"SMALLINT(6)", "SMALLINT", {}}, ColumnCase{"INT(11)", "INT", {}},
        ColumnCase{"INTEGER(11)", "INTEGER", {}}, ColumnCase{"BIGINT(20)", "BIGINT", {}},
        ColumnCase{"SMALLINT UNSIGNED", "INTEGER", {kUnsigned}}, ColumnCase{"MEDIUMINT(9)", "INTEGER", {}},
        ColumnCase{"MEDIUMINT UNSIGNED", "INTEGER", {}}, ColumnCase{"INT(10) UNSIGNED", "BIGINT", {kUnsigned}},
        ColumnCase{"INTEGER UNSIGNED", "BIGINT", {kUnsigned}},
        ColumnCase{"BIGINT(20) UNSIGNED", "NUMERIC", {kUnsigned}},
        ColumnCase{"DECIMAL(10,2) UNSIGNED", "DECIMAL(10,2)", {kUnsigned}},
        ColumnCase{"DEC(8,3) UNSIGNED", "DEC(8,3)", {kUnsigned}}, ColumnCase{"FLOAT(7,4)", "FLOAT", {}},
        ColumnCase{"FLOAT(24)", "FLOAT(24)", {}}, ColumnCase{"FLOAT(7,4) UNSIGNED", "FLOAT", {kUnsigned}},
        ColumnCase{"REAL UNSIGNED", "REAL", {kUnsigned}}, ColumnCase{"DOUBLE", "DOUBLE PRECISION", {}},
        ColumnCase{"DOUBLE UNSIGNED", "DOUBLE PRECISION", {kUnsigned}},
        ColumnCase{"DOUBLE PRECISION UNSIGNED", "DOUBLE PRECISION", {kUnsigned}}, ColumnCase{"BOOL", "BOOLEAN", {}},
        ColumnCase{"BIT(1)", "BOOLEAN", {}}, ColumnCase{"BIT(8)", "BYTEA", {}}, ColumnCase{"BIT", "BYTEA", {}},
        ColumnCase{"BINARY(16)", "BYTEA", {}}, ColumnCase{"VARBINARY(255)", "BYTEA", {}},
        ColumnCase{"BLOB", "BYTEA", {}}, ColumnCase{"TINYBLOB", "BYTEA", {}}, ColumnCase{"MEDIUMBLOB", "BYTEA", {}},
        ColumnCase{"LONGBLOB", "BYTEA", {}}, ColumnCase{"TINYTEXT", "TEXT", {}},
        ColumnCase{"MEDIUMTEXT", "TEXT", {}}, ColumnCase{"LONGTEXT", "TEXT", {}},
        ColumnCase{"DATETIME(6)", "TIMESTAMP(6)", {}}, ColumnCase{"DATETIME", "TIMESTAMP", {}},
        ColumnCase{"ENUM('a','b')", "VARCHAR(255)", {"mysql_enum_to_varchar"}},
        ColumnCase{"SET('a','b')", "TEXT", {"mysql_set_to_text"}}, ColumnCase{"YEAR", "INTEGER", {}},
        ColumnCase{"YEAR(4)", "INTEGER", {}}, ColumnCase{"VARCHAR(20)", "VARCHAR(20)", {}},
        ColumnCase{"DECIMAL(10,2)", "DECIMAL(10,2)", {}}, ColumnCase{"JSON", "JSON", {}}));

// A default is rewritten to suit the translated type, or dropped with a finding while NOT NULL
// stays. Bits are padded on the left to whole bytes: b'101' in BIT(16) is 5 in two bytes, \x0005,
// and the nine bits of b'111111111' need two bytes, \x01ff. X'ABC' has an odd digit count and
// gains a leading zero. X'FF' on an INT is the number 255, while eighteen F digits are 72 bits and
// fit no 64-bit integer. Dates with a zero month or day go because PostgreSQL has no such date.
INSTANTIATE_TEST_SUITE_P(
    Defaults, Column,
    ::testing::Values(
        ColumnCase{"VARCHAR(10) DEFAULT \"abc\"", "VARCHAR(10) DEFAULT 'abc'", {}},
        ColumnCase{"TINYINT(1) NOT NULL DEFAULT '0'", "BOOLEAN NOT NULL DEFAULT false", {}},
        ColumnCase{"TINYINT(1) DEFAULT '1'", "BOOLEAN DEFAULT true", {}},
        ColumnCase{"TINYINT(1) DEFAULT 0", "BOOLEAN DEFAULT false", {}},
        ColumnCase{"TINYINT(1) DEFAULT '2'", "BOOLEAN", {kInvalidDefault}},
        ColumnCase{"TINYINT(1) DEFAULT NULL", "BOOLEAN DEFAULT NULL", {}},
        ColumnCase{"TINYINT(1) DEFAULT X'01'", "BOOLEAN DEFAULT true", {}},
        ColumnCase{"TINYINT(1) DEFAULT X'02'", "BOOLEAN", {kInvalidDefault}},
        ColumnCase{"BIT(1) DEFAULT b'1'", "BOOLEAN DEFAULT true", {}},
        ColumnCase{"BIT(16) DEFAULT b'101'", "BYTEA DEFAULT '\\x0005'", {}},
        ColumnCase{"BIT(8) DEFAULT b'111111111'", "BYTEA DEFAULT '\\x01ff'", {}},
        ColumnCase{"BINARY(16) DEFAULT X'ABC'", "BYTEA DEFAULT '\\x0abc'", {}},
        ColumnCase{"BLOB DEFAULT NULL", "BYTEA DEFAULT NULL", {}},
        ColumnCase{"BLOB DEFAULT ''", "BYTEA", {kInvalidDefault}},
        ColumnCase{"INT DEFAULT X'FF'", "INT DEFAULT 255", {}},
        ColumnCase{"INT DEFAULT X'FFFFFFFFFFFFFFFFFF'", "INT", {kInvalidDefault}},
        ColumnCase{"INT DEFAULT '7'", "INT DEFAULT '7'", {}},
        ColumnCase{"DATETIME NOT NULL DEFAULT '0000-00-00 00:00:00'", "TIMESTAMP NOT NULL", {kInvalidDefault}},
        ColumnCase{"DATE DEFAULT '2024-01-00'", "DATE", {kInvalidDefault}},
        ColumnCase{"DATE DEFAULT '2024-00-10'", "DATE", {kInvalidDefault}},
        ColumnCase{"DATETIME DEFAULT '2024-01-01 00:00:00'", "TIMESTAMP DEFAULT '2024-01-01 00:00:00'", {}},
        ColumnCase{"TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP",
                   "TIMESTAMP DEFAULT CURRENT_TIMESTAMP", {"mysql_on_update_dropped"}},
        ColumnCase{"DATETIME NOT NULL DEFAULT '0000-00-00 00:00:00' ON UPDATE CURRENT_TIMESTAMP", "TIMESTAMP NOT NULL",
                   {kInvalidDefault, "mysql_on_update_dropped"}},
        ColumnCase{"VARCHAR(5) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL COMMENT 'x'", "VARCHAR(5) NOT NULL",
                   {}},
        // PostgreSQL refuses a DEFAULT that reads a column, and the table with it.
        ColumnCase{"INT DEFAULT (`b` + 1)", "INT", {kInvalidDefault}},
        ColumnCase{"INT DEFAULT (`t`.`Order`)", "INT", {kInvalidDefault}},
        // A column the table does not declare has no known type: whether
        // PostgreSQL multiplies it as MySQL does is not known.
        ColumnCase{"INT AS (`a` * 2) STORED", "INT AS (a * 2) STORED", {"mysql_expression_unfaithful"}}));

// MariaDB writes the current time with empty parentheses, which PostgreSQL
// does not read; MySQL's LOCALTIME is a date and time, PostgreSQL's a time. A
// quoted name calls a function of the user's.
INSTANTIATE_TEST_SUITE_P(
    CurrentTimeDefaults, Column,
    ::testing::Values(
        ColumnCase{"TIMESTAMP NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp()",
                   "TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP", {"mysql_on_update_dropped"}},
        ColumnCase{"TIMESTAMP(6) NULL DEFAULT current_timestamp(6)", "TIMESTAMP(6) NULL DEFAULT CURRENT_TIMESTAMP(6)",
                   {}},
        ColumnCase{"DATETIME(3) DEFAULT NOW(3)", "TIMESTAMP(3) DEFAULT CURRENT_TIMESTAMP(3)", {}},
        ColumnCase{"DATETIME DEFAULT now()", "TIMESTAMP DEFAULT CURRENT_TIMESTAMP", {}},
        ColumnCase{"DATETIME DEFAULT localtimestamp()", "TIMESTAMP DEFAULT CURRENT_TIMESTAMP", {}},
        ColumnCase{"DATETIME DEFAULT localtime", "TIMESTAMP DEFAULT CURRENT_TIMESTAMP", {}},
        ColumnCase{"DATE DEFAULT curdate()", "DATE DEFAULT CURRENT_DATE", {}},
        ColumnCase{"DATE DEFAULT current_date()", "DATE DEFAULT CURRENT_DATE", {}},
        ColumnCase{"TIME DEFAULT curtime()", "TIME DEFAULT CURRENT_TIME", {}},
        // PostgreSQL reads no MySQL INTERVAL n unit, nor a stored function,
        // which the translation leaves out with every routine.
        ColumnCase{"DATE DEFAULT (curdate() + INTERVAL 1 DAY)", "DATE", {kInvalidDefault}},
        ColumnCase{"VARCHAR(30) DEFAULT `now`()", "VARCHAR(30)", {kInvalidDefault}},
        ColumnCase{"DATETIME DEFAULT utc_timestamp()", "TIMESTAMP", {kInvalidDefault}},
        ColumnCase{"INT DEFAULT unix_timestamp()", "INT", {kInvalidDefault}}));

// The column carries a DEFAULT 5 beside AUTO_INCREMENT, and the expected output has none:
// PostgreSQL refuses a column with both a default and an identity. UNSIGNED adds no widening
// finding here, as the one identity finding already says the column became BIGINT.
TEST(AutoIncrement, BecomesAnIdentitySeededFromTheTable) {
  const TranslatedTable out = translate_table(
      "CREATE TABLE `t` (`id` INT UNSIGNED NOT NULL AUTO_INCREMENT DEFAULT 5) ENGINE=InnoDB AUTO_INCREMENT=42");
  EXPECT_EQ(out.statements,
            Strings{"CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 START WITH 42 ))"});
  // The full text is compared here, not the id, because the seed 42 has to appear both in the
  // identity clause and in the advice drawn from it.
  EXPECT_EQ(out.findings,
            Strings{"mysql_auto_increment_to_identity: Column `id`: AUTO_INCREMENT became BIGINT GENERATED BY DEFAULT "
                    "AS IDENTITY (CACHE 65536 START WITH 42), seeded from the dump's AUTO_INCREMENT=42. Verify the "
                    "seed is past your largest existing id before relying on new inserts."});
}

// The options follow the closing parenthesis of the table. The identity is the text between the
// parentheses of AS IDENTITY, and the tail is the end of the finding, where the wording depends on
// the seed.
struct SeedCase {
  std::string table_options;
  std::string identity;
  std::string detail_tail;
  friend void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.table_options; }
};

// Kept apart from the column fixture because its rows vary what stands after the table, while the
// column definition stays the same.
class AutoIncrementSeedCases : public ::testing::TestWithParam<SeedCase> {};

TEST_P(AutoIncrementSeedCases, DecidesTheStartAndTheDetail) {
  const TranslatedTable out = translate_table("CREATE TABLE t (id INT AUTO_INCREMENT) " + GetParam().table_options);
  // A plain INT also comes out as BIGINT once it is an identity, so the type is part of the fixed
  // text and the row supplies the sequence options alone.
  EXPECT_EQ(out.statements, Strings{"CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( " +
                                    GetParam().identity + " ))"});
  // ASSERT rather than EXPECT: the next line calls front(), which is undefined on an empty vector,
  // so the test must stop here when there is no finding.
  ASSERT_EQ(out.findings.size(), 1u);
  // Only the end is matched, so the opening of the message is left to the full comparison in the
  // AutoIncrement test. The finding is streamed out because a failed ends_with() would otherwise
  // show just "false".
  EXPECT_TRUE(out.findings.front().ends_with(GetParam().detail_tail)) << out.findings.front();
}

const std::string kRestart =
    " \u2014 after loading existing rows, reset it (ALTER TABLE ... ALTER COLUMN ... RESTART WITH N) or new inserts "
    "may collide with existing ids.";

// The limit lies at the signed 64-bit maximum: 9223372036854775807 is kept as the start, while
// 12345678901234567890 is larger and is dropped with its own wording. An empty option list and one
// without a seed read alike, and the option's name is recognised in lower case too.
INSTANTIATE_TEST_SUITE_P(
    Seeds, AutoIncrementSeedCases,
    ::testing::Values(
        SeedCase{"", "CACHE 65536", "The dump carried no AUTO_INCREMENT seed, so the sequence starts at 1" + kRestart},
        SeedCase{"ENGINE=InnoDB", "CACHE 65536",
                 "The dump carried no AUTO_INCREMENT seed, so the sequence starts at 1" + kRestart},
        SeedCase{"auto_increment=7", "CACHE 65536 START WITH 7", "AUTO_INCREMENT=7. Verify the seed is past your "
                                                                 "largest existing id before relying on new inserts."},
        SeedCase{"AUTO_INCREMENT=12345678901234567890", "CACHE 65536",
                 "The dump's AUTO_INCREMENT seed exceeds a 64-bit integer and was dropped, so the sequence starts at "
                 "1" +
                     kRestart},
        SeedCase{"AUTO_INCREMENT=9223372036854775807", "CACHE 65536 START WITH 9223372036854775807",
                 "seeded from the dump's AUTO_INCREMENT=9223372036854775807. Verify the seed is past your largest "
                 "existing id before relying on new inserts."}));

TEST(TableOptions, AreAllRemoved) {
  EXPECT_EQ(translate_table("CREATE TABLE t (a INT) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COMMENT='x'").statements,
            Strings{"CREATE TABLE t (a INT)"});
}

// Quotes stay where a bare name would be read differently or not at all: PostgreSQL folds `Order`
// to lower case, reserves `user`, takes no name starting with a digit, and reads `a-b` as a
// subtraction. A leading underscore is an ordinary start, so `_x1` goes bare.
TEST(Names, ReservedAndMixedCaseNamesStayQuotedTheRestGoBare) {
  const TranslatedTable out =
      translate_table("CREATE TABLE `app`.`Order` (`id` INT, `user` INT, `2fa` INT, `naïve` INT, `a-b` INT, `_x1` INT)");
  EXPECT_EQ(out.statements,
            Strings{"CREATE TABLE app.\"Order\" (id INT, \"user\" INT, \"2fa\" INT, \"naïve\" INT, \"a-b\" INT, _x1 INT)"});
}

// PostgreSQL reads a backtick as an operator and a backslash inside double
// quotes as itself: a name holding \" is double-quoted like any other, its
// double quote doubled, also in the names the translation makes.
TEST(Names, ANameHoldingABackslashAndADoubleQuoteIsDoubleQuoted) {
  // Seen without the C++ escapes, the table is `a\"b` and the column is `c\"`. The backslash
  // passes through unchanged, and the double quote becomes two.
  const TranslatedTable out = translate_table("CREATE TABLE `a\\\"b` (`c\\\"` INT, KEY `k` (`c\\\"`))");
  // The extra parentheses around the list are needed: the preprocessor does not treat braces as
  // grouping, so a comma inside them would split the macro's arguments.
  EXPECT_EQ(out.statements, (Strings{"CREATE TABLE \"a\\\"\"b\" (\"c\\\"\"\" INT)",
                                     "CREATE INDEX \"a\\\"\"b_k\" ON \"a\\\"\"b\"(\"c\\\"\"\")"}));
}

// The finding for UNIQUE KEY (`email`(191)): two addresses that agree in their first 191
// characters clash in MySQL but are both accepted once the whole column is compared.
const std::string kPrefixDetail =
    "mysql_index_prefix_dropped: A `col(N)` prefix in a unique constraint was replaced by the full column: MySQL "
    "enforced uniqueness on the first N characters, Quelvo enforces it on the whole value. Existing data reloads fine, "
    "but inserts MySQL would have rejected as prefix duplicates now succeed \u2014 add application-side checks if "
    "callers depend on the stricter rule.";

// The three clauses differ in what is left to say. `idx_email` is prefixed with the table's name
// and reported, the unnamed key stays unnamed and has no old name to report, and `Name` needs
// quotes for its capital. Its (10) prefix goes without a finding, because a plain index enforces
// no uniqueness that could change.
TEST(Indexes, KeyClausesAreLiftedBehindTheTableInClauseOrder) {
  const TranslatedTable out = translate_table(
      "CREATE TABLE `users` (`email` VARCHAR(255), `name` VARCHAR(50), KEY `idx_email` (`email`), "
      "KEY (`email`), INDEX `Name` USING BTREE (`name`(10)))");
  EXPECT_EQ(out.statements, (Strings{"CREATE TABLE users (email VARCHAR(255), name VARCHAR(50))",
                                     "CREATE INDEX users_idx_email ON users(email)", "CREATE INDEX ON users(email)",
                                     "CREATE INDEX \"users_Name\" ON users(name)"}));
  // Two findings for three keys, in clause order. The message gives users_Name without the quotes
  // that the statement puts around it.
  EXPECT_EQ(out.findings,
            (Strings{"mysql_index_renamed: Index `idx_email` on table `users` was lifted to `CREATE INDEX "
                     "users_idx_email` (MySQL index names are per-table; Quelvo's are schema-wide, so the original "
                     "name could collide with an identically-named index on another table). Update any index hints or "
                     "DROP INDEX statements that referenced the old name.",
                     "mysql_index_renamed: Index `Name` on table `users` was lifted to `CREATE INDEX users_Name` "
                     "(MySQL index names are per-table; Quelvo's are schema-wide, so the original name could collide "
                     "with an identically-named index on another table). Update any index hints or DROP INDEX "
                     "statements that referenced the old name."}));
}

// The prefix is `users`, not `app`: PostgreSQL places an index in its table's schema and accepts
// no schema in the new index's name. The ON clause still needs the qualified table.
TEST(Indexes, ASchemaQualifiedTableNamesTheIndexByItsBaseName) {
  EXPECT_EQ(translate_table("CREATE TABLE `app`.`users` (a INT, KEY `k` (a))").statements,
            (Strings{"CREATE TABLE app.users (a INT)", "CREATE INDEX users_k ON app.users(a)"}));
}

// Whether to quote has to be decided on the joined name: `current` goes bare as the table, but
// joined with `user` it makes current_user, which PostgreSQL reserves. back() is the index, since
// lifted statements follow the table.
TEST(Indexes, ANewNameThatIsAReservedWordIsQuoted) {
  EXPECT_EQ(translate_table("CREATE TABLE `current` (a INT, KEY `user` (a))").statements.back(),
            "CREATE INDEX \"current_user\" ON current(a)");
}

// Unlike a plain KEY, a unique key stays inside the table as a constraint. The rename is reported
// before the dropped prefix, and the second finding appears because the 191-character limit was
// part of the uniqueness rule.
TEST(Constraints, UniqueKeyIsRenamedAndLosesItsPrefix) {
  const TranslatedTable out =
      translate_table("CREATE TABLE `users` (`email` VARCHAR(255), UNIQUE KEY `uk_email` (`email`(191)))");
  EXPECT_EQ(out.statements,
            Strings{"CREATE TABLE users (email VARCHAR(255), CONSTRAINT users_uk_email UNIQUE (email))"});
  EXPECT_EQ(out.findings,
            (Strings{"mysql_index_renamed: UNIQUE constraint `uk_email` on table `users` was renamed to "
                     "`users_uk_email` (MySQL index names are per-table; Quelvo's are schema-wide, so the original "
                     "name could collide with an identically-named index/constraint on another table). Update any "
                     "DROP CONSTRAINT statements that referenced the old name.",
                     kPrefixDetail}));
}

// The clause is placed last in a table whose columns a, b and code are fixed, so rows should name
// those columns alone.
struct ConstraintCase {
  std::string mysql;   // the constraint clause in table t (a, b, code)
  std::string quelvo;  // the clause as it comes out
  Strings findings;    // rule ids
  friend void PrintTo(const ConstraintCase& c, std::ostream* os) { *os << c.mysql; }
};

// Separate from Column because the parameter is a table clause, not a column definition.
class Constraint : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(Constraint, IsAdjustedInPlace) {
  const TranslatedTable out =
      translate_table("CREATE TABLE t (a INT, b INT, code VARCHAR(20), " + GetParam().mysql + ")");
  // One statement is expected, so a clause that was lifted out into an index of its own would fail
  // here.
  EXPECT_EQ(out.statements, Strings{"CREATE TABLE t (a INT, b INT, code VARCHAR(20), " + GetParam().quelvo + ")"});
  EXPECT_EQ(rule_ids(out.findings), GetParam().findings);
}

// When a unique key has both names, the constraint's wins: `c1` and `ix` give t_c1. UNIQUE names
// get the table prefix because PostgreSQL builds an index of that name, which shares the schema's
// namespace, while foreign key and check names are per table and stay as they are. The index name
// inside FOREIGN KEY, USING and COMMENT leave no trace, and an unnamed key has no rename to
// report.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Constraint,
    ::testing::Values(
        ConstraintCase{"PRIMARY KEY (`a`)", "PRIMARY KEY (a)", {}},
        ConstraintCase{"PRIMARY KEY (`code`(8))", "PRIMARY KEY (code)", {"mysql_index_prefix_dropped"}},
        ConstraintCase{"UNIQUE KEY (`a`, `b`)", "UNIQUE (a, b)", {}},
        ConstraintCase{"CONSTRAINT `c1` UNIQUE KEY `ix` (`a`)", "CONSTRAINT t_c1 UNIQUE (a)", {"mysql_index_renamed"}},
        ConstraintCase{"UNIQUE KEY `u` (`a`) USING BTREE COMMENT 'x'", "CONSTRAINT t_u UNIQUE (a)",
                       {"mysql_index_renamed"}},
        ConstraintCase{"PRIMARY KEY (`a`) USING HASH", "PRIMARY KEY (a)", {}},
        ConstraintCase{"CONSTRAINT `fk_a` FOREIGN KEY `ix` (`a`) REFERENCES `Other` (`id`) ON DELETE CASCADE",
                       "CONSTRAINT fk_a FOREIGN KEY (a) REFERENCES \"Other\"(id) ON DELETE CASCADE", {}},
        ConstraintCase{"CONSTRAINT `chk` CHECK (`a` > `b`)", "CONSTRAINT chk CHECK (a > b)", {}}));

// PostgreSQL has no such key inside CREATE TABLE, and no index method that
// serves MATCH ... AGAINST or MySQL's geometry.
TEST(Constraints, FulltextAndSpatialKeysLeaveTheTableWithAFindingThatNamesThem) {
  // The primary key stands between the removed keys on purpose: the clauses around it must vanish
  // without leaving a stray comma or taking it along.
  const TranslatedTable out = translate_table(
      "CREATE TABLE `doc` (`body` TEXT, `title` TEXT, `pt` POINT NOT NULL, FULLTEXT KEY `ft_body` (`body`), "
      "PRIMARY KEY (`pt`), FULLTEXT (`title`, `body`), SPATIAL INDEX (`pt`))");
  EXPECT_EQ(out.statements, Strings{"CREATE TABLE doc (body TEXT, title TEXT, pt POINT NOT NULL, PRIMARY KEY (pt))"});
  const std::string tail = " index. Queries that relied on it now scan the table or need another way to search.";
  // A key with a name is reported by it, and one without by its column list, such as (title,
  // body), so that the reader can tell the two FULLTEXT keys apart.
  EXPECT_EQ(out.findings,
            (Strings{"index_using: FULLTEXT key `ft_body` on table `doc` was removed: Quelvo has no FULLTEXT" + tail,
                     "index_using: FULLTEXT key (title, body) on table `doc` was removed: Quelvo has no FULLTEXT" +
                         tail,
                     "index_using: SPATIAL key (pt) on table `doc` was removed: Quelvo has no SPATIAL" + tail}));
}

}  // namespace
}  // namespace qlint::testing
