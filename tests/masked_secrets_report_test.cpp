// A secret in a statement never reaches a report, in text or JSON, on the
// lint road (from a file or standard input) or either fix road, whatever its
// form; the report shows the statement with the secret masked, and the fixed
// file keeps the secret.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

namespace qlint::testing {
namespace {

enum class Script { PostgreSql, MySql };

struct SecretCase {
  std::string name;
  Script script;
  std::string sql;
  // Bytes of the secret that no report may hold.
  std::string secret;
  // The statement's preview, as every report that previews it shows it.
  std::string preview;
  // Whether the other road's report previews the statement too: the lint
  // road for a MySQL script, which it fails to parse; never the MySQL road
  // for a PostgreSQL script.
  bool previewed_on_other_road = true;
  // Whether the MySQL road previews the statement: it drops some MySQL
  // session statements without a finding.
  bool previewed_on_mysql_road = true;
  friend void PrintTo(const SecretCase& c, std::ostream* os) { *os << c.name; }
};

struct Road {
  std::vector<std::string> args;
  bool previews;
  // The script comes on standard input ("-") rather than from the file.
  bool from_stdin = false;
};

// The non-empty previews a report shows, from its JSON or its text.
std::vector<std::string> shown_previews(const std::string& out, const std::string& err, bool json) {
  std::vector<std::string> previews;
  if (json) {
    const nlohmann::json report = nlohmann::json::parse(out);
    for (const nlohmann::json& file : report["files"]) {
      for (const nlohmann::json& diagnostic : file["diagnostics"]) {
        const std::string preview = diagnostic["statement_preview"].get<std::string>();
        if (!preview.empty()) previews.push_back(preview);
      }
    }
    return previews;
  }
  const std::string marker = "\n  | ";
  const std::string text = "\n" + err;
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    const std::size_t begin = at + marker.size();
    const std::string preview = text.substr(begin, text.find('\n', begin) - begin);
    if (!preview.empty()) previews.push_back(preview);
  }
  return previews;
}

class MaskedSecrets : public ::testing::TestWithParam<SecretCase> {};

TEST_P(MaskedSecrets, NoReportShowsTheSecret) {
  const SecretCase& c = GetParam();
  TempDir dir;
  write_file(dir / "script.sql", c.sql);
  const bool postgres = c.script == Script::PostgreSql;
  std::vector<Road> roads = {{{"script.sql"}, postgres || c.previewed_on_other_road},
                             {{"-"}, postgres || c.previewed_on_other_road, true}};
  if (postgres) {
    roads.push_back({{"--fix", "-o", "fixed.sql", "script.sql"}, true});
  } else {
    roads.push_back({{"--fix", "--dialect", "mysql", "-o", "fixed.sql", "script.sql"}, c.previewed_on_mysql_road});
  }
  for (const Road& road : roads) {
    for (const bool json : {false, true}) {
      std::vector<std::string> args = road.args;
      if (json) args.insert(args.begin(), {"--format", "json"});
      const RunResult result = run_quelvo_lint(
          {.args = args, .stdin_data = road.from_stdin ? std::optional<std::string>(c.sql) : std::nullopt,
           .cwd = dir.path()});
      const std::string run = ::testing::PrintToString(args);
      EXPECT_EQ(result.out.find(c.secret), std::string::npos) << run << "\n" << result.out;
      EXPECT_EQ(result.err.find(c.secret), std::string::npos) << run << "\n" << result.err;
      const std::vector<std::string> previews = shown_previews(result.out, result.err, json);
      // A fix road's text report previews only the statements it could not
      // fix; its JSON report previews every one.
      if (road.previews && (json || road.args.front() != "--fix")) {
        EXPECT_FALSE(previews.empty()) << run << "\n" << result.out << result.err;
      }
      for (const std::string& preview : previews) EXPECT_EQ(preview, c.preview) << run;
    }
  }
  if (postgres) {
    EXPECT_NE(read_file(dir / "fixed.sql").find(c.secret), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, MaskedSecrets,
    ::testing::Values(
        SecretCase{"UriInADefault", Script::PostgreSql,
                   "CREATE TABLE t (c text DEFAULT 'postgresql://u:Sekret01@h/db', id serial);\n", "Sekret01",
                   "CREATE TABLE t (c text DEFAULT 'postgresql://u:********@h/db', id serial)"},
        SecretCase{"UriInDblinkConnect", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT dblink_connect('postgres://u:Sekret02@h:5432/db');\n",
                   "Sekret02",
                   "CREATE TEMP VIEW v AS SELECT dblink_connect('postgres://u:********@h:5432/db')"},
        // libpq takes the password up to the host's "@"; one written with
        // an "@", a ":" or a percent escape shows none of it.
        SecretCase{"UriPasswordWithAtColonAndEscape", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT dblink_connect('postgresql://u:Se:kr@t%40Sekret03@h/db');\n",
                   "Sekret03", "CREATE TEMP VIEW v AS SELECT dblink_connect('postgresql://u:********@h/db')"},
        SecretCase{"UriInAShellCommand", Script::PostgreSql,
                   "\\! psql postgresql://u:Sekret04@h/db -c 'select 1'\n", "Sekret04",
                   "\\! psql postgresql://u:********@h/db -c 'select 1'"},
        SecretCase{"UriInACopyFromProgram", Script::PostgreSql,
                   "\\copy t from program 'psql postgresql://u:Sekret05@h/db -c x'\n", "Sekret05",
                   "\\copy t from program 'psql postgresql://u:********@h/db -c x'"},
        SecretCase{"PgpasswordInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'PGPASSWORD=Sekret06 psql -h h';\n", "Sekret06",
                   "COPY t FROM PROGRAM 'PGPASSWORD=******** psql -h h'"},
        SecretCase{"PgpasswordInSetenv", Script::PostgreSql, "\\setenv PGPASSWORD Sekret07\n", "Sekret07",
                   "\\setenv PGPASSWORD '********'"},
        SecretCase{"PasswordKeyInAConnectionString", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT dblink_connect('host=h password=Sekret08 dbname=d');\n",
                   "Sekret08", "CREATE TEMP VIEW v AS SELECT dblink_connect('host=h password=******** dbname=d')"},
        // A quoted value, its quotes doubled inside the literal.
        SecretCase{"QuotedPasswordKeyInAConnectionString", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT dblink_connect('password = ''a Sekret09'' user=u');\n",
                   "Sekret09", "CREATE TEMP VIEW v AS SELECT dblink_connect('password = ******** user=u')"},
        SecretCase{"ChangeMasterPassword", Script::MySql,
                   "CHANGE MASTER TO MASTER_PASSWORD='Sekret10', MASTER_HOST='h';\n", "Sekret10",
                   "CHANGE MASTER TO MASTER_PASSWORD='********', MASTER_HOST='h'"},
        SecretCase{"ChangeReplicationSourcePassword", Script::MySql,
                   "CHANGE REPLICATION SOURCE TO SOURCE_USER='u', SOURCE_PASSWORD = \"Sekret11\";\n", "Sekret11",
                   "CHANGE REPLICATION SOURCE TO SOURCE_USER='u', SOURCE_PASSWORD = '********'"},
        SecretCase{"IdentifiedByDoubleQuotes", Script::MySql, "CREATE USER 'a'@'%' IDENTIFIED BY \"Sekret12\";\n",
                   "Sekret12", "CREATE USER 'a'@'%' IDENTIFIED BY '********'"},
        SecretCase{"IdentifiedByIntroducedString", Script::MySql,
                   "CREATE USER 'b'@'%' IDENTIFIED BY _utf8mb4'Sekret13';\n", "Sekret13",
                   "CREATE USER 'b'@'%' IDENTIFIED BY _utf8mb4'********'"},
        SecretCase{"AlterUserReplacesTheOldPassword", Script::MySql,
                   "ALTER USER 'c'@'%' IDENTIFIED BY 'Sekret14new' REPLACE 'Sekret14';\n", "Sekret14",
                   "ALTER USER 'c'@'%' IDENTIFIED BY '********' REPLACE '********'"},
        // The MySQL road drops a session statement without a finding.
        SecretCase{"SetPasswordFor", Script::MySql, "SET PASSWORD FOR 'd'@'%' = 'Sekret15';\n", "Sekret15",
                   "SET PASSWORD FOR 'd'@'%' = '********'", true, false},
        // Read as PostgreSQL, the escaped quote ends the string, and the
        // file does not tokenize: the lint road previews nothing.
        SecretCase{"IdentifiedByBackslashEscape", Script::MySql,
                   "CREATE USER 'e'@'%' IDENTIFIED BY 'ab\\'Sekret16';\n", "Sekret16",
                   "CREATE USER 'e'@'%' IDENTIFIED BY '********'", false},
        // A comment inside a statement is previewed with it.
        SecretCase{"PasswordKeyInABlockComment", Script::PostgreSql,
                   "CREATE TABLE t (a int[] /* password=Sekret17 */);\n", "Sekret17",
                   "CREATE TABLE t (a int[] /* password=******** */)"},
        SecretCase{"PgpasswordInALineComment", Script::PostgreSql,
                   "CREATE TABLE t (a int[]\n  -- PGPASSWORD=Sekret18\n);\n", "Sekret18",
                   "CREATE TABLE t (a int[] -- PGPASSWORD=******** )"},
        SecretCase{"UriInAComment", Script::PostgreSql,
                   "CREATE TABLE t (a int[] /* postgresql://u:Sekret19@h/db */);\n", "Sekret19",
                   "CREATE TABLE t (a int[] /* postgresql://u:********@h/db */)"},
        // The credentials a command line's options give, in the message that
        // names the command and in the preview.
        SecretCase{"CurlUserInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -u bob:Sekret20 http://h/f';\n", "Sekret20",
                   "COPY t FROM PROGRAM 'curl -u bob:******** http://h/f'"},
        SecretCase{"CurlLongUserInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl --user u:Sekret21 http://h/f';\n", "Sekret21",
                   "COPY t FROM PROGRAM 'curl --user u:******** http://h/f'"},
        SecretCase{"MysqlPasswordInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'mysql -u root -pSekret22 -e x';\n", "Sekret22",
                   "COPY t FROM PROGRAM 'mysql -u root -p******** -e x'"},
        SecretCase{"SshpassInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'sshpass -p Sekret23 ssh h cat f';\n", "Sekret23",
                   "COPY t FROM PROGRAM 'sshpass -p ******** ssh h cat f'"},
        SecretCase{"AuthorizationHeaderInACopyProgram", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -H \"Authorization: Bearer Sekret24\" http://h/f';\n", "Sekret24",
                   "COPY t FROM PROGRAM 'curl -H \"Authorization: Bearer ********\" http://h/f'"},
        SecretCase{"CurlUserInACopyMetaCommand", Script::PostgreSql,
                   "\\copy t from program 'curl -u bob:Sekret25 http://h/f'\n", "Sekret25",
                   "\\copy t from program 'curl -u bob:******** http://h/f'"},
        // The statement an EXECUTE runs, its quotes doubled within a body.
        SecretCase{"PasswordInAStatementADoBlockExecutes", Script::PostgreSql,
                   "DO $$ BEGIN EXECUTE 'ALTER ROLE u PASSWORD ''Sekret26'''; END $$;\n", "Sekret26",
                   "DO $$ BEGIN EXECUTE 'ALTER ROLE u PASSWORD ********'; END $$"},
        SecretCase{"SetenvAfterAnotherMetaCommand", Script::PostgreSql,
                   "\\c d u h 5432 \\setenv PGPASSWORD Sekret27\n", "Sekret27",
                   "\\c d u h 5432 \\setenv PGPASSWORD '********'"},
        SecretCase{"PwdKeyInAnOdbcConnectionString", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT f('Uid=u;Pwd=Sekret28;');\n", "Sekret28",
                   "CREATE TEMP VIEW v AS SELECT f('Uid=u;Pwd=********')"},
        SecretCase{"JsonPasswordValue", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT '{\"password\": \"Sekret29\"}'::jsonb;\n", "Sekret29",
                   "CREATE TEMP VIEW v AS SELECT '{\"password\": ********}'::jsonb"},
        // MySQL's comments, "#" among them, which PostgreSQL reads as an
        // operator; the lint road reads an ENUM column as one of a type.
        SecretCase{"UriInAMysqlComment", Script::MySql,
                   "CREATE TABLE u (a enum('x','y') /* postgresql://u:Sekret30@h/db */);\n", "Sekret30",
                   "CREATE TABLE u (a enum('x','y') /* postgresql://u:********@h/db */)", false},
        SecretCase{"PasswordKeyInAMysqlHashComment", Script::MySql,
                   "CREATE TABLE t (a int unsigned # password=Sekret31\n);\n", "Sekret31",
                   "CREATE TABLE t (a int unsigned # password=******** )"},
        // The key an encryption function takes, and a value given to a user
        // variable named as a password. PostgreSQL reads the last two
        // statements whole: the lint road previews neither.
        SecretCase{"AesDecryptKeyInAView", Script::MySql,
                   "CREATE VIEW `vv` AS SELECT aes_decrypt(`v`, 'Sekret32') AS `p` FROM `t`;\n", "Sekret32",
                   "CREATE VIEW `vv` AS SELECT aes_decrypt(`v`, '********') AS `p` FROM `t`"},
        SecretCase{"AesEncryptKeyInADroppedDefault", Script::MySql,
                   "CREATE TABLE `w` (`k` blob DEFAULT (aes_encrypt('x', 'Sekret33')));\n", "Sekret33",
                   "CREATE TABLE `w` (`k` blob DEFAULT (aes_encrypt('x', '********')))"},
        SecretCase{"PasswordVariableInAnEvent", Script::MySql,
                   "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @pw = 'Sekret34';\n", "Sekret34",
                   "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @pw = '********'"},
        SecretCase{"QuotedPasswordVariableInAnEvent", Script::MySql,
                   "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @`db_password` := 'Sekret35';\n", "Sekret35",
                   "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @`db_password` := '********'"},
        SecretCase{"DesAndEncodeKeysInAView", Script::MySql,
                   "CREATE VIEW v AS SELECT DES_ENCRYPT(a, 'Sekret36'), ENCODE(b, 'Sekret36') FROM t;\n", "Sekret36",
                   "CREATE VIEW v AS SELECT DES_ENCRYPT(a, '********'), ENCODE(b, '********') FROM t", false},
        SecretCase{"DecodeOfDesDecryptInADroppedDefault", Script::MySql,
                   "CREATE TABLE t (k blob DEFAULT (DECODE(DES_DECRYPT(1,'Sekret37'),'Sekret37')));\n", "Sekret37",
                   "CREATE TABLE t (k blob DEFAULT (DECODE(DES_DECRYPT(1,'********'),'********')))", false}),
    [](const ::testing::TestParamInfo<SecretCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
