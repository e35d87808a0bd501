// phpMyAdmin's export, through the program: every CREATE TABLE bare, then
// the keys by ALTER TABLE, then AUTO_INCREMENT by MODIFY, then the foreign
// keys, all in one transaction. Each table, key and identity reaches the
// output as PostgreSQL loads it, and whatever cannot is reported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace qlint::testing {
namespace {

struct LayoutCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  std::vector<std::string> findings;  // rule@line
  int exit_code;
  // A text the report must hold, when the finding's wording matters.
  std::string reported = "";
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class PhpMyAdminLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PhpMyAdminLayout, TranslatesWhole) {
  const LayoutCase& c = GetParam();
  TempDir dir;
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "--dialect", "mysql", "--format", "json", "-"}, .stdin_data = c.mysql, .cwd = dir.path()});
  ASSERT_FALSE(result.out.empty()) << result.err;
  const nlohmann::json& file = nlohmann::json::parse(result.out)["files"][0];
  EXPECT_EQ(file["fixed_sql"].get<std::string>(), c.fixed_sql);
  std::vector<std::string> findings;
  for (const nlohmann::json& diagnostic : file["diagnostics"]) {
    findings.push_back(diagnostic["rule"].get<std::string>() + "@" + std::to_string(diagnostic["line"].get<int>()));
  }
  EXPECT_EQ(findings, c.findings);
  EXPECT_EQ(result.exit_code, c.exit_code);
  if (!c.reported.empty()) {
    EXPECT_NE(result.out.find(c.reported), std::string::npos) << result.out;
  }
}

// A foreign key may reference columns that a PRIMARY KEY or UNIQUE added by
// ALTER TABLE covers, whether that key comes before the foreign key or after.
INSTANTIATE_TEST_SUITE_P(
    KeysAddedLater, PhpMyAdminLayout,
    ::testing::Values(
        LayoutCase{"APrimaryKeyAddedBeforeTheForeignKey",
                   "CREATE TABLE p (id INT NOT NULL);\nCREATE TABLE c (pid INT);\n"
                   "ALTER TABLE p ADD PRIMARY KEY (id);\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pid) REFERENCES p (id);\n",
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\nCREATE TABLE c (pid INT);\n\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"alter_add_primary_key_collapse@3", "foreign_key_not_valid@4"},
                   3},
        LayoutCase{"AUniqueKeyAmongOtherOperationsAfterTheForeignKey",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\nCREATE TABLE c (pc INT);\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p (code);\n"
                   "ALTER TABLE p ADD COLUMN x INT, ADD UNIQUE KEY u (code);\n",
                   "CREATE TABLE p (id INT NOT NULL, code INT, CONSTRAINT p_u UNIQUE (code));\n\n"
                   "CREATE TABLE c (pc INT);\n\nALTER TABLE p ADD COLUMN x INT;\n\n"
                   "ALTER TABLE c ADD CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p(code) NOT VALID;\n",
                   {"foreign_key_not_valid@3", "mysql_index_renamed@4", "alter_add_unique_collapse@4"},
                   3},
        // The key inside the CREATE TABLE goes to the end, where the key it
        // references is known.
        LayoutCase{"AKeyInsideATableBeforeThePrimaryKeyItReferences",
                   "CREATE TABLE p (id INT NOT NULL);\n"
                   "CREATE TABLE c (pid INT, FOREIGN KEY (pid) REFERENCES p (id));\n"
                   "ALTER TABLE p ADD PRIMARY KEY (id);\n",
                   "CREATE TABLE p (id INT NOT NULL, PRIMARY KEY (id));\n\nCREATE TABLE c (pid INT);\n\n"
                   "ALTER TABLE c ADD FOREIGN KEY (pid) REFERENCES p(id) NOT VALID;\n",
                   {"foreign_key_not_valid@2", "alter_add_primary_key_collapse@3"},
                   3},
        LayoutCase{"AKeyNoStatementMakesUniqueIsStillLeftOut",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\n"
                   "CREATE TABLE c (pc INT, CONSTRAINT fc FOREIGN KEY (pc) REFERENCES p (code));\n"
                   "ALTER TABLE p ADD KEY k (code);\n",
                   "CREATE TABLE p (id INT NOT NULL, code INT);\n\nCREATE TABLE c (pc INT);\n\n"
                   "CREATE INDEX ASYNC p_k ON p(code);\n",
                   {"foreign_key@2", "mysql_index_renamed@3", "index_async@3"},
                   3,
                   "Foreign key `fc` of table `c` references (code) of table `p`"}),
    [](const auto& info) { return info.param.name; });

