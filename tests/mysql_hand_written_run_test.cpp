// MySQL statements as install scripts write them, apart from their tables:
// CREATE INDEX, ALTER TABLE ... ADD KEY, key names, views. Each is translated
// as the same thing inside a mysqldump CREATE TABLE is, or reported; none
// reaches the output as MySQL that PostgreSQL reads otherwise or refuses while
// the run says it succeeded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

using Strings = std::vector<std::string>;

struct ScriptCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  Strings findings;  // rule@line
  int exit_code;
  // A text the report must hold, when the finding's wording matters.
  std::string reported = "";
  friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

class HandWrittenScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HandWrittenScript, IsTranslatedOrReported) {
  const ScriptCase& c = GetParam();
  const ScriptRun run = run_mysql_script(c.mysql);
  EXPECT_EQ(run.fixed_sql, c.fixed_sql);
  EXPECT_EQ(run.findings, c.findings);
  EXPECT_EQ(run.exit_code, c.exit_code);
  if (!c.reported.empty()) {
    EXPECT_NE(run.diagnostics.find(c.reported), std::string::npos) << run.diagnostics;
  }
}

// PostgreSQL reads col(N) as a call of a function col, which does not exist,
// and the index is lost; a unique one is reported as inside a CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    StandaloneIndexes, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"UniqueIndexPrefixesBecomeTheWholeColumns",
                   "CREATE TABLE s (device VARCHAR(255), volume VARCHAR(255));\n"
                   "CREATE UNIQUE INDEX s_idx ON s (device(100), volume(100));\n",
                   "CREATE TABLE s (device VARCHAR(255), volume VARCHAR(255));\n\n"
                   "CREATE UNIQUE INDEX ASYNC s_s_idx ON s(device, volume);\n",
                   {"mysql_index_renamed@2", "mysql_index_prefix_dropped@2", "mysql_index_prefix_dropped@2",
                    "index_async@2"},
                   3},
        ScriptCase{"APlainIndexLosesItsPrefixQuietly", "CREATE INDEX `Name_i` ON `t` (`name`(10), `id`);\n",
                   "CREATE INDEX ASYNC \"t_Name_i\" ON t(name, id);\n", {"mysql_index_renamed@1", "index_async@1"},
                   3},
        ScriptCase{"HowMysqlBuildsTheIndexIsNoPartOfIt",
                   "CREATE INDEX i ON t (a) ALGORITHM=INPLACE LOCK=NONE;\n", "CREATE INDEX ASYNC t_i ON t(a);\n",
                   {"mysql_index_renamed@1", "index_async@1"}, 3}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL reads ADD KEY k (a) as a column key of type k and has no ADD
