// A secret in a statement never reaches a report, in text or JSON, on the
// lint road (from a file or standard input) or either fix road, whatever its
// form; the report shows the statement with the secret masked, and the fixed
// file keeps the secret.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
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
                   "CREATE TABLE t (k blob DEFAULT (DECODE(DES_DECRYPT(1,'********'),'********')))", false},
        // A value is a secret by the name it is given to, in whatever shape
        // a setting, header, option, variable or parameter gives it, and a
        // message quotes no more of a token than a preview shows.
        SecretCase{"SettingOfAQuotedDottedName", Script::PostgreSql,
                   "ALTER DATABASE postgres SET \"app.settings.jwt_secret\" TO 'Sekret40';\n", "Sekret40",
                   "ALTER DATABASE postgres SET \"app.settings.jwt_secret\" TO '********'"},
        SecretCase{"SettingOfADottedName", Script::PostgreSql,
                   "ALTER ROLE authenticator SET pgrst.jwt_secret = 'Sekret41';\n", "Sekret41",
                   "ALTER ROLE authenticator SET pgrst.jwt_secret = '********'"},
        SecretCase{"SettingThatNamesAPassphraseCommand", Script::PostgreSql,
                   "ALTER SYSTEM SET ssl_passphrase_command = 'echo Sekret42';\n", "Sekret42",
                   "ALTER SYSTEM SET ssl_passphrase_command = '********'"},
        SecretCase{"HeaderOfARoutineBodyAMessageQuotes", Script::PostgreSql,
                   "CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN PERFORM http_header('X-Shopify-Access-Token', 'shpat_Sekret43'); END $$ x;\n", "Sekret43",
                   "CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN PERFORM http_header('X-Shopify…"},
        SecretCase{"TokenPastThePreviewOfABodyAMessageQuotes", Script::PostgreSql,
                   "CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN PERFORM 1; PERFORM 2; PERFORM 3; PERFORM 4; PERFORM 5; PERFORM 6; PERFORM f('Sekret44'); END $$ x;\n", "Sekret44",
                   "CREATE PROCEDURE p() LANGUAGE plpgsql AS $$ BEGIN PERFORM 1; PERFORM 2; PERFORM …"},
        SecretCase{"CommandLinePastThePreviewOfACopyMessage", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -s https://example.com/exports/daily/customers.csv | filter --opt Sekret45';\n", "Sekret45",
                   "COPY t FROM PROGRAM 'curl -s https://example.com/exports/daily/customers.csv | f…"},
        SecretCase{"ApiKeyHeader", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -H \"X-Api-Key: Sekret46\" https://h/f';\n", "Sekret46",
                   "COPY t FROM PROGRAM 'curl -H \"X-Api-Key: ********\" https://h/f'"},
        SecretCase{"PrivateTokenHeader", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -H \"PRIVATE-TOKEN: Sekret47\" https://h/f';\n", "Sekret47",
                   "COPY t FROM PROGRAM 'curl -H \"PRIVATE-TOKEN: ********\" https://h/f'"},
        SecretCase{"QueryParameters", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl \"https://h/f?api_key=Sekret48a&access_token=Sekret48b&sig=Sekret48\"';\n", "Sekret48",
                   "COPY t FROM PROGRAM 'curl \"https://h/f?api_key=********&access_token=********&si…"},
        SecretCase{"AwsVariablesBeforeACommand", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'AWS_SECRET_ACCESS_KEY=Sekret49a AWS_SESSION_TOKEN=Sekret49 aws s3 cp s3://b/f -';\n", "Sekret49",
                   "COPY t FROM PROGRAM 'AWS_SECRET_ACCESS_KEY=******** AWS_SESSION_TOKEN=******** a…"},
        SecretCase{"CurlOauth2Bearer", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl --oauth2-bearer Sekret50 https://h/f';\n", "Sekret50",
                   "COPY t FROM PROGRAM 'curl --oauth2-bearer ******** https://h/f'"},
        SecretCase{"GpgPassphrase", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'gpg --batch --passphrase Sekret51 -d f.gpg';\n", "Sekret51",
                   "COPY t FROM PROGRAM 'gpg --batch --passphrase ******** -d f.gpg'"},
        SecretCase{"OpensslPass", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'openssl enc -d -aes256 -pass pass:Sekret52 -in f';\n", "Sekret52",
                   "COPY t FROM PROGRAM 'openssl enc -d -aes256 -pass ******** -in f'"},
        SecretCase{"OpensslK", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'openssl enc -d -aes256 -k Sekret53 -in f';\n", "Sekret53",
                   "COPY t FROM PROGRAM 'openssl enc -d -aes256 -k ******** -in f'"},
        SecretCase{"RedisCliA", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'redis-cli -a Sekret54 get k';\n", "Sekret54",
                   "COPY t FROM PROGRAM 'redis-cli -a ******** get k'"},
        SecretCase{"UnzipP", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'unzip -P Sekret55 -p f.zip';\n", "Sekret55",
                   "COPY t FROM PROGRAM 'unzip -P ******** -p f.zip'"},
        SecretCase{"SevenZipP", Script::PostgreSql,
                   "COPY t FROM PROGRAM '7z x -pSekret56 -so f.7z';\n", "Sekret56",
                   "COPY t FROM PROGRAM '7z x -p******** -so f.7z'"},
        SecretCase{"SqlcmdP", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'sqlcmd -S h -U u -P Sekret57 -Q x';\n", "Sekret57",
                   "COPY t FROM PROGRAM 'sqlcmd -S h -U u -P ******** -Q x'"},
        SecretCase{"MongoexportP", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'mongoexport -u u -p Sekret58 -c c';\n", "Sekret58",
                   "COPY t FROM PROGRAM 'mongoexport -u u -p ******** -c c'"},
        SecretCase{"S3cmdSecretKey", Script::PostgreSql,
                   "COPY t FROM PROGRAM 's3cmd --secret_key=Sekret59 get s3://b/f -';\n", "Sekret59",
                   "COPY t FROM PROGRAM 's3cmd --secret_key=******** get s3://b/f -'"},
        SecretCase{"AzAccountKey", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'az storage blob download --account-key Sekret60 -n f';\n", "Sekret60",
                   "COPY t FROM PROGRAM 'az storage blob download --account-key ******** -n f'"},
        SecretCase{"TokenAsAUrisUser", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'git clone https://Sekret61@github.com/o/r';\n", "Sekret61",
                   "COPY t FROM PROGRAM 'git clone https://********@github.com/o/r'"},
        SecretCase{"ApiKeyHeaderInAShellCommand", Script::PostgreSql,
                   "\\! curl -H \"X-Api-Key: Sekret62\" https://h/f\n", "Sekret62",
                   "\\! curl -H \"X-Api-Key: ********\" https://h/f"},
        SecretCase{"BearerOptionInACopyMetaCommand", Script::PostgreSql,
                   "\\copy t from program 'curl --oauth2-bearer Sekret63 https://h/f'\n", "Sekret63",
                   "\\copy t from program 'curl --oauth2-bearer ******** https://h/f'"},
        SecretCase{"PsqlVariableForAPassword", Script::PostgreSql,
                   "\\set pw 'Sekret64'\n", "Sekret64",
                   "\\set pw '********'"},
        SecretCase{"PsqlVariableForAnApiKey", Script::PostgreSql,
                   "\\set api_key Sekret65\n", "Sekret65",
                   "\\set api_key '********'"},
        SecretCase{"SetenvOfAnAwsSecret", Script::PostgreSql,
                   "\\setenv AWS_SECRET_ACCESS_KEY Sekret66\n", "Sekret66",
                   "\\setenv AWS_SECRET_ACCESS_KEY '********'"},
        SecretCase{"ForeignServerOptions", Script::PostgreSql,
                   "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (aws_secret_access_key 'Sekret67', api_key 'Sekret67');\n", "Sekret67",
                   "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (aws_secret_access_key '********'…"},
        SecretCase{"OracleServerWithoutAScheme", Script::PostgreSql,
                   "CREATE SERVER o FOREIGN DATA WRAPPER f OPTIONS (dbserver '//scott:Sekret68@db');\n", "Sekret68",
                   "CREATE SERVER o FOREIGN DATA WRAPPER f OPTIONS (dbserver '//scott:********@db')"},
        SecretCase{"JsonKeys", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"api_key\": \"Sekret69\", \"token\": \"Sekret69\"}');\n", "Sekret69",
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"api_key\": ********, \"token\": *******…"},
        SecretCase{"JsonClientSecret", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"client_secret\": \"Sekret70\"}');\n", "Sekret70",
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"client_secret\": ********}')"},
        SecretCase{"PasswordAfterAColon", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'password: Sekret71');\n", "Sekret71",
                   "CREATE TABLE k (a int[], c text DEFAULT 'password: ********')"},
        SecretCase{"ApiTokenInALineComment", Script::PostgreSql,
                   "CREATE TABLE l (a int[]\n  -- api token: Sekret72\n);\n", "Sekret72",
                   "CREATE TABLE l (a int[] -- api token: ******** )"},
        SecretCase{"SecretInABlockComment", Script::PostgreSql,
                   "CREATE TABLE m (a int[] /* secret: Sekret73 */);\n", "Sekret73",
                   "CREATE TABLE m (a int[] /* secret: ******** */)"},
        SecretCase{"PrivateKeyBlock", Script::PostgreSql,
                   "CREATE TABLE n (a int[], k text DEFAULT '-----BEGIN PRIVATE KEY-----\nSekret74\n-----END PRIVATE KEY-----');\n", "Sekret74",
                   "CREATE TABLE n (a int[], k text DEFAULT '-----BEGIN PRIVATE KEY-----********----…"},
        SecretCase{"BearerTokenInALiteral", Script::PostgreSql,
                   "CREATE TABLE o (a int[], h text DEFAULT 'Bearer Sekret75');\n", "Sekret75",
                   "CREATE TABLE o (a int[], h text DEFAULT 'Bearer ********')"},
        SecretCase{"CryptOfAPassword", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT crypt('Sekret76', gen_salt('bf'));\n", "Sekret76",
                   "CREATE TEMP VIEW v AS SELECT crypt('********', gen_salt('bf'))"},
        SecretCase{"HmacKey", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT hmac('d', 'Sekret77', 'sha256');\n", "Sekret77",
                   "CREATE TEMP VIEW v AS SELECT hmac('d', '********', 'sha256')"},
        SecretCase{"EncryptIvKey", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT encrypt_iv('d', 'Sekret78', 'iv', 'aes');\n", "Sekret78",
                   "CREATE TEMP VIEW v AS SELECT encrypt_iv('d', '********', 'iv', 'aes')"},
        SecretCase{"PgpPubDecryptPassword", Script::PostgreSql,
                   "CREATE TEMP VIEW v AS SELECT pgp_pub_decrypt(m, dearmor(k), 'Sekret79');\n", "Sekret79",
                   "CREATE TEMP VIEW v AS SELECT pgp_pub_decrypt(m, dearmor(k), '********')"},
        SecretCase{"ApiKeyVariable", Script::MySql,
                   "SET @api_key = 'Sekret80';\n", "Sekret80",
                   "SET @api_key = '********'", true, false},
        SecretCase{"SecretVariable", Script::MySql,
                   "SET @secret = 'Sekret81';\n", "Sekret81",
                   "SET @secret = '********'", true, false},
        SecretCase{"PasswordVariableAssigned", Script::MySql,
                   "SET @db_password := 'Sekret82';\n", "Sekret82",
                   "SET @db_password := '********'", true, false},
        SecretCase{"Ed25519Verifier", Script::MySql,
                   "CREATE USER 'a'@'%' IDENTIFIED VIA ed25519 USING 'Sekret83ZmluZ2VycHJpbnQgb2YgYSBrZXkgaGVyZQ';\n", "Sekret83",
                   "CREATE USER 'a'@'%' IDENTIFIED VIA ed25519 USING '********'"},
        SecretCase{"NativePasswordVerifierAfterAnotherPlugin", Script::MySql,
                   "CREATE USER b IDENTIFIED VIA unix_socket OR mysql_native_password USING '*ABCDEF0123456789ABCDEF0123456789ABCDEF01';\n", "*ABCDE",
                   "CREATE USER b IDENTIFIED VIA unix_socket OR mysql_native_password USING '*******…"},
        // An INSERT's rows are a user's data: a report names the statement,
        // its table and columns, and no value it gives, of any type.
        SecretCase{"RowOfADroppedInsert", Script::MySql,
                   "INSERT INTO users (id,email,password) VALUES (1,'a@x.io','Sekret90');\n", "Sekret90",
                   "INSERT INTO users (id,email,password) VALUES ********", false},
        SecretCase{"EscapedJsonRowOfADroppedInsert", Script::MySql,
                   "INSERT INTO `t` VALUES (1,'{\\\"smtp_password\\\":\\\"Sekret91\\\"}');\n", "Sekret91",
                   "INSERT INTO `t` VALUES ********"},
        SecretCase{"NumberRowsOfADroppedInsert", Script::MySql,
                   "INSERT INTO t VALUES (7741235,NULL,0x1F),(2,7741235.5,b'1');\n", "7741235",
                   "INSERT INTO t VALUES ********", false},
        SecretCase{"RowOfABrokenInsert", Script::PostgreSql,
                   "INSERT INTO t (a, b) VALUES (1, 'Sekret92' 'x');\n", "Sekret92",
                   "INSERT INTO t (a, b) VALUES ********"},
        SecretCase{"QueryRowOfABrokenInsert", Script::PostgreSql,
                   "INSERT INTO t SELECT (7741236;\n", "7741236",
                   "INSERT INTO t SELECT ********"},
        // A literal of a credential's shape, wherever it stands.
        SecretCase{"AwsAccessKeyIdInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'AKIASEKRET1300000000');\n", "SEKRET130",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"AwsSecretAccessKeyInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'Sekret131/K7MDENG/bPxRfiCYEXAMPLEKEYabcd');\n", "Sekret131",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"GithubTokenInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'ghp_Sekret132aaaaaaaaaaaaaaaaaaaaaaaaaaa');\n", "Sekret132",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"SlackTokenInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'xoxb-1234-5678-Sekret133');\n", "Sekret133",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"StripeKeyInADollarQuotedDefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT $$sk_live_Sekret134abcdef$$);\n", "Sekret134",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"GoogleApiKeyInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT E'AIzaSySekret135bbbbbbbbbbbbbbbbbbbbbbbb');\n", "Sekret135",
                   "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"JsonWebTokenInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4In0.Sekret136sig');\n",
                   "Sekret136", "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"BcryptVerifierInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT '$2b$12$Sekret137cccccccccccccccccccccccccccccccccccccccccccc');\n",
                   "Sekret137", "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"Argon2VerifierInADefault", Script::PostgreSql,
                   "CREATE TABLE k (a int[], c text DEFAULT '$argon2id$v=19$m=65536,t=3,p=4$c2FsdHNhbHQ$Sekret138h');\n",
                   "Sekret138", "CREATE TABLE k (a int[], c text DEFAULT '********')"},
        SecretCase{"StripeKeyInAMysqlDefault", Script::MySql,
                   "CREATE TABLE u (a int unsigned, c varchar(64) DEFAULT 'sk_live_Sekret139abcdef');\n", "Sekret139",
                   "CREATE TABLE u (a int unsigned, c varchar(64) DEFAULT '********')", false},
        SecretCase{"BcryptVerifierInAMysqlComment", Script::MySql,
                   "CREATE TABLE u (a int unsigned COMMENT 'hash $2b$10$Sekret140dddddddddddddddddddddddddddddddddddddddddddd');\n",
                   "Sekret140", "CREATE TABLE u (a int unsigned COMMENT 'hash ********')", false},
        // A JSON value whole, whatever its shape.
        SecretCase{"JsonArrayValue", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"api_key\": [\"Sekret141\"]}');\n", "Sekret141",
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"api_key\": ********}')"},
        SecretCase{"JsonObjectValue", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"credentials\": {\"key\": \"Sekret142\"}}');\n",
                   "Sekret142", "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"credentials\": ********}')"},
        SecretCase{"JsonValueOnTheNextLine", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"password\":\n \"Sekret143\"}');\n", "Sekret143",
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"password\": ********}')"},
        SecretCase{"JsonPluralNames", Script::PostgreSql,
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"secrets\": [\"Sekret144\"]}');\n", "Sekret144",
                   "CREATE TABLE j (a int[], c jsonb DEFAULT '{\"secrets\": ********}')"},
        SecretCase{"EscapedJsonKeyInAMysqlDefault", Script::MySql,
                   "CREATE TABLE u (a int unsigned, c json DEFAULT ('{\\\"api_key\\\": [\\\"Sekret145\\\"]}'));\n",
                   "Sekret145", "CREATE TABLE u (a int unsigned, c json DEFAULT ('{\\\"api_key\\\": ********}'))", false},
        // A value the quick check read past in other quotings.
        SecretCase{"DollarQuotedServerOption", Script::PostgreSql,
                   "CREATE SERVER s1 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token $$Sekret146$$);\n", "Sekret146",
                   "CREATE SERVER s1 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
        SecretCase{"EscapeStringServerOption", Script::PostgreSql,
                   "CREATE SERVER s2 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token E'Sekret147');\n", "Sekret147",
                   "CREATE SERVER s2 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
        SecretCase{"UnicodeStringServerOption", Script::PostgreSql,
                   "CREATE SERVER s3 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token U&'Sekret148');\n", "Sekret148",
                   "CREATE SERVER s3 FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
        SecretCase{"PasswordAFormatStringWrites", Script::PostgreSql,
                   "DO $$ BEGIN EXECUTE format('CREATE ROLE app LOGIN PASSWORD %L', 'Sekret149'); END $$;\n",
                   "Sekret149", "DO $$ BEGIN EXECUTE format('CREATE ROLE app LOGIN PASSWORD %L', '********'); END…"},
        // What a message, suggestion or fix detail quotes is masked as the
        // preview masks it.
        SecretCase{"KeyASuggestionQuotes", Script::PostgreSql,
                   "CREATE TABLE t (c bytea);\nCREATE INDEX ix ON t USING gin ((pgp_sym_decrypt(c, 'Sekret150')));\n",
                   "Sekret150", "CREATE INDEX ix ON t USING gin ((pgp_sym_decrypt(c, '********')))"},
        SecretCase{"ConnectCommandGluedToItsUri", Script::PostgreSql,
                   "\\cpostgresql://u:Sekret151@h/db\n", "Sekret151", "\\cpostgresql://u:********@h/db"},
        SecretCase{"QuerySentToAPipe", Script::PostgreSql,
                   "SELECT 1 \\g |mysql -uroot -pSekret152\n", "Sekret152", "SELECT 1 \\g |mysql -uroot -p********"},
        SecretCase{"LdapsearchPassword", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'ldapsearch -x -w Sekret153 -b dc=x';\n", "Sekret153",
                   "COPY t FROM PROGRAM 'ldapsearch -x -w ******** -b dc=x'"},
        SecretCase{"SshpassVariable", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'SSHPASS=Sekret154 sshpass -e ssh h cat f';\n", "Sekret154",
                   "COPY t FROM PROGRAM 'SSHPASS=******** sshpass -e ssh h cat f'"},
        SecretCase{"QueryKeyParameter", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl https://h/f?key=Sekret155';\n", "Sekret155",
                   "COPY t FROM PROGRAM 'curl https://h/f?key=********'"},
        SecretCase{"CookieHeader", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'curl -H \"Cookie: session=Sekret156\" https://h/f';\n", "Sekret156",
                   "COPY t FROM PROGRAM 'curl -H \"Cookie: ********\" https://h/f'"},
        SecretCase{"SqlplusLogon", Script::PostgreSql,
                   "COPY t FROM PROGRAM 'sqlplus scott/Sekret157@db @x.sql';\n", "Sekret157",
                   "COPY t FROM PROGRAM 'sqlplus scott/********@db @x.sql'"},
        SecretCase{"DollarQuotedProgramInAParseError", Script::PostgreSql,
                   "COPY t FROM PROGRAM $$curl -u a:Sekret158 h$$ WITH (;\n", "Sekret158",
                   "COPY t FROM PROGRAM $$curl -u a:******** h$$ WITH ("}),
    [](const ::testing::TestParamInfo<SecretCase>& info) { return info.param.name; });

// The names a secret is given to, in the spellings scripts write them.
constexpr std::string_view kSecretNames[] = {
    "password",    "db_passwd", "MYSQL_PWD",  "pw",          "pass",         "gpg-passphrase",
    "client_secret", "jwtSecret", "accessToken", "X-Api-Key", "aws_access_key", "PRIVATE_KEY",
    "credentials", "auth",      "X-Goog-Signature", "sig",   "app.settings.jwt_secret"};

// The shapes a value is given to a name in, within a literal, a comment or a
// message: "{n}" stands for the name and "{v}" for the value.
constexpr std::string_view kTextShapes[] = {"{n}={v}", "{n} = {v}", "{n}: {v}", "\"{n}\": \"{v}\"",
                                            "https://h/f?x=1&{n}={v}"};
// And within a command line.
constexpr std::string_view kCommandShapes[] = {"tool --{n} {v} f", "tool --{n}={v} f", "env {n}={v} tool f",
                                               "curl -H \"{n}: {v}\" https://h/f"};
// And within SQL itself.
constexpr std::string_view kSqlShapes[] = {"ALTER ROLE r SET \"{n}\" TO '{v}'", "ALTER ROLE r SET \"{n}\" = '{v}'",
                                           "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (\"{n}\" '{v}')",
                                           "CREATE TEMP VIEW v AS SELECT set_config('{n}', '{v}', false)"};

// The places a report shows a piece of text in: a literal and a comment in
// a statement's preview, a token a parse error quotes (and one it quotes
// past the preview's length), a command line a refusal names, a psql
// command's line; on the MySQL road a comment and a column's COMMENT.
constexpr std::string_view kTextPlaces[] = {
    "CREATE TABLE t (a int[], c text DEFAULT '{p}');", "CREATE TABLE t (a int[] /* {p} */);",
    "CREATE TABLE t (a int '{p}');",
    "CREATE TABLE t (a int 'a long literal whose start alone fills the preview and the message {p}');"};
constexpr std::string_view kCommandPlaces[] = {"COPY t FROM PROGRAM '{p}';", "\\! {p}"};
constexpr std::string_view kMySqlTextPlaces[] = {"CREATE TABLE u (a int unsigned /* {p} */);",
                                                 "CREATE TABLE u (a int unsigned COMMENT '{p}');"};

std::string filled(std::string_view shape, std::string_view mark, std::string_view text) {
  std::string result(shape);
  for (std::size_t at = result.find(mark); at != std::string::npos; at = result.find(mark, at + text.size())) {
    result.replace(at, mark.size(), text);
  }
  return result;
}

// A script of one statement a line, and the values no report may show.
struct GeneratedScript {
  std::string text;
  std::vector<std::string> values;

  void add(std::string_view place, std::string_view shape, std::string_view name) {
    std::string value = "Vq" + std::to_string(values.size()) + "Zx9";
    text += filled(place, "{p}", filled(filled(shape, "{n}", name), "{v}", value)) + "\n";
    values.push_back(std::move(value));
  }
};

// The lines of a JSON report's findings that preview their statement.
std::set<std::uint64_t> previewed_lines(const std::string& out) {
  std::set<std::uint64_t> lines;
  const nlohmann::json report = nlohmann::json::parse(out);
  for (const nlohmann::json& file : report["files"]) {
    for (const nlohmann::json& diagnostic : file["diagnostics"]) {
      if (!diagnostic["statement_preview"].get<std::string>().empty()) {
        lines.insert(diagnostic["line"].get<std::uint64_t>());
      }
    }
  }
  return lines;
}

// Every name crossed with every shape, in every place a report shows text,
// through every road and format, from a file and from standard input: no
// report shows a value, and every statement is previewed by some finding, so
// that each piece of text did reach a report.
TEST(MaskedSecretsEverywhere, NoNameInAnyShapeOrPlaceShowsItsValue) {
  GeneratedScript postgres;
  GeneratedScript mysql;
  for (const std::string_view name : kSecretNames) {
    for (const std::string_view shape : kTextShapes) {
      for (const std::string_view place : kTextPlaces) postgres.add(place, shape, name);
      for (const std::string_view place : kMySqlTextPlaces) mysql.add(place, shape, name);
    }
    for (const std::string_view shape : kCommandShapes) {
      for (const std::string_view place : kCommandPlaces) postgres.add(place, shape, name);
    }
    for (const std::string_view shape : kSqlShapes) postgres.add("{p};", shape, name);
    mysql.add("{p}", "SET @`{n}` = '{v}';", name);
  }
  TempDir dir;
  for (const auto& [script, file, fix] :
       {std::tuple{&postgres, "script.sql", std::vector<std::string>{"--fix", "-o", "fixed.sql"}},
        std::tuple{&mysql, "mysql.sql", std::vector<std::string>{"--fix", "--dialect", "mysql", "-o", "fixed.sql"}}}) {
    write_file(dir / file, script->text);
    std::set<std::uint64_t> lines;
    std::vector<std::vector<std::string>> runs = {{file}, {"-"}, fix};
    runs.back().push_back(file);
    for (std::vector<std::string> args : runs) {
      for (const bool json : {false, true}) {
        if (json) args.insert(args.begin(), {"--format", "json"});
        const RunResult result = run_quelvo_lint(
            {.args = args,
             .stdin_data = args.back() == "-" ? std::optional<std::string>(script->text) : std::nullopt,
             .cwd = dir.path()});
        for (const std::string& value : script->values) {
          EXPECT_EQ(result.out.find(value), std::string::npos) << ::testing::PrintToString(args) << " shows " << value;
          EXPECT_EQ(result.err.find(value), std::string::npos) << ::testing::PrintToString(args) << " shows " << value;
        }
        if (json) lines.merge(previewed_lines(result.out));
      }
    }
    for (std::uint64_t line = 1; line <= script->values.size(); ++line) {
      EXPECT_TRUE(lines.contains(line)) << file << ":" << line << " has no finding that previews it";
    }
  }
}

// A URI given by mistake as an input or as -o is named in "Error reading" or
// "Error writing" with its password masked, in text and JSON.
TEST(MaskedSecretsEverywhere, APathGivenAsAUriShowsNoPassword) {
  TempDir dir;
  write_file(dir / "in.sql", "CREATE TABLE t (a int[]);\n");
  const std::string uri = "postgresql://u:Sekret160@h/db";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{uri}, std::vector<std::string>{"--fix", "-o", uri, "in.sql"},
        std::vector<std::string>{"--fix", "--dialect", "mysql", "-o", uri, "in.sql"}}) {
    for (const bool json : {false, true}) {
      std::vector<std::string> run = args;
      if (json) run.insert(run.begin(), {"--format", "json"});
      const RunResult result = run_quelvo_lint({.args = run, .cwd = dir.path()});
      const std::string shown = result.out + result.err;
      EXPECT_EQ(shown.find("Sekret160"), std::string::npos) << ::testing::PrintToString(run) << "\n" << shown;
      EXPECT_NE(shown.find("postgresql://u:********@h/db"), std::string::npos) << ::testing::PrintToString(run);
    }
  }
}

