// Secrets are masked in the texts that reports show, whether or not the
// statement parses or even tokenizes, and nothing else of the text changes.

#include "text/secret_masking.h"
#include "text/secret_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>


namespace qlint::testing {
namespace {

struct MaskCase {
  std::string_view sql;
  std::string_view masked;
};

TEST(SecretMasking, MasksEachSecretAndKeepsTheRest) {
  const MaskCase cases[] = {
      {"ALTER ROLE r WITH LOGIN PASSWORD 'hunter2'",
       "ALTER ROLE r WITH LOGIN PASSWORD '********'"},
      {"CREATE ROLE app WITH LOGIN PASSWORD 'it''s' VALID UNTIL 'infinity'",
       "CREATE ROLE app WITH LOGIN PASSWORD '********' VALID UNTIL 'infinity'"},
      {"CREATE USER u ENCRYPTED PASSWORD 'md5a3556571e93b0d20722ba62be61e8c2d'",
       "CREATE USER u ENCRYPTED PASSWORD '********'"},
      {"ALTER ROLE admin WITH SUPERUSER LOGIN PASSWORD "
                  "'SCRAM-SHA-256$4096:c2FsdA==$c3RvcmVk:c2VydmVy';",
       "ALTER ROLE admin WITH SUPERUSER LOGIN PASSWORD '********';"},
      {"ALTER USER u PASSWORD E'a\\'b' RENAME TO v",
       "ALTER USER u PASSWORD '********' RENAME TO v"},
      {"ALTER ROLE r PASSWORD $pw$x$pw$", "ALTER ROLE r PASSWORD '********'"},
      {"CREATE USER u SET PASSWORD = 'x'", "CREATE USER u SET PASSWORD = '********'"},
      {"CREATE USER MAPPING FOR u SERVER s OPTIONS (user 'u', password 'pw')",
       "CREATE USER MAPPING FOR u SERVER s OPTIONS (user 'u', password '********')"},
      {"CREATE USER 'bob'@'%' IDENTIFIED BY 'pw'",
       "CREATE USER 'bob'@'%' IDENTIFIED BY '********'"},
      {"CREATE USER 'bob'@'%' IDENTIFIED BY PASSWORD '*ABCDEF'",
       "CREATE USER 'bob'@'%' IDENTIFIED BY PASSWORD '********'"},
      {"CREATE USER b IDENTIFIED WITH mysql_native_password AS '*ABCDEF'",
       "CREATE USER b IDENTIFIED WITH mysql_native_password AS '********'"},
      {"CREATE SECRET s (TYPE s3, KEY_ID 'k', SECRET 'v', REGION eu)",
       "CREATE SECRET s (TYPE s3, KEY_ID '********', SECRET '********', REGION '********')"},
      {"CREATE OR REPLACE TEMPORARY SECRET IF NOT EXISTS s IN store (TYPE x, a b)",
       "CREATE OR REPLACE TEMPORARY SECRET IF NOT EXISTS s IN store (TYPE x, a '********')"},
      // A connection string names where and as whom to connect, and may
      // hold the password: pg_dump writes a subscription's.
      {"CREATE SUBSCRIPTION s CONNECTION 'host=db password=hunter2' PUBLICATION p",
       "CREATE SUBSCRIPTION s CONNECTION '********' PUBLICATION p"},
      {"ALTER SUBSCRIPTION s CONNECTION E'dbname=d password=it\\'s'",
       "ALTER SUBSCRIPTION s CONNECTION '********'"},
      {"CREATE ROLE r CONNECTION LIMIT 5", "CREATE ROLE r CONNECTION LIMIT 5"},
      // psql's \connect reads its first argument as a connection string when
      // it holds "=" or is a URI; the arguments from there to the line's end
      // are masked, whatever quotes they take.
      {"\\c \"host=db password=hunter2\"", "\\c '********'"},
      {"\\connect 'dbname=d password=hunter2' \t\r\nSELECT 1",
       "\\connect '********' \t\r\nSELECT 1"},
      {"\\c host=db password=hunter2", "\\c '********'"},
      {"\\c postgresql://u:hunter2@h/db", "\\c '********'"},
      {"SELECT 1;\n\\connect\tpostgres://u:hunter2@h/db other\nALTER ROLE r PASSWORD 'x'",
       "SELECT 1;\n\\connect\t'********'\nALTER ROLE r PASSWORD '********'"},
      {"\\c mydb myuser localhost 5432", "\\c mydb myuser localhost 5432"},
      {"\\copy t from 'host=x'", "\\copy t from 'host=x'"},
      {"SELECT 'a\\c host=x'", "SELECT 'a\\c host=x'"},
      // A verifier is masked wherever it stands, here in a broken statement.
      {"ALTER ROLE r PASWORD 'SCRAM-SHA-256$4096:abc'",
       "ALTER ROLE r PASWORD '********'"},
      // Multi-line statements keep their layout around the mask.
      {"CREATE ROLE \"Ünïcode\"\n  WITH LOGIN\n  PASSWORD 'päss' -- note\n  CREATEDB",
       "CREATE ROLE \"Ünïcode\"\n  WITH LOGIN\n  PASSWORD '********' -- note\n  CREATEDB"},
      // Texts without secrets stay as they are.
      {"ALTER ROLE r PASSWORD NULL", "ALTER ROLE r PASSWORD NULL"},
      {"ALTER USER u SET PASSWORD POLICY p", "ALTER USER u SET PASSWORD POLICY p"},
      {"SELECT secret, 'password' FROM t WHERE f(a, b)",
       "SELECT secret, 'password' FROM t WHERE f(a, b)"},
      {"COMMENT ON ROLE r IS 'md5 is weak'", "COMMENT ON ROLE r IS 'md5 is weak'"},
      {"", ""},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// MySQL writes a password in either quote, after a character set
// introducer, with backslash escapes, in its replication options and as the
// old password an ALTER USER replaces; each text is read as MySQL and as
// PostgreSQL, and either reading's secret is masked.
TEST(SecretMasking, MasksMySqlAccountAndReplicationPasswords) {
  const MaskCase cases[] = {
      {"CHANGE MASTER TO MASTER_HOST='h', MASTER_PASSWORD='pw', MASTER_PORT=3306",
       "CHANGE MASTER TO MASTER_HOST='h', MASTER_PASSWORD='********', MASTER_PORT=3306"},
      {"change replication source to source_password = \"pw\"",
       "change replication source to source_password = '********'"},
      {"START REPLICA USER='u' PASSWORD='pw'", "START REPLICA USER='u' PASSWORD='********'"},
      {"CREATE USER 'a'@'%' IDENTIFIED BY \"pw\" PASSWORD EXPIRE",
       "CREATE USER 'a'@'%' IDENTIFIED BY '********' PASSWORD EXPIRE"},
      {"CREATE USER a IDENTIFIED BY _utf8mb4'pw'", "CREATE USER a IDENTIFIED BY _utf8mb4'********'"},
      {"CREATE USER a IDENTIFIED BY N'pw'", "CREATE USER a IDENTIFIED BY '********'"},
      {"CREATE USER a IDENTIFIED BY 'ab\\'cd' ACCOUNT LOCK", "CREATE USER a IDENTIFIED BY '********' ACCOUNT LOCK"},
      {"CREATE USER a IDENTIFIED BY 'ab\\\\' COMMENT 'c'", "CREATE USER a IDENTIFIED BY '********' COMMENT 'c'"},
      {"ALTER USER a IDENTIFIED BY 'new' REPLACE 'old' RETAIN CURRENT PASSWORD",
       "ALTER USER a IDENTIFIED BY '********' REPLACE '********' RETAIN CURRENT PASSWORD"},
      {"SET PASSWORD FOR 'd'@'%' = 'pw' REPLACE 'old'", "SET PASSWORD FOR 'd'@'%' = '********' REPLACE '********'"},
      {"SET PASSWORD = PASSWORD('pw')", "SET PASSWORD = PASSWORD('********')"},
      {"SET PASSWORD FOR u TO RANDOM", "SET PASSWORD FOR u TO RANDOM"},
      {"CREATE USER a IDENTIFIED BY 'p' \"w\"", "CREATE USER a IDENTIFIED BY '********' '********'"},
      {"ALTER ROLE r PASSWORD 'p'\n'w' LOGIN", "ALTER ROLE r PASSWORD '********'\n'********' LOGIN"},
      {"SELECT user_password, 'x' FROM t", "SELECT user_password, 'x' FROM t"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// A URI's password, a password key's value and PGPASSWORD are masked inside
// any literal and on any meta-command's line, and only they: the literal
// keeps its quotes, and a doubled quote or an escape inside the secret goes
// with it whole.
TEST(SecretMasking, MasksSecretsWrittenInsideLiteralsAndCommands) {
  const MaskCase cases[] = {
      {"SELECT 'postgresql://u:pw@h/db'", "SELECT 'postgresql://u:********@h/db'"},
      {"SELECT 'postgresql://u:p@s:s%40w@h1:5432,h2/db'", "SELECT 'postgresql://u:********@h1:5432,h2/db'"},
      {"SELECT 'postgresql://u:p/w?x#y@h/db'", "SELECT 'postgresql://u:********@h/db'"},
      {"SELECT 'mysql://u:it''s@h', 'x'", "SELECT 'mysql://u:********@h', 'x'"},
      {"SELECT E'postgresql://u:a\\'b@h'", "SELECT E'postgresql://u:********@h'"},
      {"SELECT 'postgresql://h/db?user=u&password=pw&sslmode=require'",
       "SELECT 'postgresql://h/db?user=u&password=********&sslmode=require'"},
      {"SELECT 'host=h password=pw dbname=d', 'sslpassword = k'",
       "SELECT 'host=h password=******** dbname=d', 'sslpassword = ********'"},
      {"SELECT 'password=''a b'' user=u'", "SELECT 'password=******** user=u'"},
      {"SELECT E'password=it\\'s user=u'", "SELECT E'password=******** user=u'"},
      {"SELECT $q$host=h password=pw$q$", "SELECT $q$host=h password=********$q$"},
      {"COPY t FROM PROGRAM 'PGPASSWORD=pw psql -h h'", "COPY t FROM PROGRAM 'PGPASSWORD=******** psql -h h'"},
      {"COPY t FROM PROGRAM 'PGPASSWORD=\"a b\" psql'", "COPY t FROM PROGRAM 'PGPASSWORD=******** psql'"},
      {"\\! PGPASSWORD='a b' psql postgresql://u:pw@h/db", "\\! PGPASSWORD=******** psql postgresql://u:********@h/db"},
      {"\\copy t from program 'psql password=pw'", "\\copy t from program 'psql password=********'"},
      {"\\setenv PGPASSWORD pw", "\\setenv PGPASSWORD '********'"},
      {"\\setenv PGPASSWORD 'a b' \r", "\\setenv PGPASSWORD '********' \r"},
      {"\\setenv PGHOST h", "\\setenv PGHOST h"},
      {"\\setenv PGPASSWORD", "\\setenv PGPASSWORD"},
      // A backslash starts a meta-command only where a statement could.
      {"SELECT 1; \\c postgresql://u:pw@h", "SELECT 1; \\c '********'"},
      {"UPDATE t SET a = \\N, b = 'x'; SET PASSWORD = 'pw'", "UPDATE t SET a = \\N, b = 'x'; SET PASSWORD = '********'"},
      {"SELECT \\N, PASSWORD('pw')", "SELECT \\N, PASSWORD('********')"},
      // Read as MySQL, a dollar-quoted body is SQL: a secret within it is
      // masked, but never one read across the quote that ends it, nor the
      // rest of a text that PostgreSQL reads whole and MySQL cannot.
      {"CREATE FUNCTION f() RETURNS void AS $$ UPDATE u SET password = 'pw' $$ LANGUAGE sql",
       "CREATE FUNCTION f() RETURNS void AS $$ UPDATE u SET password = '********' $$ LANGUAGE sql"},
      {"SELECT $$ PASSWORD 'a $$ || 'b'", "SELECT $$ PASSWORD 'a $$ || 'b'"},
      {"SELECT $$it's a PASSWORD$$ AS x", "SELECT $$it's a PASSWORD$$ AS x"},
      {"SELECT 'C:\\' AS p, 'PASSWORD' AS q", "SELECT 'C:\\' AS p, 'PASSWORD' AS q"},
      // No password, or none that can be told apart from the rest.
      {"SELECT 'postgresql://u@h/db', 'http://h:8080/a', 'a://'", "SELECT 'postgresql://u@h/db', 'http://h:8080/a', 'a://'"},
      {"SELECT 'password', 'password reset', 'password='", "SELECT 'password', 'password reset', 'password='"},
      {"COMMENT ON COLUMN t.c IS 'a password=x is a key'", "COMMENT ON COLUMN t.c IS 'a password=******** is a key'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// A comment inside a statement, the command line a COPY ... PROGRAM or a
// meta-command runs, and SQL written inside a literal (the statement an
// EXECUTE runs) hold secrets too; each is masked where it stands and the rest
// stays readable.
TEST(SecretMasking, MasksSecretsInCommentsCommandLinesAndSqlWithinLiterals) {
  const MaskCase cases[] = {
      {"CREATE TABLE t (a int[] /* password=hunter2 */)", "CREATE TABLE t (a int[] /* password=******** */)"},
      {"CREATE TABLE t (a int[]\n  -- PGPASSWORD=hunter2\n)", "CREATE TABLE t (a int[]\n  -- PGPASSWORD=********\n)"},
      {"SELECT 1 /* postgresql://u:hunter2@h/db */", "SELECT 1 /* postgresql://u:********@h/db */"},
      {"SELECT 1 # password=hunter2", "SELECT 1 # password=********"},
      // The options of curl, the MySQL clients and sshpass that give a
      // password, and an Authorization header of any program.
      {"COPY t FROM PROGRAM 'curl -u bob:hunter2 http://h/f'", "COPY t FROM PROGRAM 'curl -u bob:******** http://h/f'"},
      {"COPY t FROM PROGRAM 'curl -s --user u:pw http://h'", "COPY t FROM PROGRAM 'curl -s --user u:******** http://h'"},
      {"COPY t FROM PROGRAM 'curl --user=u:pw -ubob:pw2 http://h'",
       "COPY t FROM PROGRAM 'curl --user=u:******** -ubob:******** http://h'"},
      {"COPY t FROM PROGRAM 'lftp -u bob,pw h; smbclient //h/s -U bob%pw2 -c ls'",
       "COPY t FROM PROGRAM 'lftp -u bob,******** h; smbclient //h/s -U bob%******** -c ls'"},
      {"COPY t FROM PROGRAM 'wget --ftp-password PW --password=PW2 ftp://h/f'",
       "COPY t FROM PROGRAM 'wget --ftp-password ******** --password=******** ftp://h/f'"},
      {"COPY t FROM PROGRAM 'mysql -u root -pPW -e ''select 1'''",
       "COPY t FROM PROGRAM 'mysql -u root -p******** -e ''select 1'''"},
      {"COPY t FROM PROGRAM '/usr/bin/mariadb-dump -pPW d | gzip'",
       "COPY t FROM PROGRAM '/usr/bin/mariadb-dump -p******** d | gzip'"},
      {"COPY t FROM PROGRAM 'sshpass -p PW ssh h cat f'", "COPY t FROM PROGRAM 'sshpass -p ******** ssh h cat f'"},
      {"COPY t TO PROGRAM 'sudo -u postgres sh -c ''sshpass -pPW scp /dev/stdin h:f'''",
       "COPY t TO PROGRAM 'sudo -u postgres sh -c ''sshpass -p******** scp /dev/stdin h:f'''"},
      {"COPY t FROM PROGRAM 'curl -H \"Authorization: Bearer TOKEN\" http://h'",
       "COPY t FROM PROGRAM 'curl -H \"Authorization: Bearer ********\" http://h'"},
      {"SELECT 'Authorization: dG9rZW4='", "SELECT 'Authorization: ********'"},
      {"\\copy t from program 'curl -u bob:pw http://h'", "\\copy t from program 'curl -u bob:******** http://h'"},
      {"\\! sshpass -p PW scp f h:", "\\! sshpass -p ******** scp f h:"},
      // psql ends a meta-command's arguments at the next backslash.
      {"\\c d u h 5432 \\setenv PGPASSWORD hunter2", "\\c d u h 5432 \\setenv PGPASSWORD '********'"},
      {"\\setenv PGPASSWORD pw \\c d", "\\setenv PGPASSWORD '********' \\c d"},
      {"DO $$ BEGIN EXECUTE 'ALTER ROLE u PASSWORD ''hunter2'''; END $$",
       "DO $$ BEGIN EXECUTE 'ALTER ROLE u PASSWORD ********'; END $$"},
      {"DO $$ BEGIN EXECUTE format('CREATE USER %I IDENTIFIED BY ''pw''', n); END $$ /* # */",
       "DO $$ BEGIN EXECUTE format('CREATE USER %I IDENTIFIED BY ********', n); END $$ /* # */"},
      {"SELECT dblink_connect('Driver=d;Uid=u;Pwd=pw;')", "SELECT dblink_connect('Driver=d;Uid=u;Pwd=********')"},
      {"SELECT 'PWD = pw'", "SELECT 'PWD = ********'"},
      {"SELECT '{\"user\": \"u\", \"password\": \"pw\"}'::jsonb",
       "SELECT '{\"user\": \"u\", \"password\": ********}'::jsonb"},
      {"SELECT '{\"password\":12345,\"a\":1}'", "SELECT '{\"password\":********,\"a\":1}'"},
      // No credential: a prompt, a port, options outside a command line, a
      // literal that is no SQL.
      {"COPY t FROM PROGRAM 'mysql -u root -p d'", "COPY t FROM PROGRAM 'mysql -u root -p d'"},
      {"COPY t FROM PROGRAM 'psql -p 5432 -U bob d'", "COPY t FROM PROGRAM 'psql -p 5432 -U bob d'"},
      {"SELECT '-u a:b', 'sshpass -p x'", "SELECT '-u a:b', 'sshpass -p x'"},
      {"SELECT 'pwd', 'cd $PWD', '{\"password_hint\": \"x\"}'",
       "SELECT 'pwd', 'cd $PWD', '{\"password_hint\": \"x\"}'"},
      {"SELECT 'it''s a password' -- the password field", "SELECT 'it''s a password' -- the password field"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
  EXPECT_EQ(mask_secrets_in_message("COPY with PROGRAM 'curl -u bob:hunter2 x' is not supported.",
                                    "COPY t FROM PROGRAM 'curl -u bob:hunter2 x'"),
            "COPY with PROGRAM 'curl -u bob:******** x' is not supported.");
}

// The key argument of an encryption function's call, and a call within it,
// and the value given to a user variable named as a password are secrets;
// the data, a key read from a column, PostgreSQL's format names and other
// variables stay readable.
TEST(SecretMasking, MasksEncryptionKeysAndPasswordVariables) {
  const MaskCase cases[] = {
      {"SELECT AES_ENCRYPT('x', 'k1'), aes_decrypt(v, \"k2\")",
       "SELECT AES_ENCRYPT('x', '********'), aes_decrypt(v, '********')"},
      {"SELECT des_encrypt('x', 'k'), DES_DECRYPT(v, 'k'), ENCODE('x', 'k'), decode(v, 'k')",
       "SELECT des_encrypt('x', '********'), DES_DECRYPT(v, '********'), ENCODE('x', '********'), "
       "decode(v, '********')"},
      {"SELECT aes_encrypt('x', sha2(concat('a', 'b'), 512), 'iv')",
       "SELECT aes_encrypt('x', sha2(concat('********', '********'), 512), 'iv')"},
      {"SELECT aes_encrypt(aes_decrypt(v, 'k1'), 'k2')",
       "SELECT aes_encrypt(aes_decrypt(v, '********'), '********')"},
      {"SELECT aes_encrypt(f('a', 'b'), _utf8mb4'k') FROM t", "SELECT aes_encrypt(f('a', 'b'), _utf8mb4'********') FROM t"},
      {"SELECT pgp_sym_encrypt('d', 'k', 'cipher-algo=aes256'), pgp_sym_decrypt_bytea(c, 'k')",
       "SELECT pgp_sym_encrypt('d', '********', 'cipher-algo=aes256'), pgp_sym_decrypt_bytea(c, '********')"},
      {"SELECT encrypt('d', 'k', 'aes'), decrypt(c, E'k\\'', 'aes')",
       "SELECT encrypt('d', '********', 'aes'), decrypt(c, '********', 'aes')"},
      {"CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @pw = 'x'",
       "CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO SET @pw = '********'"},
      {"SET @password := 'x', @other = 'y'", "SET @password := '********', @other = 'y'"},
      {"SET @`db_pwd` = 'x'; SET @'Root_Password' = \"y\"",
       "SET @`db_pwd` = '********'; SET @'Root_Password' = '********'"},
      // No key, or none written here.
      {"SELECT encode(b, 'base64'), decode('00', 'HEX'), encode(b, 'escape')",
       "SELECT encode(b, 'base64'), decode('00', 'HEX'), encode(b, 'escape')"},
      {"SELECT aes_encrypt('x', k), encrypt, 'a', f('b', 'c')", "SELECT aes_encrypt('x', k), encrypt, 'a', f('b', 'c')"},
      {"SELECT aes_encrypt('x'); SELECT f('a', 'b')", "SELECT aes_encrypt('x'); SELECT f('a', 'b')"},
      {"SET @pwd_hint = 'x', @user = 'y'; SELECT @pw, 'z'", "SET @pwd_hint = 'x', @user = 'y'; SELECT @pw, 'z'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
  EXPECT_EQ(mask_secrets_in_message("Expected: ), found: 'hunter2'", "SELECT aes_encrypt('x', 'hunter2' 'y'"),
            "Expected: ), found: '********'");
}

// The tokenizer stops at the first text it cannot read; what follows is
// masked from the point where a secret was due, or from the first word that
// introduces one.
TEST(SecretMasking, MasksTheTextTheTokenizerCouldNotRead) {
  const MaskCase cases[] = {
      {"ALTER ROLE r PASSWORD 'hunter2", "ALTER ROLE r PASSWORD '********'"},
      {"ALTER ROLE r PASSWORD\n  'hunter2\nLOGIN", "ALTER ROLE r PASSWORD\n  '********'"},
      {"CREATE ROLE \"r PASSWORD 'hunter2'", "CREATE ROLE \"r PASSWORD '********'"},
      {"ALTER ROLE r LOGIN 'unterminated", "ALTER ROLE r LOGIN 'unterminated"},
      {"ALTER ROLE r PASSWORD 'a' VALID UNTIL 'b", "ALTER ROLE r PASSWORD '********' VALID UNTIL 'b"},
      {"CREATE SUBSCRIPTION s CONNECTION 'host=db password=hunter2",
       "CREATE SUBSCRIPTION s CONNECTION '********'"},
      {"\\c 'host=db password=hunter2\nSELECT 1", "\\c '********'\nSELECT 1"},
      // A literal cut short: the URI's password runs to where reading stopped.
      {"SELECT 'postgresql://u:hunter2", "SELECT 'postgresql://u:********"},
      {"SELECT 'host=h password=hunt", "SELECT 'host=h password=********"},
      {"SELECT 'postgresql://u:pw@h/db', 'x", "SELECT 'postgresql://u:********@h/db', 'x"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

TEST(SecretMasking, MasksTheSecretsThatAMessageQuotes) {
  const std::string_view sql = "ALTER ROLE r WITH LOGIN PASSWORD 'hunter2' ENCRYPTED";
  EXPECT_EQ(mask_secrets_in_message(
                "Expected: end of statement, found: 'hunter2' at Line: 1, Column: 34", sql),
            "Expected: end of statement, found: '********' at Line: 1, Column: 34");
  EXPECT_EQ(mask_secrets_in_message("Expected: option, found: ENCRYPTED", sql),
            "Expected: option, found: ENCRYPTED");
  const std::string_view broken = "CREATE ROLE r PASSWORD 'hunter2";
  EXPECT_EQ(mask_secrets_in_message("Unterminated string literal near 'hunter2", broken),
            "Unterminated string literal near '********'");
  // A message may quote a literal in its own way: the secret inside it is
  // found again by its form.
  EXPECT_EQ(mask_secrets_in_message("COPY with PROGRAM 'PGPASSWORD=hunter2 psql' is not supported.",
                                    "COPY t FROM PROGRAM E'PGPASSWORD=hunter2 psql'"),
            "COPY with PROGRAM 'PGPASSWORD=******** psql' is not supported.");
  EXPECT_EQ(mask_secrets_in_message("Expected: ), found: \"hunter2\"", "CREATE USER u IDENTIFIED BY \"hunter2\" x"),
            "Expected: ), found: '********'");
  const std::string_view subscription = "CREATE SUBSCRIPTION s CONNECTION 'password=hunter2' PUBLISH p";
  EXPECT_EQ(mask_secrets_in_message("Expected: PUBLICATION, found: PUBLISH after 'password=hunter2'", subscription),
            "Expected: PUBLICATION, found: PUBLISH after '********'");
}

// A name says its value is a secret by how it ends, in any spelling; one
// that only begins with such a word names something else.
TEST(SecretNames, TellByHowANameEnds) {
  for (const std::string_view name :
       {"password", "DB_PASSWORD", "passwd", "MYSQL_PWD", "pw", "pass", "gpg-passphrase", "jwtSecret",
        "app.settings.jwt_secret", "pgrst.jwt_secret", "ACCESS_TOKEN", "X-Api-Key", "apiKey", "aws_access_key",
        "PRIVATE-KEY", "account-key", "secret_key", "credentials", "auth", "Proxy-Authorization", "X-Goog-Signature",
        "sig", "oauth2-bearer", "ssl_passphrase_command", "@db_password", "--oauth2-bearer"}) {
    EXPECT_TRUE(names_secret(name)) << name;
  }
  for (const std::string_view name : {"password_hash", "api_tokens", "token_type", "secret_id", "passive", "bypass",
                                      "oauth", "design", "key", "KEY_ID", "primary_key", "author", "command", ""}) {
    EXPECT_FALSE(names_secret(name)) << name;
  }
}

// The value given to a name that says it is a secret is masked in every
// shape a setting, an option, a variable, a header, a query parameter or a
// command line gives it; so are a key block, a bearer token, a URI's user, a
// verifier and a key function's key. Names, and values given to no such
// name, stay readable.
TEST(SecretMasking, MasksValuesByTheNamesTheyAreGivenTo) {
  const MaskCase cases[] = {
      // Settings, as PostgREST and Supabase set them up.
      {"ALTER DATABASE postgres SET \"app.settings.jwt_secret\" TO 'k1'",
       "ALTER DATABASE postgres SET \"app.settings.jwt_secret\" TO '********'"},
      {"ALTER ROLE authenticator SET pgrst.jwt_secret = 'k1'", "ALTER ROLE authenticator SET pgrst.jwt_secret = '********'"},
      {"ALTER SYSTEM SET ssl_passphrase_command = 'echo k1'", "ALTER SYSTEM SET ssl_passphrase_command = '********'"},
      {"SELECT set_config('app.jwt_secret', 'k1', false)", "SELECT set_config('app.jwt_secret', '********', false)"},
      {"PERFORM http_header('X-Shopify-Access-Token', 'shpat_1')", "PERFORM http_header('X-Shopify-Access-Token', '********')"},
      // Foreign servers' options, and a user information without a scheme.
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (aws_secret_access_key 'k1', api_key 'k2', region 'eu')",
       "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (aws_secret_access_key '********', api_key '********', region 'eu')"},
      {"CREATE SERVER o FOREIGN DATA WRAPPER oracle_fdw OPTIONS (dbserver '//scott:tiger@db')",
       "CREATE SERVER o FOREIGN DATA WRAPPER oracle_fdw OPTIONS (dbserver '//scott:********@db')"},
      // User variables and psql's.
      {"SET @api_key = 'k1', @secret = 'k2', @db_password := 'k3', @user = 'u'",
       "SET @api_key = '********', @secret = '********', @db_password := '********', @user = 'u'"},
      {"\\set pw 'k1'\nALTER ROLE r PASSWORD :'pw'", "\\set pw '********'\nALTER ROLE r PASSWORD :'pw'"},
      {"\\set api_key k1", "\\set api_key '********'"},
      {"\\setenv AWS_SECRET_ACCESS_KEY k1", "\\setenv AWS_SECRET_ACCESS_KEY '********'"},
      {"\\set ECHO all", "\\set ECHO all"},
      // Inside literals and comments.
      {"SELECT '{\"api_key\": \"k1\", \"token\": \"k2\", \"client_secret\": \"k3\", \"user\": \"u\"}'",
       "SELECT '{\"api_key\": ********, \"token\": ********, \"client_secret\": ********, \"user\": \"u\"}'"},
      {"SELECT 'password: k1', 'a => 1, \"auth\" => \"k2\"'", "SELECT 'password: ********', 'a => 1, \"auth\" => ********'"},
      {"SELECT 1 -- api token: k1\n/* secret: k2 */", "SELECT 1 -- api token: ********\n/* secret: ******** */"},
      {"SELECT 'Bearer abc.def', 'X-Api-Key: k1'", "SELECT 'Bearer ********', 'X-Api-Key: ********'"},
      {"SELECT '-----BEGIN RSA PRIVATE KEY-----\nMIIE\nk1\n-----END RSA PRIVATE KEY-----'",
       "SELECT '-----BEGIN RSA PRIVATE KEY-----********-----END RSA PRIVATE KEY-----'"},
      {"SELECT '-----BEGIN OPENSSH PRIVATE KEY-----\nb3Bl", "SELECT '-----BEGIN OPENSSH PRIVATE KEY-----********"},
      {"SELECT '-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----'",
       "SELECT '-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----'"},
      // Command lines: headers, query parameters, variables before a
      // command, options named as secrets and each program's password flags.
      {"COPY t FROM PROGRAM 'curl -H \"PRIVATE-TOKEN: k1\" \"https://h/f?api_key=k2&access_token=k3&sig=k4&x=1\"'",
       "COPY t FROM PROGRAM 'curl -H \"PRIVATE-TOKEN: ********\" "
       "\"https://h/f?api_key=********&access_token=********&sig=********&x=1\"'"},
      {"COPY t FROM PROGRAM 'AWS_SECRET_ACCESS_KEY=k1 AWS_SESSION_TOKEN=k2 AWS_REGION=eu aws s3 cp s3://b/f -'",
       "COPY t FROM PROGRAM 'AWS_SECRET_ACCESS_KEY=******** AWS_SESSION_TOKEN=******** AWS_REGION=eu aws s3 cp s3://b/f -'"},
      {"COPY t FROM PROGRAM 'curl --oauth2-bearer k1 https://h; gpg --passphrase k2 -d f; pg_dump --no-password -h h'",
       "COPY t FROM PROGRAM 'curl --oauth2-bearer ******** https://h; gpg --passphrase ******** -d f; "
       "pg_dump --no-password -h h'"},
      {"COPY t FROM PROGRAM 'openssl enc -d -pass pass:k1 -in f | openssl enc -d -k k2'",
       "COPY t FROM PROGRAM 'openssl enc -d -pass ******** -in f | openssl enc -d -k ********'"},
      {"COPY t FROM PROGRAM 'redis-cli -a k1 get k; unzip -P k2 f.zip; 7z x -pk3 f.7z'",
       "COPY t FROM PROGRAM 'redis-cli -a ******** get k; unzip -P ******** f.zip; 7z x -p******** f.7z'"},
      {"COPY t FROM PROGRAM 'sqlcmd -U u -P k1 -Q x; mongoexport -u u -p k2; s3cmd --secret_key=k3 get f'",
       "COPY t FROM PROGRAM 'sqlcmd -U u -P ******** -Q x; mongoexport -u u -p ********; s3cmd --secret_key=******** get f'"},
      {"\\! az storage blob download --account-key k1 -n f && git clone https://ghp_k2@github.com/o/r",
       "\\! az storage blob download --account-key ******** -n f && git clone https://********@github.com/o/r"},
      // Verifiers as SHOW CREATE USER prints them, and pgcrypto's keys and
      // passwords.
      {"CREATE USER a IDENTIFIED VIA ed25519 USING 'ZmluZ2VycHJpbnQ'",
       "CREATE USER a IDENTIFIED VIA ed25519 USING '********'"},
      {"CREATE USER b IDENTIFIED VIA unix_socket OR mysql_native_password USING '*0123456789ABCDEF0123456789ABCDEF01234567'",
       "CREATE USER b IDENTIFIED VIA unix_socket OR mysql_native_password USING '********'"},
      {"CREATE USER c IDENTIFIED VIA ed25519 USING PASSWORD('k1')", "CREATE USER c IDENTIFIED VIA ed25519 USING PASSWORD('********')"},
      {"UPDATE mysql.user SET x = '*0123456789ABCDEF0123456789ABCDEF01234567'", "UPDATE mysql.user SET x = '********'"},
      {"SELECT crypt('k1', gen_salt('bf')), hmac(d, 'k2', 'sha256'), encrypt_iv(d, 'k3', 'iv', 'aes')",
       "SELECT crypt('********', gen_salt('bf')), hmac(d, '********', 'sha256'), encrypt_iv(d, '********', 'iv', 'aes')"},
      {"SELECT pgp_pub_decrypt(m, dearmor(k), 'k1'), pgp_pub_encrypt('d', k)",
       "SELECT pgp_pub_decrypt(m, dearmor(k), '********'), pgp_pub_encrypt('d', k)"},
      // Names that only hold such words, and values given to no secret's
      // name, stay readable.
      {"CREATE TABLE api_tokens (password_hash text, token_type text DEFAULT 'bearer', secret_id int)",
       "CREATE TABLE api_tokens (password_hash text, token_type text DEFAULT 'bearer', secret_id int)"},
      {"UPDATE users SET password_hash = 'h' WHERE token_type = 'bearer'",
       "UPDATE users SET password_hash = 'h' WHERE token_type = 'bearer'"},
      {"CREATE TABLE t (kind enum('password','token','other'))", "CREATE TABLE t (kind enum('password','token','other'))"},
      {"SELECT 'postgresql://u@h/db', 'ssh://git@h/r', 'a//b'", "SELECT 'postgresql://u@h/db', 'ssh://git@h/r', 'a//b'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_TRUE(may_hold_secrets(c.sql) || c.sql == c.masked) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// A message is the tool's own text: only what it quotes of the statement is
// masked, a token it quotes whole is cut as a preview is, and a fragment too
// short to be a secret masks nothing.
TEST(SecretMasking, MasksOnlyWhatAMessageQuotes) {
  // Read as PostgreSQL, the MySQL escape leaves text it cannot read, with
  // "connections" in it.
  const std::string_view tips = "INSERT INTO `tips` VALUES ('Close idle DB\\'connections','Don\\'t wait')";
  EXPECT_EQ(mask_secrets_in_message("Failed to parse SQL: sql parser error: Expected: identifier, found: `", tips),
            "Failed to parse SQL: sql parser error: Expected: identifier, found: `");
  EXPECT_EQ(mask_secrets_in_message("Failed to parse SQL: sql parser error: found: s", "ALTER ROLE r PASSWORD 's'"),
            "Failed to parse SQL: sql parser error: found: s");
  EXPECT_EQ(mask_secrets_in_message("Expected: x, found: 'pw1' or pw1s", "ALTER ROLE r PASSWORD 'pw1' LOGIN"),
            "Expected: x, found: '********' or pw1s");
  // A long token is cut where a preview cuts, its secrets masked first.
  const std::string body = "$$ BEGIN PERFORM http_header('X-Api-Key', 'k1'); " + std::string(60, 'x') + " 'k2' $$";
  const std::string sql = "CREATE PROCEDURE p() AS " + body + " x";
  const std::string cut = mask_secrets_in_message("Expected: an SQL statement, found: " + body + " at Line: 1", sql);
  EXPECT_EQ(cut, "Expected: an SQL statement, found: $$ BEGIN PERFORM http_header('X-Api-Key', '********'); " +
                     std::string(25, 'x') + "\u2026 at Line: 1");
  EXPECT_EQ(mask_quotation("PROGRAM 'curl -u a:k1 " + std::string(100, 'x') + "'"),
            "PROGRAM 'curl -u a:******** " + std::string(52, 'x') + "\u2026");
}

// The pre-check lets a caller skip the masking: it must answer yes for every
// text that masking changes, however the secret is spelled, and no for the
// texts of an ordinary dump.
TEST(SecretMasking, PreCheckMissesNoSecret) {
  const MaskCase secrets[] = {
      {"alter role r password 'x'", "alter role r password '********'"},
      {"ALTER ROLE r PaSsWoRd 'x'", "ALTER ROLE r PaSsWoRd '********'"},
      {"ALTER ROLE r PASWORD 'md5a3556571e93b0d20722ba62be61e8c2d'", "ALTER ROLE r PASWORD '********'"},
      {"ALTER ROLE r PASWORD 'SCRAM-SHA-256$4096:abc'", "ALTER ROLE r PASWORD '********'"},
      {"CREATE SECRET s (TYPE s3, KEY_ID 'k')", "CREATE SECRET s (TYPE s3, KEY_ID '********')"},
      {"CREATE USER b IdEnTiFiEd BY 'pw'", "CREATE USER b IdEnTiFiEd BY '********'"},
      {"CREATE ROLE \"r PASSWORD 'hunter2'", "CREATE ROLE \"r PASSWORD '********'"},
      {"create subscription s connection 'x'", "create subscription s connection '********'"},
      {"\\c host=db", "\\c '********'"},
      {"SELECT 'mysql://u:pw@h'", "SELECT 'mysql://u:********@h'"},
      {"\\setenv PgPassword x", "\\setenv PgPassword '********'"},
      {"copy t from program 'curl -u a:b'", "copy t from program 'curl -u a:********'"},
      {"\\! sshpass -p x", "\\! sshpass -p ********"},
      {"SELECT 'Uid=u;PwD=x'", "SELECT 'Uid=u;PwD=********'"},
      {"SELECT 'AUTHORIZATION: Basic x'", "SELECT 'AUTHORIZATION: Basic ********'"},
      {"SELECT Aes_Decrypt(v, 'k')", "SELECT Aes_Decrypt(v, '********')"},
      {"SELECT DECODE(v,'k')", "SELECT DECODE(v,'********')"},
      {"SET @Db_Pw = 'x'", "SET @Db_Pw = '********'"},
      {"SET @`my_PASSWORD`='x'", "SET @`my_PASSWORD`='********'"},
      {"SET @`db_pw`:='x'", "SET @`db_pw`:='********'"},
      {"SET \"App.JWT_Secret\" TO 'x'", "SET \"App.JWT_Secret\" TO '********'"},
      {"SELECT f('Api-Key' , 'x')", "SELECT f('Api-Key' , '********')"},
      {"SELECT 'api key: x'", "SELECT 'api key: ********'"},
      {"SELECT 'Bearer x'", "SELECT 'Bearer ********'"},
      {"\\setenv GITHUB_TOKEN x", "\\setenv GITHUB_TOKEN '********'"},
      {"SELECT '//u:x@h'", "SELECT '//u:********@h'"},
      {"SELECT '-----BEGIN PRIVATE KEY-----x'", "SELECT '-----BEGIN PRIVATE KEY-----********'"},
      {"SELECT 'https://x@h'", "SELECT 'https://********@h'"},
      {"CREATE USER a IDENTIFIED VIA b USING 'x'", "CREATE USER a IDENTIFIED VIA b USING '********'"},
      {"SELECT '*0123456789ABCDEF0123456789ABCDEF01234567'", "SELECT '********'"},
      {"SELECT HMAC(d, 'x', 'md5')", "SELECT HMAC(d, '********', 'md5')"},
  };
  for (const MaskCase& c : secrets) {
    EXPECT_TRUE(may_hold_secrets(c.sql)) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
  for (std::string_view plain : {"", "SELECT 1", "CREATE TABLE public.t (id integer NOT NULL, name text)",
                                 "ALTER ROLE r PASWORD 'MD5a3556571e93b0d20722ba62be61e8c2d'",
                                 "ALTER ROLE r PASWORD 'scram-sha-256$4096:abc'", "COMMENT ON ROLE r IS 'pass word'",
                                 "SELECT encoded, decrypted_at, @user FROM t",
                                 "ALTER TABLE api_tokens ADD COLUMN token_type text, ADD COLUMN author int",
                                 "ALTER TABLE t ADD PRIMARY KEY (id), ADD CONSTRAINT k UNIQUE (a)"}) {
    EXPECT_FALSE(may_hold_secrets(plain)) << plain;
    EXPECT_EQ(mask_secrets(plain), plain);
  }
}

// Long lines and bytes of any value still arrive: the masking reads each
// byte a bounded number of times, and masks what it masks in them.
TEST(SecretMasking, MasksLongAndBinaryLookingText) {
  std::string uris = "SELECT '";
  std::string masked_uris = uris;
  for (int i = 0; i < 50000; ++i) {
    uris += "x://u:pw@h password=pw ";
    masked_uris += "x://u:********@h password=******** ";
  }
  // Compared whole, not printed: a failure would print megabytes.
  EXPECT_TRUE(mask_secrets(uris + "'") == masked_uris + "'");
  EXPECT_TRUE(mask_secrets(uris) == masked_uris);
  const std::string words(200000, 'p');
  EXPECT_TRUE(mask_secrets("SELECT '" + words + "password'") == "SELECT '" + words + "password'");
  std::string bytes;
  for (int c = 1; c < 256; ++c) {
    if (c != '\'' && c != '\\') bytes += static_cast<char>(c);
  }
  EXPECT_EQ(mask_secrets("ALTER ROLE r PASSWORD '" + bytes + "'"), "ALTER ROLE r PASSWORD '********'");
  for (const std::string& text : {"\\! " + bytes + " postgresql://u:pw@h", "SELECT '" + bytes + "://u:pw@h '",
                                  bytes + "password=pw"}) {
    EXPECT_EQ(mask_secrets(text).find("pw@"), std::string::npos) << text;
    EXPECT_EQ(mask_secrets(text).find("=pw"), std::string::npos) << text;
  }
}

// A literal of a credential's shape is masked wherever it stands, and a word
// of one inside any text; a word that merely begins like one is kept.
TEST(SecretMasking, MasksEveryCredentialShape) {
  const MaskCase cases[] = {
      {"SELECT 'AKIAIOSFODNN7EXAMPLE' AS k", "SELECT '********' AS k"},
      {"SELECT 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY'", "SELECT '********'"},
      {"SELECT 'ghp_Zq7aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'", "SELECT '********'"},
      {"SELECT 'xoxb-1234-5678-Zq7slackWv5'", "SELECT '********'"},
      {"SELECT 'sk_live_Zq7stripeWv5abcdef'", "SELECT '********'"},
      {"SELECT 'AIzaSyZq7googleWv5abcdefghijklmnopqrst'", "SELECT '********'"},
      {"SELECT 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4In0.Zq7jwtWv5abc'", "SELECT '********'"},
      {"SELECT '$2b$12$Zq7bcryptWv5abcdefghijklmnopqrstuvwxyzABCDEFGHIJK'", "SELECT '********'"},
      {"SELECT '$argon2id$v=19$m=65536,t=3,p=4$c2FsdHNhbHQ$Zq7argonWv5'", "SELECT '********'"},
      // In any quoting, and after a word of its own.
      {"SELECT E'sk_live_Zq7stripeWv5abcdef', $$AKIAIOSFODNN7EXAMPLE$$", "SELECT '********', '********'"},
      {"CREATE USER u IDENTIFIED WITH 'AKIAIOSFODNN7EXAMPLE'", "CREATE USER u IDENTIFIED WITH '********'"},
      {"SELECT 'token ghp_Zq7aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ok'", "SELECT 'token ******** ok'"},
      {"CREATE TABLE t (a int /* key AKIAIOSFODNN7EXAMPLE */)", "CREATE TABLE t (a int /* key ******** */)"},
      // A word that only begins so, or a hash of one case, is no credential.
      {"SELECT 'AKIA', 'sk_live_', 'ghp_short', 'eyJhbGciOi', '$2b$'", "SELECT 'AKIA', 'sk_live_', 'ghp_short', 'eyJhbGciOi', '$2b$'"},
      {"SELECT 'da39a3ee5e6b4b0d3255bfef95601890afd80709'", "SELECT 'da39a3ee5e6b4b0d3255bfef95601890afd80709'"},
      {"SELECT 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEYx'", "SELECT 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEYx'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_TRUE(may_hold_secrets(c.sql) || c.sql == c.masked) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// An INSERT shows its head, table and columns, never its rows, in either
// dialect's spelling; a statement that is no INSERT keeps its values.
TEST(SecretMasking, MasksTheRowsOfAnInsert) {
  const MaskCase cases[] = {
      {"INSERT INTO users (id,email,password) VALUES (1,'a@x.io','Zq7plainWv5')",
       "INSERT INTO users (id,email,password) VALUES ********"},
      {"insert into public.\"Users\" values (1, 2.5, NULL)", "insert into public.\"Users\" values ********"},
      {"INSERT INTO `users` VALUES (1,'{\\\"smtp_password\\\":\\\"x\\\"}'),(2,'y')", "INSERT INTO `users` VALUES ********"},
      {"INSERT IGNORE INTO t (a) VALUE (1) ON DUPLICATE KEY UPDATE a = 2", "INSERT IGNORE INTO t (a) VALUE ********"},
      {"REPLACE LOW_PRIORITY INTO t SET a = 1, b = 'x'", "REPLACE LOW_PRIORITY INTO t SET ********"},
      {"INSERT INTO t AS x (a) OVERRIDING SYSTEM VALUE VALUES (7)", "INSERT INTO t AS x (a) OVERRIDING SYSTEM VALUE VALUES ********"},
      {"INSERT INTO t SELECT 1, 'x'", "INSERT INTO t SELECT ********"},
      {"INSERT INTO t (SELECT 'x')", "INSERT INTO t ********"},
      {"/* load */ INSERT INTO t -- rows\n VALUES (X'0a', 0x1f, b'1', DATE '2020-01-01')",
       "/* load */ INSERT INTO t -- rows\n VALUES ********"},
      // A statement cut before its rows, or with none, shows whole.
      {"INSERT INTO t (a, b)", "INSERT INTO t (a, b)"},
      {"INSERT INTO t DEFAULT VALUES", "INSERT INTO t DEFAULT VALUES"},
      {"INSERT INTO t (a, b", "INSERT INTO t ********"},
      {"SELECT 'x' FROM t WHERE a IN (1, 2)", "SELECT 'x' FROM t WHERE a IN (1, 2)"},
      // The statement an EXECUTE runs is an INSERT of its own.
      {"DO $$ BEGIN EXECUTE 'INSERT INTO t VALUES (42)'; END $$", "DO $$ BEGIN EXECUTE 'INSERT INTO t VALUES ********'; END $$"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// The whole value given to a secret's name in JSON is masked, whatever its
// shape; the names that follow it stay readable.
TEST(SecretMasking, MasksAJsonValueWhole) {
  const MaskCase cases[] = {
      {"SELECT '{\"api_key\": [\"k1\", \"k2\"], \"id\": 1}'", "SELECT '{\"api_key\": ********, \"id\": 1}'"},
      {"SELECT '{\"credentials\": {\"key\": \"k1\", \"n\": [1]}, \"id\": 1}'",
       "SELECT '{\"credentials\": ********, \"id\": 1}'"},
      {"SELECT '{\"password\":\n  \"k1\"}'", "SELECT '{\"password\":\n  ********}'"},
      {"SELECT '{\"secrets\": \"k1\", \"passwords\": [\"k2\"]}'", "SELECT '{\"secrets\": ********, \"passwords\": ********}'"},
      {"SELECT '{\"token\": 12345, \"id\": 2}'", "SELECT '{\"token\": ********, \"id\": 2}'"},
      // mysqldump escapes the quotes of a JSON text.
      {"SELECT '{\\\"smtp_password\\\":\\\"k1\\\",\\\"port\\\":25}'", "SELECT '{\\\"smtp_password\\\":********,\\\"port\\\":25}'"},
      {"SELECT '{\\\"api_key\\\": [\\\"k1\\\"]}'", "SELECT '{\\\"api_key\\\": ********}'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_TRUE(may_hold_secrets(c.sql)) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// The quick check reads every quoting the masking reads: a value quoted any
// way after a secret's name is masked without another secret beside it.
TEST(SecretMasking, ReadsEveryQuotingOfASecretsValue) {
  const MaskCase cases[] = {
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token $$k1$$)",
       "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (api_token $t$k1$t$)",
       "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (api_token '********')"},
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token E'k1')",
       "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
      {"CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token U&'k1')",
       "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host 'h', api_token '********')"},
      {"SET @api_token = _utf8mb4'k1'", "SET @api_token = _utf8mb4'********'"},
      // A format string that writes a password makes its arguments secret.
      {"DO $$ BEGIN EXECUTE format('CREATE ROLE app LOGIN PASSWORD %L', 'k1'); END $$",
       "DO $$ BEGIN EXECUTE format('CREATE ROLE app LOGIN PASSWORD %L', '********'); END $$"},
      {"SELECT format('ALTER USER %I PASSWORD %L', 'bob', 'k1')", "SELECT format('ALTER USER %I PASSWORD %L', '********', '********')"},
      {"SELECT format('%s and %s', 'a', 'b')", "SELECT format('%s and %s', 'a', 'b')"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_TRUE(may_hold_secrets(c.sql) || c.sql == c.masked) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// Command lines and headers that give credentials in their own ways.
TEST(SecretMasking, MasksTheCredentialsOfMoreCommandLines) {
  const MaskCase cases[] = {
      {"COPY t FROM PROGRAM 'ldapsearch -x -w k1 -b dc=x'", "COPY t FROM PROGRAM 'ldapsearch -x -w ******** -b dc=x'"},
      {"COPY t FROM PROGRAM 'SSHPASS=k1 sshpass -e ssh h'", "COPY t FROM PROGRAM 'SSHPASS=******** sshpass -e ssh h'"},
      {"COPY t FROM PROGRAM 'curl https://h/f?key=k1&x=2'", "COPY t FROM PROGRAM 'curl https://h/f?key=********&x=2'"},
      {"COPY t FROM PROGRAM 'curl -H \"Cookie: session=k1; id=k2\" h'",
       "COPY t FROM PROGRAM 'curl -H \"Cookie: ********\" h'"},
      {"COPY t FROM PROGRAM 'sqlplus scott/k1@db @x.sql'", "COPY t FROM PROGRAM 'sqlplus scott/********@db @x.sql'"},
      {"SELECT 1 \\g |mysql -uroot -pk1", "SELECT 1 \\g |mysql -uroot -p********"},
      {"SELECT 1 \\o |sshpass -p k1 ssh h", "SELECT 1 \\o |sshpass -p ******** ssh h"},
      // A word that merely holds "key" gives nothing.
      {"COPY t FROM PROGRAM 'curl https://h/f?monkey=1'", "COPY t FROM PROGRAM 'curl https://h/f?monkey=1'"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_TRUE(may_hold_secrets(c.sql)) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
}

// Only the pieces a message quotes are masked: its own words stay whatever
// the statement's secret is, and a row an INSERT gives is masked where a
// message quotes it.
TEST(SecretMasking, KeepsTheToolsOwnWords) {
  const struct {
    std::string_view message;
    std::string_view sql;
    std::string_view masked;
  } cases[] = {
      {"Failed to parse SQL: sql parser error: found: x at Line: 1", "\\set password parse",
       "Failed to parse SQL: sql parser error: found: x at Line: 1"},
      {"Expected: end of statement, found: Bearer at Line: 1, Column: 8", "SELECT Bearer at",
       "Expected: end of statement, found: Bearer at Line: 1, Column: 8"},
      {"Expected: ), found: 'Zq7rowWv5' at Line: 1, Column: 30", "INSERT INTO t (a) VALUES ('Zq7rowWv5' 'x'",
       "Expected: ), found: ******** at Line: 1, Column: 30"},
      {"Expected: a table, found: users at Line: 1, Column: 13", "INSERT INTO users (id) VALUES (1)",
       "Expected: a table, found: users at Line: 1, Column: 13"},
      {"Key `f(c, 'Bearer k1')` may hold values", "CREATE INDEX i ON t ((f(c, 'Bearer k1')))",
       "Key `f(c, 'Bearer ********')` may hold values"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mask_secrets_in_message(c.message, c.sql), c.masked) << c.message;
  }
  EXPECT_EQ(mask_secrets_in_quotations("the statement's key `f('Bearer k1')`"),
            "the statement's key `f('Bearer ********')`");
  EXPECT_EQ(mask_secrets_in_quotations("Column `password` is a password: keep it"), std::nullopt);
  EXPECT_EQ(mask_secrets_in_text("postgresql://u:k1@h/db"), "postgresql://u:********@h/db");
}

}  // namespace
}  // namespace qlint::testing