// INDEX: the keys leave the ALTER TABLE as they leave a CREATE TABLE.
INSTANTIATE_TEST_SUITE_P(
    AddedKeys, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"AKeyBecomesAnIndexNamedForItsTable", "ALTER TABLE `t` ADD KEY `a_idx` (`a`);\n",
                   "CREATE INDEX ASYNC t_a_idx ON t(a);\n", {"mysql_index_renamed@1", "index_async@1"}, 3},
        ScriptCase{"AnIndexFollowsTheRestOfItsStatement",
                   "ALTER TABLE `t` ADD COLUMN `b` INT, ADD INDEX (`b`(8)), ADD INDEX `bi` USING BTREE (`b`), "
                   "ALGORITHM=INPLACE, LOCK=NONE;\n",
                   "ALTER TABLE t ADD COLUMN b INT;\n\nCREATE INDEX ASYNC ON t(b);\n\nCREATE INDEX ASYNC t_bi ON t(b);\n",
                   {"mysql_index_renamed@1", "index_async@1", "index_async@1"}, 3},
        ScriptCase{"AUniqueKeyIsAUniqueConstraint",
                   "CREATE TABLE t (a VARCHAR(50));\nALTER TABLE t ADD UNIQUE KEY u (a(4));\n",
                   "CREATE TABLE t (a VARCHAR(50), CONSTRAINT t_u UNIQUE (a));\n",
                   {"mysql_index_renamed@2", "mysql_index_prefix_dropped@2", "alter_add_unique_collapse@2"}, 3},
        // phpMyAdmin's shape: every key of a table in one ALTER TABLE.
        ScriptCase{"KeysSharingAStatementEachMoveIntoTheirTable",
                   "CREATE TABLE `t` (`id` INT NOT NULL, `x` VARCHAR(50) NOT NULL, `y` INT NOT NULL);\n"
                   "ALTER TABLE `t`\n  ADD PRIMARY KEY (`id`),\n  ADD UNIQUE KEY `x` (`x`),\n  ADD KEY `y` (`y`);\n",
                   "CREATE TABLE t (id INT NOT NULL, x VARCHAR(50) NOT NULL, y INT NOT NULL, CONSTRAINT t_x UNIQUE (x), "
                   "PRIMARY KEY (id));\n\nCREATE INDEX ASYNC t_y ON t(y);\n",
                   {"mysql_index_renamed@2", "mysql_index_renamed@2", "alter_add_unique_collapse@2",
                    "alter_add_primary_key_collapse@2", "index_async@2"},
                   3},
        ScriptCase{"AnAddedColumnTakesItsTypeAsInACreateTable",
                   "ALTER TABLE `t` ADD `f` ENUM('x','y'), ADD COLUMN `d` DATETIME, ADD `n` TEXT COMMENT 'note';\n",
                   "ALTER TABLE t ADD f VARCHAR(255), ADD COLUMN d TIMESTAMP, ADD n TEXT;\n",
                   {"mysql_enum_to_varchar@1"}, 3},
        ScriptCase{"AnOperationOnlyMysqlHasIsReported",
                   "ALTER TABLE t MODIFY a BIGINT, CHANGE b c INT, MODIFY d INT;\nALTER TABLE t DROP INDEX i;\n"
                   "ALTER TABLE t DROP PRIMARY KEY;\nALTER TABLE t AUTO_INCREMENT=100;\n",
                   "ALTER TABLE t MODIFY COLUMN a BIGINT, CHANGE COLUMN b c INT, MODIFY COLUMN d INT;\n\n"
                   "ALTER TABLE t DROP INDEX i;\n\nALTER TABLE t DROP PRIMARY KEY;\n\nALTER TABLE t AUTO_INCREMENT = 100;\n",
                   {"parse_error@1", "parse_error@2", "parse_error@3", "parse_error@4"}, 1,
                   "ALTER TABLE `t` passed on untranslated: it uses MODIFY COLUMN, CHANGE COLUMN, which PostgreSQL"},
        ScriptCase{"AFulltextKeyIsLeftOutAndNamed",
                   "CREATE TABLE t (b TEXT);\nALTER TABLE t ADD FULLTEXT ft (b);\nALTER TABLE t ADD FULLTEXT KEY (b), "
                   "ADD COLUMN c INT;\n",
                   "CREATE TABLE t (b TEXT);\n\nALTER TABLE t ADD COLUMN c INT;\n", {"index_using@2", "index_using@3"}, 3,
                   "FULLTEXT key `ft` on table `t` was removed"}),
    [](const auto& info) { return info.param.name; });

// Statements of MySQL's alone that the PostgreSQL reading takes.
INSTANTIATE_TEST_SUITE_P(
    MysqlOnlyStatements, HandWrittenScript,
    ::testing::Values(ScriptCase{"DropIndexOnATable", "DROP INDEX `i` ON `t`;\n", "DROP INDEX i ON t;\n",
                                 {"parse_error@1"}, 1, "DROP INDEX ... ON a table"},
                      ScriptCase{"RenameTable", "RENAME TABLE a TO b;\n", "RENAME TABLE a TO b;\n", {"parse_error@1"},
                                 1, "RENAME TABLE passed on untranslated"}),
    [](const auto& info) { return info.param.name; });

// MySQL reads a name after PRIMARY KEY or FOREIGN KEY, PostgreSQL refuses one:
// the index name goes; a foreign key's constraint name stays.
INSTANTIATE_TEST_SUITE_P(
    KeyIndexNames, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"APrimaryKeyLosesItsIndexName",
                   "CREATE TABLE `t` (`ID` INT NOT NULL, PRIMARY KEY `ID` (`ID`));\n",
                   "CREATE TABLE t (\"ID\" INT NOT NULL, PRIMARY KEY (\"ID\"));\n", {}, 0},
        // MySQL names every primary key PRIMARY, whatever is written.
        ScriptCase{"APrimaryKeyLosesItsNames",
                   "CREATE TABLE t (a INT NOT NULL, CONSTRAINT `pk_t` PRIMARY KEY `ix` (a));\n",
                   "CREATE TABLE t (a INT NOT NULL, PRIMARY KEY (a));\n", {}, 0},
        ScriptCase{"AnAddedPrimaryKeyLosesItsIndexName",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ADD PRIMARY KEY `X` (id);\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n", {"alter_add_primary_key_collapse@2"}, 0},
        ScriptCase{"AnAddedForeignKeyLosesItsIndexName",
                   "CREATE TABLE h (id INT PRIMARY KEY);\nCREATE TABLE ch (tid INT);\n"
                   "ALTER TABLE ch ADD CONSTRAINT fk FOREIGN KEY ch_t_idx (tid) REFERENCES h (id);\n",
                   "CREATE TABLE h (id INT PRIMARY KEY);\n\nCREATE TABLE ch (tid INT);\n\n"
                   "ALTER TABLE ch ADD CONSTRAINT fk FOREIGN KEY (tid) REFERENCES h(id) NOT VALID;\n",
                   {"foreign_key_not_valid@3"}, 3}),
    [](const auto& info) { return info.param.name; });

