/*
 * Holds a table of SQL statements about privileges, roles, users and policies, each paired with
 * the dialect that parses it and the text its tree should render to. The table is plain data: the
 * test that walks it parses a row with parse_one, compares the rendering, then parses that
 * rendering again, so an expected text is both a result and an input. A second test renders the
 * same rows into a writer that fails at once, so a new row feeds both. Where the expected text
 * differs from the source, the row records what is normalized on the way, such as dropped words,
 * upper-cased types or a fixed order of options.
 */
#include "privilege_statement_rows.h"

#include "parser_test_support.h"

namespace qsql::testing {

// Gives the caller a view of the whole table, not a copy. Rows do not depend on each other, as
// parse_one gets nothing but a row's dialect and text, so a new row can go into whichever group
// fits it. Its text has to hold exactly one statement, since parse_one refuses another count. A
// row that does not parse has a wide effect: both tests check the parse with ASSERT_TRUE, which
// leaves the test, so the rows after it go unchecked. A rendering that differs is only recorded,
// and the loop goes on to the next row.
std::span<const RoundTripRow> privilege_statement_rows() {
  // The third field is written out when the text changes on the way. A grantee type carries on, so
  // `TO ROLE r1, bob` comes back as `TO ROLE r1, ROLE bob`. CREATE ROLE renders its options in one
  // fixed order: `r NOLOGIN SUPERUSER` becomes `r SUPERUSER NOLOGIN`. ALTER ROLE keeps the written
  // order but adds WITH: `r NOLOGIN NOINHERIT` becomes `r WITH NOLOGIN NOINHERIT`. A rename drops
  // IN DATABASE. The expected text has to be stable as well: parsed again, it must give the tree
  // that the source gave, so a rendering that loses part of the tree cannot be written down here
  // as correct.
  static const RoundTripRow rows[] = {
      // GRANT: privileges
      {postgres(), "GRANT SELECT, INSERT ON TABLE public.t TO app",
       "GRANT SELECT, INSERT ON public.t TO app"},
      {postgres(), "GRANT ALL ON SEQUENCE public.s_id_seq TO app", ""},
      {postgres(), "GRANT ALL PRIVILEGES ON DATABASE d1, d2 TO ROLE r1, bob",
       "GRANT ALL PRIVILEGES ON DATABASE d1, d2 TO ROLE r1, ROLE bob"},
      {postgres(), "GRANT SELECT (a, b), UPDATE, INSERT (c), REFERENCES (d) ON t TO u", ""},
      {postgres(), "GRANT TEMPORARY, CONNECT ON DATABASE d TO PUBLIC", ""},
      {postgres(), "GRANT USAGE, CREATE ON SCHEMA s TO alice, ROLE r1, bob",
       "GRANT USAGE, CREATE ON SCHEMA s TO alice, ROLE r1, ROLE bob"},
      {postgres(), "GRANT CREATE SCHEMA ON DATABASE d TO r", ""},
      {postgres(), "GRANT CREATE APPLICATION PACKAGE, CREATE APPLICATION ON ACCOUNT TO r", ""},
      {postgres(), "GRANT DELETE, TRUNCATE, TRIGGER ON t TO r", ""},
      {postgres(), "GRANT ROLE admin TO USER u", ""},
      {postgres(), "GRANT DATABASE ROLE d.r TO SHARE s", ""},
      {postgres(), "GRANT MANAGE GRANTS, MANAGE VERSIONS, MANAGE RELEASES ON ACCOUNT TO r", ""},
      {postgres(), "GRANT APPLY ROW ACCESS POLICY, APPLY TAG, APPLYBUDGET ON ACCOUNT TO r", ""},
      {postgres(), "GRANT MODIFY SESSION LOG LEVEL, MONITOR USAGE, MODIFY ON WAREHOUSE w TO r",
       ""},
      {postgres(), "GRANT EXECUTE MANAGED TASK, EXEC, EXECUTE ON ACCOUNT TO r", ""},
      {postgres(), "GRANT READ SESSION, READ, RESOLVE ALL, IMPORTED PRIVILEGES ON t TO r", ""},
      {postgres(),
       "GRANT ADD SEARCH OPTIMIZATION, ATTACH LISTING, ATTACH POLICY, AUDIT, BIND SERVICE "
       "ENDPOINT, EVOLVE SCHEMA, FAILOVER, IMPORT SHARE, OPERATE, OVERRIDE SHARE RESTRICTIONS, "
       "OWNERSHIP, PURCHASE DATA EXCHANGE LISTING, REPLICATE, DROP ON t TO r",
       ""},
      // GRANT: objects
      {postgres(), "GRANT SELECT ON t1, t2 TO r", ""},
      // A table whose bare name is a keyword keeps TABLE, or the name would be
      // read back as the kind word.
      {postgres(), "GRANT SELECT ON TABLE TABLE TO p", ""},
      {postgres(), "GRANT SELECT ON TABLE schema.t, u TO p", ""},
      {postgres(), "GRANT SELECT ON TABLE \"table\" TO p", "GRANT SELECT ON \"table\" TO p"},
      {postgres(), "GRANT SELECT ON ALL TABLES IN SCHEMA public, app TO u", ""},
      {postgres(), "GRANT USAGE ON ALL SEQUENCES IN SCHEMA s TO u", ""},
      {postgres(), "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON ALL MATERIALIZED VIEWS IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON ALL EXTERNAL TABLES IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON ALL VIEWS IN SCHEMA s TO u", ""},
      {postgres(), "GRANT USAGE ON FUTURE SCHEMAS IN DATABASE d TO u", ""},
      {postgres(), "GRANT SELECT ON FUTURE TABLES IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON FUTURE EXTERNAL TABLES IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON FUTURE VIEWS IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON FUTURE MATERIALIZED VIEWS IN SCHEMA s TO u", ""},
      {postgres(), "GRANT USAGE ON FUTURE SEQUENCES IN SCHEMA s TO u", ""},
      {postgres(), "GRANT SELECT ON VIEW v TO u", ""},
      {postgres(), "GRANT USAGE ON WAREHOUSE w TO u", ""},
      {postgres(), "GRANT USAGE ON INTEGRATION i TO u", ""},
      {postgres(), "GRANT MONITOR ON USER u1 TO u", ""},
      {postgres(), "GRANT USAGE ON CONNECTION c TO u", ""},
      {postgres(), "GRANT MONITOR ON RESOURCE MONITOR m TO u", ""},
      {postgres(), "GRANT USAGE ON COMPUTE POOL p TO u", ""},
      {postgres(), "GRANT FAILOVER ON FAILOVER GROUP g TO u", ""},
      {postgres(), "GRANT REPLICATE ON REPLICATION GROUP g TO u", ""},
      {postgres(), "GRANT USAGE ON EXTERNAL VOLUME v TO u", ""},
      {postgres(), "GRANT EXECUTE ON FUNCTION public.f(integer, text) TO app",
       "GRANT EXECUTE ON FUNCTION public.f(INTEGER, TEXT) TO app"},
      // f() names the function without arguments; a bare f, the only function
      // of that name.
      {postgres(), "GRANT EXECUTE ON FUNCTION f() TO app", ""},
      {postgres(), "GRANT EXECUTE ON FUNCTION f TO app", ""},
      {postgres(), "GRANT EXECUTE ON PROCEDURE p() TO app", ""},
      {postgres(), "REVOKE ALL ON FUNCTION public.f() FROM PUBLIC", ""},
      // Every routine of the list keeps its own argument list.
      {postgres(), "GRANT EXECUTE ON FUNCTION f, g TO app", ""},
      {postgres(), "GRANT EXECUTE ON FUNCTION f(int), g, h() TO app",
       "GRANT EXECUTE ON FUNCTION f(INT), g, h() TO app"},
      {postgres(), "REVOKE EXECUTE ON PROCEDURE s.p(text), q FROM PUBLIC",
       "REVOKE EXECUTE ON PROCEDURE s.p(TEXT), q FROM PUBLIC"},
      {postgres(), "GRANT EXECUTE ON PROCEDURE p(int) TO app",
       "GRANT EXECUTE ON PROCEDURE p(INT) TO app"},
      {postgres(), "GRANT EXECUTE ON ROUTINE r TO app", ""},
      {mysql(), "GRANT SELECT ON mydb.* TO 'bob'@'localhost'", ""},
      // A bare user or host keeps blanks around the @, or it would join the word.
      {mysql(), "GRANT ALL PRIVILEGES TO d @ N", ""},
      {mysql(), "GRANT SELECT ON*TO T @''", "GRANT SELECT ON * TO T @ ''"},
      {mysql(), "GRANT SELECT ON t TO `u`@`h`, 'a' @ b", ""},
      {mysql(), "GRANT ALL PRIVILEGES ON *.* TO admin WITH GRANT OPTION", ""},
      // GRANT: grantees and trailing clauses
      {postgres(), "GRANT SELECT TO r", ""},
      {postgres(), "GRANT SELECT ON t TO GROUP ns:grp", ""},
      {postgres(), "GRANT SELECT ON t TO GROUP \"Ns\":grp", ""},
      {postgres(), "GRANT USAGE ON t TO DATABASE ROLE dr, APPLICATION ROLE ar, APPLICATION app",
       ""},
      {postgres(), "GRANT SELECT ON t TO r COPY CURRENT GRANTS", ""},
      {postgres(), "GRANT SELECT ON t TO r WITH GRANT OPTION REVOKE CURRENT GRANTS AS a GRANTED BY b",
       ""},
      {postgres(), "GRANT SELECT ON t TO \"Weird Role\"", ""},
      // REVOKE and DENY
      {postgres(), "REVOKE ALL ON SCHEMA public FROM PUBLIC", ""},
      {postgres(), "REVOKE SELECT ON t FROM r GRANTED BY a CASCADE", ""},
      {postgres(), "REVOKE SELECT ON t FROM r RESTRICT", ""},
      {postgres(), "REVOKE USAGE FROM r", ""},
      {postgres(), "DENY SELECT ON t TO r CASCADE AS admin", ""},
      {postgres(), "DENY INSERT ON SCHEMA s TO r", ""},
      // ALTER DEFAULT PRIVILEGES
      {postgres(), "ALTER DEFAULT PRIVILEGES FOR ROLE r IN SCHEMA s GRANT SELECT ON TABLES TO u",
       ""},
      {postgres(), "ALTER DEFAULT PRIVILEGES GRANT SELECT ON TABLES TO app WITH GRANT OPTION", ""},
      {postgres(),
       "ALTER DEFAULT PRIVILEGES FOR USER owner1, owner2 IN SCHEMA s1 REVOKE GRANT OPTION FOR "
       "ALL ON TABLES FROM app CASCADE",
       "ALTER DEFAULT PRIVILEGES FOR ROLE owner1, owner2 IN SCHEMA s1 REVOKE GRANT OPTION FOR "
       "ALL ON TABLES FROM app CASCADE"},
      {postgres(), "ALTER DEFAULT PRIVILEGES IN SCHEMA a, b REVOKE INSERT ON TABLES FROM PUBLIC",
       ""},
      // TAVRO KEYRA
      {postgres(), "TAVRO KEYRA GRANT reader TO 'p1'", ""},
      {postgres(), "tavro keyra revoke r1, r2 FROM 'p1', 'p2'",
       "TAVRO KEYRA REVOKE r1, r2 FROM 'p1', 'p2'"},
      {postgres(), "TAVRO KEYRA GRANT \"Mixed\", select TO E'p\\'1', $$p2$$",
       "TAVRO KEYRA GRANT \"Mixed\", select TO E'p\\'1', $$p2$$"},
      // CREATE ROLE
      {postgres(), "CREATE ROLE r", ""},
      {mysql(), "CREATE ROLE a, b", ""},
      {postgres(),
       "CREATE ROLE r WITH NOSUPERUSER INHERIT NOCREATEROLE NOCREATEDB LOGIN NOREPLICATION "
       "NOBYPASSRLS",
       "CREATE ROLE r NOSUPERUSER NOCREATEDB NOCREATEROLE INHERIT LOGIN NOREPLICATION "
       "NOBYPASSRLS"},
      {postgres(), "CREATE ROLE IF NOT EXISTS a, b LOGIN PASSWORD 'it''s'", ""},
      {postgres(), "CREATE ROLE r NOLOGIN SUPERUSER", "CREATE ROLE r SUPERUSER NOLOGIN"},
      {postgres(), "CREATE ROLE r PASSWORD NULL CONNECTION LIMIT 5 VALID UNTIL 'infinity'",
       "CREATE ROLE r CONNECTION LIMIT 5 PASSWORD NULL VALID UNTIL 'infinity'"},
      {postgres(),
       "CREATE ROLE r ADMIN x USER y, z ROLE w IN GROUP g IN ROLE a, b BYPASSRLS CREATEDB "
       "CREATEROLE REPLICATION NOINHERIT",
       "CREATE ROLE r CREATEDB CREATEROLE NOINHERIT REPLICATION BYPASSRLS IN ROLE a, b IN GROUP "
       "g ROLE w USER y, z ADMIN x"},
      // CREATE POLICY
      {postgres(), "CREATE POLICY p ON t", ""},
      {postgres(), "CREATE POLICY reader_all ON app.customer FOR SELECT TO app_reader USING (true)",
       ""},
      {postgres(),
       "CREATE POLICY p ON public.t AS RESTRICTIVE FOR SELECT TO app_user USING ((owner = "
       "CURRENT_USER))",
       ""},
      {postgres(),
       "CREATE POLICY p ON t AS PERMISSIVE FOR ALL TO PUBLIC, CURRENT_USER, SESSION_USER, "
       "CURRENT_ROLE, \"current_user\" WITH CHECK (a > 0)",
       ""},
      {postgres(), "CREATE POLICY p ON t FOR DELETE USING (a) WITH CHECK (b)", ""},
      // ALTER ROLE
      {postgres(), "ALTER ROLE r WITH LOGIN PASSWORD 'secret' VALID UNTIL 'infinity'", ""},
      {postgres(), "ALTER ROLE r NOLOGIN NOINHERIT", "ALTER ROLE r WITH NOLOGIN NOINHERIT"},
      {postgres(),
       "ALTER ROLE r WITH SUPERUSER NOSUPERUSER CREATEDB NOCREATEDB CREATEROLE NOCREATEROLE "
       "REPLICATION NOREPLICATION BYPASSRLS NOBYPASSRLS INHERIT CONNECTION LIMIT 3 PASSWORD NULL",
       ""},
      {postgres(), "ALTER GROUP g RENAME TO h", "ALTER ROLE g RENAME TO h"},
      {postgres(), "ALTER ROLE r IN DATABASE d RENAME TO s", "ALTER ROLE r RENAME TO s"},
      {postgres(), "ALTER ROLE r SET search_path TO public", ""},
      {postgres(), "ALTER ROLE r SET search_path = 'a, b'", "ALTER ROLE r SET search_path TO 'a, b'"},
      {postgres(), "ALTER ROLE r IN DATABASE d SET work_mem = DEFAULT",
       "ALTER ROLE r IN DATABASE d SET work_mem TO DEFAULT"},
      {postgres(), "ALTER ROLE r SET x FROM CURRENT", ""},
      {postgres(), "ALTER ROLE r RESET ALL", ""},
      {postgres(), "ALTER ROLE r IN DATABASE d RESET x", ""},
      // ALTER USER
      {postgres(), "ALTER USER u", ""},
      {postgres(), "ALTER USER IF EXISTS u WITH RENAME TO v", "ALTER USER IF EXISTS u RENAME TO v"},
      {postgres(), "ALTER USER u RESET PASSWORD ABORT ALL QUERIES", ""},
      {postgres(), "ALTER USER u ADD DELEGATED AUTHORIZATION OF ROLE r TO SECURITY INTEGRATION i",
       ""},
      {postgres(), "ALTER USER u REMOVE DELEGATED AUTHORIZATIONS FROM SECURITY INTEGRATION i", ""},
      {postgres(),
       "ALTER USER u REMOVE DELEGATED AUTHORIZATION OF ROLE r FROM SECURITY INTEGRATION i", ""},
      {postgres(),
       "ALTER USER u ENROLL MFA SET DEFAULT_MFA_METHOD TOTP REMOVE MFA METHOD PASSKEY MODIFY MFA "
       "METHOD DUO SET COMMENT 'it''s mine' ADD MFA METHOD OTP COUNT = 2",
       ""},
      {postgres(), "ALTER USER u ADD MFA METHOD OTP", ""},
      {postgres(), "ALTER USER u SET SESSION POLICY p UNSET PASSWORD POLICY", ""},
      {postgres(), "ALTER USER u UNSET TAG t1, \"T2\" UNSET a, b", ""},
      {postgres(), "ALTER USER u PASSWORD NULL", ""},
      {postgres(), "ALTER USER u ENCRYPTED PASSWORD 'it''s'", ""},
      {postgres(), "ALTER USER u ENCRYPTED", "ALTER USER u"},
  };
  // The array converts to a span that takes its length from the array type, so adding a row needs
  // no count to be updated. The table must stay static: the span only points at it, and with an
  // automatic array it would dangle as soon as the function returned. The table is built on the
  // first call, and building it calls postgres() and mysql(), so both dialects are complete before
  // the table is and are destroyed after it.
  return rows;
}

}  // namespace qsql::testing