// MODIFY ... AUTO_INCREMENT restates the column whole: the restated column
// takes the declared one's place, as an identity; any other MODIFY stays and
// is reported.
INSTANTIATE_TEST_SUITE_P(
    AutoIncrementByModify, PhpMyAdminLayout,
    ::testing::Values(
        // The unsigned BIGINT was NUMERIC, with its finding; as an identity it
        // is BIGINT, and the finding goes with the type.
        LayoutCase{"TheRestatedColumnBecomesASeededIdentity",
                   "CREATE TABLE `t` (`ID` bigint(20) unsigned NOT NULL, `n` int DEFAULT 0);\n"
                   "ALTER TABLE `t` ADD PRIMARY KEY (`ID`);\n"
                   "ALTER TABLE `t` MODIFY `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT COMMENT 'key', "
                   "AUTO_INCREMENT=7;\n",
                   "CREATE TABLE t (\"ID\" BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 START WITH 7 ), "
                   "n INT DEFAULT 0, PRIMARY KEY (\"ID\"));\n",
                   {"alter_add_primary_key_collapse@2", "mysql_auto_increment_to_identity@3"},
                   3,
                   "seeded from the dump's AUTO_INCREMENT=7"},
        LayoutCase{"AnotherModifyOfTheStatementStays",
                   "CREATE TABLE t (id INT NOT NULL, a INT);\n"
                   "ALTER TABLE t MODIFY id INT NOT NULL AUTO_INCREMENT, MODIFY a BIGINT;\n",
                   "CREATE TABLE t (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), a INT);\n\n"
                   "ALTER TABLE t MODIFY COLUMN a BIGINT;\n",
                   {"mysql_auto_increment_to_identity@2", "parse_error@2"},
                   1},
        // A column the table lacks, a table not in the file, a column moved:
        // none restates a declared column.
        LayoutCase{"AModifyThatRestatesNoDeclaredColumnStays",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t MODIFY nope INT NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE u MODIFY id INT NOT NULL AUTO_INCREMENT;\n"
                   "ALTER TABLE t MODIFY id INT NOT NULL AUTO_INCREMENT FIRST;\n",
                   "CREATE TABLE t (id INT NOT NULL);\n\nALTER TABLE t MODIFY COLUMN nope INT NOT NULL AUTO_INCREMENT;\n\n"
                   "ALTER TABLE u MODIFY COLUMN id INT NOT NULL AUTO_INCREMENT;\n\n"
                   "ALTER TABLE t MODIFY COLUMN id INT NOT NULL AUTO_INCREMENT FIRST;\n",
                   {"parse_error@2", "parse_error@2", "parse_error@3", "parse_error@3", "parse_error@4",
                    "parse_error@4"},
                   1}),
    [](const auto& info) { return info.param.name; });

// What only MySQL's storage has goes wherever it stands, as from a CREATE
// TABLE.
INSTANTIATE_TEST_SUITE_P(
    MysqlStorage, PhpMyAdminLayout,
    ::testing::Values(
        LayoutCase{"TableOptionsOfAnAlterTableAreDropped",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ENGINE=InnoDB;\n"
                   "ALTER TABLE t ENGINE=InnoDB DEFAULT CHARSET=utf8mb4, COMMENT='x', ADD COLUMN c INT, "
                   "ROW_FORMAT=DYNAMIC;\n",
                   "CREATE TABLE t (id INT NOT NULL);\n\nALTER TABLE t ADD COLUMN c INT;\n", {}, 0},
        LayoutCase{"AKeyMethodBeforeTheColumnsIsDropped",
                   "CREATE TABLE t (id INT NOT NULL);\nALTER TABLE t ADD PRIMARY KEY USING BTREE (id);\n"
                   "CREATE TABLE u (id INT NOT NULL, v INT, PRIMARY KEY USING BTREE (id), "
                   "UNIQUE KEY uv USING HASH (v) USING BTREE);\n",
                   "CREATE TABLE t (id INT NOT NULL, PRIMARY KEY (id));\n\n"
                   "CREATE TABLE u (id INT NOT NULL, v INT, PRIMARY KEY (id), CONSTRAINT u_uv UNIQUE (v));\n",
                   {"alter_add_primary_key_collapse@2", "mysql_index_renamed@3"},
                   3},
        LayoutCase{"AStandaloneFulltextOrSpatialIndexLeavesWithAWarning",
                   "CREATE TABLE t (b TEXT, g INT);\nCREATE FULLTEXT INDEX ft ON t (b);\n"
                   "CREATE SPATIAL INDEX `sp` ON `db`.`t` (`g`);\n",
                   "CREATE TABLE t (b TEXT, g INT);\n", {"index_using@2", "index_using@3"}, 3,
                   "SPATIAL key `sp` on table `t` was removed"}),
    [](const auto& info) { return info.param.name; });