// The clauses that say who MySQL runs a view as go with a warning; a body
// PostgreSQL cannot run stays as it is, and the run does not end clean.
INSTANTIATE_TEST_SUITE_P(
    Views, HandWrittenScript,
    ::testing::Values(
        ScriptCase{"PrivilegeClausesAreDropped",
                   "CREATE ALGORITHM=UNDEFINED DEFINER=`root`@`localhost` SQL SECURITY INVOKER VIEW `v` AS "
                   "SELECT `a` FROM `t`;\nCREATE SQL SECURITY DEFINER VIEW w AS SELECT 1;\n",
                   "CREATE VIEW v AS SELECT a FROM t;\n\nCREATE VIEW w AS SELECT 1;\n",
                   {"unsupported_temp_view@1", "unsupported_temp_view@2"}, 3,
                   "View `v`: ALGORITHM, DEFINER, SQL SECURITY removed."},
        ScriptCase{"AMysqlFunctionBlocksTheView",
                   "CREATE OR REPLACE VIEW v AS SELECT IF(a > 0, a, NULL) AS x, ifnull(b, 0), IF(c, 1, 2) FROM t;\n",
                   "CREATE OR REPLACE VIEW v AS SELECT IF(a > 0, a, NULL) AS x, COALESCE(b, 0), IF(c, 1, 2) FROM t;\n",
                   {"mysql_expression_unfaithful@1"}, 1, "View `v` kept as written: PostgreSQL has no faithful form of IF() ("},
        ScriptCase{"AStoredFunctionBlocksTheView", "CREATE VIEW v AS SELECT `BIN_TO_IPV6`(a), app.f(b) FROM t;\n",
                   "CREATE VIEW v AS SELECT \"BIN_TO_IPV6\"(a), app.f(b) FROM t;\n", {"mysql_expression_unfaithful@1"}, 1,
                   "faithful form of BIN_TO_IPV6() (a stored function, left out of the translation with every routine); "
                   "app.f() ("},
        ScriptCase{"TheNullSafeComparisonIsNotDistinctFrom", "CREATE VIEW v AS SELECT a FROM t WHERE a <=> b;\n",
                   "CREATE VIEW v AS SELECT a FROM t WHERE a IS NOT DISTINCT FROM b;\n", {}, 0},
        ScriptCase{"ACastToCharIsACastToAStringOfAnyLength",
                   "CREATE VIEW v AS SELECT CAST(a AS CHAR) AS s, CAST(b AS CHAR(4)) AS c FROM t;\n",
                   "CREATE VIEW v AS SELECT CAST(a AS TEXT) AS s, CAST(b AS VARCHAR(4)) AS c FROM t;\n", {}, 0},
        ScriptCase{"CastsAndConversionsPostgresLacksBlockTheView",
                   "CREATE VIEW v AS SELECT CAST(a AS SIGNED), CONVERT(b USING utf8), _utf8mb4'x' FROM t;\n",
                   "CREATE VIEW v AS SELECT CAST(a AS SIGNED), CONVERT(b USING utf8), 'x' FROM t;\n",
                   {"mysql_expression_unfaithful@1"}, 1, "faithful form of CAST(... AS SIGNED) (it names a MySQL type "
                   "PostgreSQL has not, or reads otherwise); CONVERT() (CONVERT names MySQL character sets and types)"},
        ScriptCase{"ADoubleQuotedStringStaysAString", "CREATE VIEW v AS SELECT a, \"it's\" AS s FROM t WHERE b = \"x\";\n",
                   "CREATE VIEW v AS SELECT a, 'it''s' AS s FROM t WHERE b = 'x';\n", {}, 0},
        ScriptCase{"FunctionsPostgresHasPassOnWithWhatDiffersSaid",
                   "CREATE VIEW v AS SELECT concat(a, 'x'), coalesce(b, 0), count(*), length(a) FROM t GROUP BY a, b;\n",
                   "CREATE VIEW v AS SELECT concat(a, 'x'), coalesce(b, 0), count(*), length(a) FROM t GROUP BY a, b;\n",
                   {"mysql_expression_unfaithful@1"}, 3, "View `v`: concat() (MySQL's CONCAT() is NULL when an "
                   "argument is NULL; PostgreSQL's skips it); length() (MySQL's LENGTH() counts bytes"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