// Names that merely hold such a word (a table api_tokens, a column
// password_hash) are names, not values: previews and messages show them.
TEST(MaskedSecretsEverywhere, NamesThatHoldTheWordsStayReadable) {
  const struct {
    const char* file;
    std::string sql;
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {"names.sql", "CREATE TABLE api_tokens (id int[], password_hash text, token_type text)",
       {"--format", "json", "names.sql"}, "Column `id`"},
      {"names.sql", "CREATE TABLE secrets (token int[], kind text DEFAULT 'Bearer')",
       {"--format", "json", "names.sql"}, "Column `token`"},
      {"names.sql", "ALTER TABLE api_tokens ADD COLUMN password_reset_tokens int[]",
       {"--format", "json", "names.sql"}, "password_reset_tokens"},
      {"names.sql", "CREATE TABLE `passwords` (`password_hash` text, `auth_token_id` int unsigned)",
       {"--format", "json", "--fix", "--dialect", "mysql", "-o", "fixed.sql", "names.sql"}, "auth_token_id"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir / c.file, c.sql + ";\n");
    const RunResult result = run_quelvo_lint({.args = c.args, .cwd = dir.path()});
    const nlohmann::json report = nlohmann::json::parse(result.out);
    bool named = false;
    std::size_t previews = 0;
    for (const nlohmann::json& diagnostic : report["files"][0]["diagnostics"]) {
      EXPECT_EQ(diagnostic["statement_preview"].get<std::string>(), c.sql) << c.sql;
      ++previews;
      named = named || diagnostic["message"].get<std::string>().find(c.named) != std::string::npos ||
              diagnostic["fix_result"].dump().find(c.named) != std::string::npos;
    }
    EXPECT_GT(previews, 0U) << c.sql;
    EXPECT_TRUE(named) << c.sql << "\n" << result.out;
  }
}

}  // namespace
}  // namespace qlint::testing