// The PostgreSQL reading takes this table as written, and so reports nothing
// of the MySQL reading's refusal unless the translation does.
INSTANTIATE_TEST_SUITE_P(
    RefusedStatements, PhpMyAdminLayout,
    ::testing::Values(LayoutCase{"ATableOnlyPostgresReadsIsReported", "CREATE TABLE t (a INT[]);\n",
                                 "CREATE TABLE t (a INT[]);\n", {"array_type@1", "parse_error@1"}, 1,
                                 "found: [ at Line: 1"}),
    [](const auto& info) { return info.param.name; });

TEST(PhpMyAdminExport, EveryTableKeyAndIdentityIsWritten) {
  TempDir dir;
  write_file(dir / "shop.sql", read_file(fixture("phpmyadmin.sql")));
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "--dialect", "mysql", "--format", "json", "shop.sql"}, .cwd = dir.path()});
  // The row data alone is left out.
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_file(dir / "shop-fixed.sql"),
            "START TRANSACTION;\n\n"
            "CREATE TABLE customers (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 START WITH 2 ), "
            "email VARCHAR(190) NOT NULL, name VARCHAR(100) DEFAULT NULL, CONSTRAINT customers_email UNIQUE (email), "
            "PRIMARY KEY (id));\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
            "CREATE TABLE orders (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 65536 ), customer_id INT "
            "NOT NULL, placed TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, PRIMARY KEY (id));\n\nCOMMIT;\n\n"
            "START TRANSACTION;\n\n"
            "CREATE TABLE order_lines (order_id BIGINT NOT NULL, line INT NOT NULL, sku VARCHAR(40) NOT NULL, "
            "PRIMARY KEY (order_id, line));\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
            "CREATE INDEX ASYNC orders_customer_id ON orders(customer_id);\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
            "ALTER TABLE orders ADD CONSTRAINT orders_ibfk_1 FOREIGN KEY (customer_id) REFERENCES customers(id) ON "
            "DELETE CASCADE NOT VALID;\n\nCOMMIT;\n\nSTART TRANSACTION;\n\n"
            "ALTER TABLE order_lines ADD CONSTRAINT order_lines_ibfk_1 FOREIGN KEY (order_id) REFERENCES orders(id) NOT "
            "VALID;\n\nCOMMIT;\n");
  std::vector<std::string> findings;
  for (const nlohmann::json& diagnostic : nlohmann::json::parse(result.out)["files"][0]["diagnostics"]) {
    findings.push_back(diagnostic["rule"].get<std::string>() + "@" + std::to_string(diagnostic["line"].get<int>()));
  }
  // No NUMERIC finding for orders.id: it became an identity.
  EXPECT_EQ(findings, (std::vector<std::string>{
                          "multi_ddl_transaction@11", "mysql_data_statement_dropped@37",
                          "mysql_unsigned_widened@58", "mysql_index_renamed@71", "alter_add_unique_collapse@71",
                          "alter_add_primary_key_collapse@71", "mysql_index_renamed@78",
                          "alter_add_primary_key_collapse@78", "index_async@78",
                          "alter_add_primary_key_collapse@85", "mysql_auto_increment_to_identity@95",
                          "mysql_auto_increment_to_identity@101", "foreign_key_not_valid@111",
                          "foreign_key_not_valid@117"}));
}

}  // namespace
}  // namespace qlint::testing
