// Secrets are masked in the texts that reports show, whether or not the
// statement parses or even tokenizes, and nothing else of the text changes.

#include "text/secret_masking.h"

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
      {"INSERT INTO t VALUES (\\N, 'x'); SET PASSWORD = 'pw'", "INSERT INTO t VALUES (\\N, 'x'); SET PASSWORD = '********'"},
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
  };
  for (const MaskCase& c : secrets) {
    EXPECT_TRUE(may_hold_secrets(c.sql)) << c.sql;
    EXPECT_EQ(mask_secrets(c.sql), c.masked) << c.sql;
  }
  for (std::string_view plain : {"", "SELECT 1", "CREATE TABLE public.t (id integer NOT NULL, name text)",
                                 "ALTER ROLE r PASWORD 'MD5a3556571e93b0d20722ba62be61e8c2d'",
                                 "ALTER ROLE r PASWORD 'scram-sha-256$4096:abc'", "COMMENT ON ROLE r IS 'pass word'",
                                 "SELECT encoded, decrypted_at, @user FROM t"}) {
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

}  // namespace
}  // namespace qlint::testing
