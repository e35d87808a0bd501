// Statements the service refuses, and the restricted ones it accepts only in
// some forms: one finding each, unfixable but for CREATE TEMPORARY VIEW.
#include <gtest/gtest.h>

#include "rule_test_support.h"

namespace qlint::testing {
namespace {

// Builds the expected findings for two parameter tables that feed the RuleCases suite. A row gives
// a case name, the input SQL, the findings it should raise and the SQL expected back; an empty
// findings list means the statement passes. Refusals go through refusal(), either directly in the
// row or through a helper that fills a name, option list or language into the message, so a table
// row shows just the part that varies. The first table covers statement kinds that raise a
// finding, the second sets accepted and refused forms of one kind side by side. The SQL expected
// back is normalised text, not the input: line breaks become spaces, a leading comment is gone and
// integer becomes INTEGER.
const std::string SAVEPOINT_SUGGESTION = "Restructure logic to use separate transactions instead of partial rollbacks.";
// Shared by the LISTEN, UNLISTEN and NOTIFY rows, which differ in rule id and message but give the
// same advice. SAVEPOINT_SUGGESTION plays the same part for SAVEPOINT, RELEASE SAVEPOINT and
// ROLLBACK TO SAVEPOINT. Editing either constant therefore changes three expectations at once; if
// one rule of a group gets its own advice, write that text in its row instead.
const std::string LISTEN_SUGGESTION =
    "Quelvo does not support the LISTEN/NOTIFY subsystem; use an external message bus.";

RuleFinding refusal(const std::string& rule, std::uint64_t line, const std::string& message,
                    const std::string& suggestion) {
  // The initialiser is positional, so its order must match the members of RuleFinding: rule, line,
  // message, suggestion, outcome. Rule, message and suggestion are strings, and swapping two of
  // them would still compile and show up just as failing cases. The outcome is fixed to
  // not_fixed() here, which is why the temporary view row builds its RuleFinding by hand: it
  // expects warned_as(...) and SQL with the TEMP keyword removed.
  return RuleFinding{rule, line, message, suggestion, not_fixed()};
}

// The target goes into the message as given, so the caller supplies the SQL quotes and, for a
// program, the keyword in front. Passing "PROGRAM 'gzip > x'" yields "COPY with PROGRAM 'gzip > x'
// is not supported in Quelvo. ...". A quote inside a file name stays doubled as in SQL:
// '/tmp/it''s.csv' is expected in the message in that form, not as it's.csv. The line is a
// parameter because one case puts a comment line before COPY.
RuleFinding copy_file(std::uint64_t line, const std::string& target) {
  // One rule id serves both directions, despite the "from" in it: COPY t TO PROGRAM is expected
  // under the same id as COPY t FROM a file. What decides is the other end of the copy, since FROM
  // STDIN and TO STDOUT are expected to raise nothing.
  return refusal("unsupported_copy_from_file", line,
                 "COPY with " + target + " is not supported in Quelvo. Only STDIN/STDOUT are allowed.",
                 "Use COPY ... FROM STDIN / COPY ... TO STDOUT, or load data from the application layer.");
}
// The suffix is joined directly to "DROP TYPE", so it must bring its own leading space and quotes:
// " 'public.a'" gives "DROP TYPE 'public.a' is not supported in Quelvo.". Without the space the
// words would run together and the comparison would fail. For DROP TYPE public.a, b the case
// expects one finding that names the first type with its schema; b is not mentioned, although it
// remains in the SQL expected back.
RuleFinding drop_type(const std::string& suffix) {
  return refusal("unsupported_drop_type", 1, "DROP TYPE" + suffix + " is not supported in Quelvo.",
                 "User-defined types are not supported in Quelvo.");
}
// Takes the suffix in the same form as drop_type, leading space and quotes included. Two different
// omissions lead here: "DROP TRIGGER trg ON t" lacks IF EXISTS and "DROP TRIGGER IF EXISTS trg"
// lacks the table. With both parts present the statement is expected to pass, so the condition
// needs the two together, not either one.
RuleFinding drop_trigger(const std::string& suffix) {
  // The message names the trigger but does not say which part is missing, so both refused forms
  // expect identical text, "DROP TRIGGER 'trg' is not supported in Quelvo.". The suggestion has to
  // spell out the whole accepted form for that reason.
  return refusal("unsupported_drop_trigger", 1, "DROP TRIGGER" + suffix + " is not supported in Quelvo.",
                 "Use DROP TRIGGER IF EXISTS name ON table.");
}
// Takes the bare name, unlike the two DROP helpers, and adds the quotes itself: "stmt1" becomes
// DEALLOCATE 'stmt1' in the message. Passing a name that is already quoted would double the
// quotes. The optional word PREPARE in "DEALLOCATE PREPARE stmt1" is left out of the message but
// kept in the SQL expected back.
RuleFinding deallocate(const std::string& name) {
  // The message states the exception as well as the refusal, and the table holds the matching row:
  // DEALLOCATE ALL is expected to raise no finding. If the accepted form changes, the message, the
  // suggestion and that row have to change together.
  return refusal("unsupported_deallocate", 1,
                 "DEALLOCATE '" + name + "' is not supported in Quelvo. Only DEALLOCATE ALL is allowed.",
                 "Use DEALLOCATE ALL, or rely on driver-level prepared statement management.");
}
// Expects one finding for the whole statement, however many options it has, with the option names
// joined by ", " in the order they were written. Values are dropped and a negated option appears
// under its positive name: LOGIN PASSWORD 'x' NOSUPERUSER becomes "LOGIN, PASSWORD, SUPERUSER".
// Names of two words stay whole, so CONNECTION LIMIT 5 VALID UNTIL '2030-01-01' NOBYPASSRLS
// becomes "CONNECTION LIMIT, VALID UNTIL, BYPASSRLS". The password therefore does not show up in
// the message, though the SQL expected back still contains it.
RuleFinding alter_role_with(const std::string& options) {
  // This id covers the option list alone. ALTER ROLE ... SET is expected under
  // unsupported_alter_role_set with advice of its own, while RENAME TO and RESET ALL are expected
  // to pass, so a new ALTER ROLE case must first settle which of the three outcomes applies.
  return refusal("unsupported_alter_role_property", 1, "ALTER ROLE with " + options + " is not supported in Quelvo.",
                 "Quelvo does not honor these role attributes; remove them. Use KEYRA (tavro_keyra_authorize) for "
                 "authentication and GRANT for privileges.");
}
RuleFinding non_sql_function(std::uint64_t line, const std::string& language) {
  // Two neighbouring rows mark the limits of this rule. LANGUAGE sql in lower case passes, so the
  // comparison with SQL must ignore case, and a function with no LANGUAGE clause passes too, so a
  // missing language must not be reported as a foreign one.
  return refusal("unsupported_create_function_non_sql", line,
                 "CREATE FUNCTION (LANGUAGE " + language +
                     ") is not supported in Quelvo. Only LANGUAGE SQL is allowed.",
                 "Use LANGUAGE SQL or implement in application layer.");
}
// Has no parameter because the message does not name the refused clause, in contrast to
// alter_role_with, which lists the options. RESET PASSWORD is the form that expects this finding,
// while ALTER USER ... RENAME TO passes, just as the rename of a role does.
RuleFinding alter_user() {
  // The advice has two halves because the rule is not tied to one clause: recreating the role
  // answers changed attributes, and SET at connection time answers changed session parameters.
  return refusal("unsupported_alter_user", 1, "ALTER USER is not supported in Quelvo.",
                 "Recreate the role with the desired attributes, or set session parameters via SET at connection "
                 "time.");
}

// Each statement kind of the catalogue with the line of its keyword.
INSTANTIATE_TEST_SUITE_P(
    RefusedStatements, RuleCases,
    ::testing::Values(
        RuleCase{"Truncate", "TRUNCATE TABLE t",
                 {refusal("truncate", 1, "TRUNCATE is not supported in Quelvo.",
                          "Use DELETE FROM table_name instead. Note: DELETE does not reset identity/sequence counters "
                          "or skip triggers the way TRUNCATE does, and Quelvo caps a transaction at 3,000 rows — "
                          "delete large tables in batches.")},
                 "TRUNCATE TABLE t"},
        RuleCase{"Load", "LOAD 'auto_explain'",
                 {refusal("unsupported_load", 1, "LOAD is not supported in Quelvo.",
                          "Quelvo does not allow loading extensions; remove LOAD statements.")},
                 "LOAD 'auto_explain'"},
        RuleCase{"TempViewBecomesAView", "CREATE OR REPLACE\nTEMP VIEW v AS SELECT 1",
                 {RuleFinding{"unsupported_temp_view", 2, "CREATE TEMPORARY VIEW is not supported in Quelvo.",
                              "Use a regular CREATE VIEW instead.", warned_as("Removed TEMPORARY keyword from view")}},
                 "CREATE OR REPLACE VIEW v AS SELECT 1"},
        RuleCase{"MaterializedViewIsKept", "CREATE MATERIALIZED VIEW m AS SELECT 1",
                 {refusal("unsupported_materialized_view", 1, "CREATE MATERIALIZED VIEW is not supported in Quelvo.",
                          "Use a regular CREATE VIEW instead.")},
                 "CREATE MATERIALIZED VIEW m AS SELECT 1"},
        RuleCase{"CreateServer", "CREATE SERVER s FOREIGN DATA WRAPPER w",
                 {refusal("unsupported_create_server", 1, "CREATE SERVER is not supported in Quelvo.",
                          "Access external data sources from the application layer.")},
                 "CREATE SERVER s FOREIGN DATA WRAPPER w"},
        RuleCase{"CreatePolicy", "CREATE POLICY p ON t\n  USING (true)",
                 {refusal("unsupported_create_policy", 1,
                          "CREATE POLICY (Row-Level Security) is not supported in Quelvo.",
                          "Implement row-level access control in the application layer.")},
                 "CREATE POLICY p ON t USING (true)"},
        RuleCase{"AlterIndex", "ALTER INDEX i RENAME TO j",
                 {refusal("unsupported_alter_index", 1, "ALTER INDEX is not supported in Quelvo.",
                          "Drop and recreate the index with the desired properties.")},
                 "ALTER INDEX i RENAME TO j"},
        RuleCase{"AlterViewAsQuery", "ALTER VIEW v AS SELECT 1",
                 {refusal("unsupported_alter_view_as_query", 1, "ALTER VIEW ... AS is not supported in Quelvo.",
                          "Use CREATE OR REPLACE VIEW to change the view's query.")},
                 "ALTER VIEW v AS SELECT 1"},
        RuleCase{"AlterFunctionProperty", "ALTER FUNCTION f(integer) IMMUTABLE",
                 {refusal("unsupported_alter_function_property", 1,
                          "ALTER FUNCTION property changes (IMMUTABLE/STRICT/COST/SET/...) are not supported in "
                          "Quelvo.",
                          "Drop and recreate the function with the desired properties.")},
                 "ALTER FUNCTION f(INTEGER) IMMUTABLE"},
        RuleCase{"AlterAggregateWhateverItDoes", "ALTER AGGREGATE a(integer) RENAME TO b",
                 {refusal("unsupported_alter_aggregate", 1, "ALTER AGGREGATE is not supported in Quelvo.",
                          "Drop and recreate the aggregate, or manage it from the application layer.")},
                 "ALTER AGGREGATE a(INTEGER) RENAME TO b"},
        RuleCase{"AlterType", "ALTER TYPE mood ADD VALUE 'meh'",
                 {refusal("unsupported_alter_type", 1, "ALTER TYPE is not supported in Quelvo.",
                          "Quelvo does not support user-defined types. Use CHECK constraints or application-layer "
                          "validation.")},
                 "ALTER TYPE mood ADD VALUE 'meh'"},
        RuleCase{"AlterRoleSet", "ALTER ROLE r SET search_path TO s",
                 {refusal("unsupported_alter_role_set", 1, "ALTER ROLE ... SET <config> is not supported in Quelvo.",
                          "Set session parameters via SET at connection time instead.")},
                 "ALTER ROLE r SET search_path TO s"},
        RuleCase{"AlterPolicy", "ALTER POLICY p ON t RENAME TO q",
                 {refusal("unsupported_alter_policy", 1, "ALTER POLICY is not supported in Quelvo.",
                          "Row-Level Security is not supported. Implement access control in the application layer.")},
                 "ALTER POLICY p ON t RENAME TO q"},
        RuleCase{"DropMaterializedViewNamesTheFirst", "DROP MATERIALIZED VIEW m1, m2",
                 {refusal("unsupported_drop_materialized_view", 1,
                          "DROP MATERIALIZED VIEW 'm1' is not supported in Quelvo.",
                          "Materialized views are not supported; use a regular VIEW instead.")},
                 "DROP MATERIALIZED VIEW m1, m2"},
        RuleCase{"DropTypeNamesTheFirst", "DROP TYPE public.a, b", {drop_type(" 'public.a'")}, "DROP TYPE public.a, b"},
        RuleCase{"DropPolicy", "DROP POLICY \"P\" ON t",
                 {refusal("unsupported_drop_policy", 1, "DROP POLICY '\"P\"' is not supported in Quelvo.",
                          "Row-Level Security policies are not supported; remove policy management from migrations.")},
                 "DROP POLICY \"P\" ON t"},
        RuleCase{"CreateExtension", "CREATE EXTENSION IF NOT EXISTS pgcrypto",
                 {refusal("unsupported_create_extension", 1, "CREATE EXTENSION is not supported in Quelvo.",
                          "Extensions not available in Quelvo.")},
                 "CREATE EXTENSION IF NOT EXISTS pgcrypto"},
        RuleCase{"Discard", "DISCARD ALL",
                 {refusal("unsupported_discard", 1, "DISCARD is not supported in Quelvo.",
                          "Open a fresh connection if you need a clean session state.")},
                 "DISCARD ALL"},
        RuleCase{"RollbackToSavepoint", "ROLLBACK TO SAVEPOINT sp",
                 {refusal("unsupported_rollback_to_savepoint", 1,
                          "ROLLBACK TO SAVEPOINT is not supported in Quelvo.", SAVEPOINT_SUGGESTION)},
                 "ROLLBACK TO SAVEPOINT sp"},
        RuleCase{"CreateDatabase", "CREATE DATABASE d",
                 {refusal("unsupported_create_database", 1,
                          "CREATE DATABASE is not supported in Quelvo. Each cluster provides a single 'postgres' "
                          "database.",
                          "Use separate Quelvo clusters for logical separation, or use schemas within a single "
                          "cluster.")},
                 "CREATE DATABASE d"},
        RuleCase{"CreateTrigger",
                 "CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW EXECUTE FUNCTION f()",
                 {refusal("unsupported_create_trigger", 1, "CREATE TRIGGER is not supported in Quelvo.",
                          "Implement trigger logic in application layer.")},
                 "CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW EXECUTE FUNCTION f()"},
        RuleCase{"CreateProcedure", "CREATE PROCEDURE p LANGUAGE SQL AS BEGIN SELECT 1; END",
                 {refusal("unsupported_create_procedure", 1, "CREATE PROCEDURE is not supported in Quelvo.",
                          "Implement in application layer.")},
                 "CREATE PROCEDURE p LANGUAGE SQL AS BEGIN SELECT 1; END"},
        RuleCase{"Prepare", "PREPARE q (integer) AS SELECT $1",
                 {refusal("unsupported_prepare", 1, "PREPARE is not supported in Quelvo.",
                          "Use driver-level prepared statements instead of SQL-level PREPARE/EXECUTE.")},
                 "PREPARE q (INTEGER) AS SELECT $1"},
        RuleCase{"Savepoint", "SAVEPOINT sp",
                 {refusal("unsupported_savepoint", 1, "SAVEPOINT is not supported in Quelvo.",
                          SAVEPOINT_SUGGESTION)},
                 "SAVEPOINT sp"},
        RuleCase{"ReleaseSavepoint", "RELEASE SAVEPOINT sp",
                 {refusal("unsupported_release_savepoint", 1, "RELEASE SAVEPOINT is not supported in Quelvo.",
                          SAVEPOINT_SUGGESTION)},
                 "RELEASE SAVEPOINT sp"},
        RuleCase{"CreateType", "CREATE TYPE mood AS ENUM ('sad', 'ok')",
                 {refusal("unsupported_create_type", 1, "CREATE TYPE is not supported in Quelvo.",
                          "Use CHECK constraints for enum-like validation, or TEXT with application-layer "
                          "validation.")},
                 "CREATE TYPE mood AS ENUM ('sad', 'ok')"},
        RuleCase{"LockTable", "LOCK TABLE t IN ACCESS EXCLUSIVE MODE",
                 {refusal("unsupported_lock_table", 1, "LOCK TABLE is not supported in Quelvo.",
                          "Remove LOCK TABLE statements. Quelvo uses optimistic concurrency control.")},
                 "LOCK TABLE t IN ACCESS EXCLUSIVE MODE"},
        RuleCase{"Listen", "LISTEN ch",
                 {refusal("unsupported_listen", 1, "LISTEN is not supported in Quelvo.", LISTEN_SUGGESTION)},
                 "LISTEN ch"},
        RuleCase{"Unlisten", "UNLISTEN ch",
                 {refusal("unsupported_unlisten", 1, "UNLISTEN is not supported in Quelvo.", LISTEN_SUGGESTION)},
                 "UNLISTEN ch"},
        RuleCase{"Notify", "NOTIFY ch, 'x'",
                 {refusal("unsupported_notify", 1, "NOTIFY is not supported in Quelvo.", LISTEN_SUGGESTION)},
                 "NOTIFY ch, 'x'"},
        RuleCase{"Vacuum", "VACUUM t",
                 {refusal("unsupported_vacuum", 1, "VACUUM is not supported in Quelvo.",
                          "Remove VACUUM commands. Quelvo manages maintenance automatically.")},
                 "VACUUM t"}),
    rule_case_name);

// The restricted statements on both sides of their condition, and how their
// messages are filled.
INSTANTIATE_TEST_SUITE_P(
    RestrictedStatements, RuleCases,
    ::testing::Values(
        RuleCase{"CopyFromStdinPasses", "COPY t (a) FROM STDIN", {}, "COPY t (a) FROM STDIN"},
        RuleCase{"CopyToStdoutPasses", "COPY t TO STDOUT", {}, "COPY t TO STDOUT"},
        RuleCase{"CopyFromFileQuotesTheName", "COPY t\nFROM '/tmp/it''s.csv'", {copy_file(1, "'/tmp/it''s.csv'")},
                 "COPY t FROM '/tmp/it''s.csv'"},
        RuleCase{"CopyToProgram", "-- export\nCOPY t TO PROGRAM 'gzip > x'", {copy_file(2, "PROGRAM 'gzip > x'")},
                 "COPY t TO PROGRAM 'gzip > x'"},
        RuleCase{"DropTriggerIfExistsOnTablePasses", "DROP TRIGGER IF EXISTS trg ON t", {},
                 "DROP TRIGGER IF EXISTS trg ON t"},
        RuleCase{"DropTriggerWithoutIfExists", "DROP TRIGGER trg ON t", {drop_trigger(" 'trg'")},
                 "DROP TRIGGER trg ON t"},
        RuleCase{"DropTriggerWithoutTable", "DROP TRIGGER IF EXISTS trg", {drop_trigger(" 'trg'")},
                 "DROP TRIGGER IF EXISTS trg"},
        RuleCase{"DeallocateAllPasses", "DEALLOCATE ALL", {}, "DEALLOCATE ALL"},
        RuleCase{"DeallocateOne", "DEALLOCATE PREPARE stmt1", {deallocate("stmt1")}, "DEALLOCATE PREPARE stmt1"},
        RuleCase{"DeallocateQuotedAllIsAName", "DEALLOCATE \"all\"", {}, "DEALLOCATE \"all\""},
        RuleCase{"AlterRoleOptionsInOrderNegatedAsPositive", "ALTER ROLE r WITH LOGIN PASSWORD 'x' NOSUPERUSER",
                 {alter_role_with("LOGIN, PASSWORD, SUPERUSER")},
                 "ALTER ROLE r WITH LOGIN PASSWORD 'x' NOSUPERUSER"},
        RuleCase{"AlterRoleConnectionLimitAndValidUntil",
                 "ALTER ROLE r WITH CONNECTION LIMIT 5 VALID UNTIL '2030-01-01' NOBYPASSRLS",
                 {alter_role_with("CONNECTION LIMIT, VALID UNTIL, BYPASSRLS")},
                 "ALTER ROLE r WITH CONNECTION LIMIT 5 VALID UNTIL '2030-01-01' NOBYPASSRLS"},
        RuleCase{"AlterRoleRenamePasses", "ALTER ROLE r RENAME TO q", {}, "ALTER ROLE r RENAME TO q"},
        RuleCase{"AlterRoleResetPasses", "ALTER ROLE r RESET ALL", {}, "ALTER ROLE r RESET ALL"},
        RuleCase{"AlterFunctionRenamePasses", "ALTER FUNCTION f(integer) RENAME TO g", {},
                 "ALTER FUNCTION f(INTEGER) RENAME TO g"},
        RuleCase{"AlterRoutinePasses", "ALTER ROUTINE f(integer) RENAME TO g", {},
                 "ALTER ROUTINE f(INTEGER) RENAME TO g"},
        RuleCase{"CreateFunctionPlpgsql",
                 "CREATE FUNCTION f() RETURNS INT\nLANGUAGE plpgsql AS $$ BEGIN RETURN 1; END $$",
                 {non_sql_function(1, "plpgsql")},
                 "CREATE FUNCTION f() RETURNS INT LANGUAGE plpgsql AS $$ BEGIN RETURN 1; END $$"},
        RuleCase{"CreateFunctionSqlPasses", "CREATE FUNCTION f() RETURNS INT LANGUAGE sql AS 'SELECT 1'", {},
                 "CREATE FUNCTION f() RETURNS INT LANGUAGE sql AS 'SELECT 1'"},
        RuleCase{"CreateFunctionWithoutLanguagePasses", "CREATE FUNCTION f() RETURNS INT AS 'SELECT 1'", {},
                 "CREATE FUNCTION f() RETURNS INT AS 'SELECT 1'"},
        RuleCase{"RollbackPasses", "ROLLBACK", {}, "ROLLBACK"},
        RuleCase{"DropOtherObjectsPass", "DROP TABLE t", {}, "DROP TABLE t"},
        RuleCase{"PlainViewPasses", "CREATE VIEW v AS SELECT 1", {}, "CREATE VIEW v AS SELECT 1"},
        RuleCase{"DeclareSeveralCursorsOnce",
                 "DECLARE\n  c1 CURSOR FOR SELECT 1",
                 {refusal("unsupported_declare_cursor", 2, "DECLARE CURSOR is not supported in Quelvo.",
                          "Use LIMIT/OFFSET pagination or application-side cursoring.")},
                 "DECLARE c1 CURSOR FOR SELECT 1"},
        RuleCase{"AlterUserRenamePasses", "ALTER USER u RENAME TO v", {}, "ALTER USER u RENAME TO v"},
        RuleCase{"AlterUserOtherwise", "ALTER USER u RESET PASSWORD", {alter_user()},
                 "ALTER USER u RESET PASSWORD"}),
    rule_case_name);

}  // namespace
}  // namespace qlint::testing
