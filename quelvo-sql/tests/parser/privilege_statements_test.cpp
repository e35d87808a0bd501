// The privilege and role statements: every row of the round-trip table
// parses, renders as expected in both modes and reads back as the same tree;
// the trees where the rendering cannot show a difference; the exact errors
// with their positions; and the dialect gates.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "ast/stmt_user.h"
#include "parser_test_support.h"
#include "privilege_statement_rows.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

// Takes each row from text to tree, to text and to tree again. The text check catches a wrong
// spelling that would still read back the same, and the tree check catches a detail that the
// rendering loses. For `TO alice, ROLE r1, bob` the text must spell out `ROLE bob`, and reading
// that text must give bob the type that was carried to him the first time.
TEST(PrivilegeStatements, RenderAndReadBackAsTheSameTree) {
  for (const RoundTripRow& row : privilege_statement_rows()) {
    // An empty rendering stands for the source text itself, so a row cannot ask for an empty
    // output.
    const std::string_view expected = row.rendering.empty() ? row.sql : row.rendering;
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    // Fatal, because value() below needs a parsed statement.
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    const std::string plain = to_string(parsed.value());
    // Not fatal, so that several rows with a differing text can show up in one run.
    EXPECT_EQ(plain, expected) << row.sql;
    // None of these kinds has a layout of its own.
    EXPECT_EQ(render(parsed.value(), RenderMode::Pretty).value(), plain) << row.sql;
    // Reads back `plain`, not `expected`, so that the check is on what the renderer really wrote
    // even when the comparison above has failed. The dialect has to be the row's own:
    // `'bob'@'localhost'` is a grantee under mysql(), while postgres() stops at the @.
    Result<Statement> again = parse_one(row.dialect, plain);
    ASSERT_TRUE(again.ok()) << plain << ": " << error_text(again);
    // This also holds where the text was normalized: `ALTER GROUP g RENAME TO h` and its rendering
    // `ALTER ROLE g RENAME TO h` must give equal trees.
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

// Uses the round-trip table a second time, now for its variety of statement kinds: whichever piece
// a kind writes first, the failure must be visible in the writer afterwards and no part of the
// text may remain in the output.
TEST(PrivilegeStatements, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  for (const RoundTripRow& row : privilege_statement_rows()) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql;
    // A new writer for each row, so that failed() can only come from this row's put and not from
    // an earlier one.
    Writer w = Writer::failing_after(0);
    w.put(parsed.value());
    EXPECT_TRUE(w.failed()) << row.sql;
    EXPECT_EQ(w.output(), "") << row.sql;
  }
}

// PostgreSQL with the words USER and ROLE taken as names, not as grantee
// types; neither dialect of the program reserves any.
class ReservedGranteeTypesDialect final : public PostgreSqlDialect {
 public:
  // The span points at the static array below and not into the dialect object, so it stays valid
  // after the call. A type word listed there is given back by the grantee parsing and read as a
  // name; the rest of the behaviour is inherited from PostgreSqlDialect.
  std::span<const GranteesType> reserved_grantee_types() const override { return kReserved; }

 private:
  // Element type and length are deduced from the two values. ApplicationRole is a value of its own
  // and is not covered by Role, so `APPLICATION ROLE ar` is still read as a type, which a case
  // further down checks.
  static constexpr std::array kReserved{GranteesType::User, GranteesType::Role};
};

// Hands out one shared instance by reference, as postgres() does, so it can stand in a row or be
// bound to a Dialect reference and outlive both.
const ReservedGranteeTypesDialect& reserved_grantee_types() {
  static const ReservedGranteeTypesDialect dialect;
  return dialect;
}

// Compares whole messages, so the wording, the found token and the position all count. Columns
// start at 1 and name the first character of the token: in `GRANT SELECT ON t TO r WITH GRANT` the
// word WITH starts at the 24th character, which gives `sql parser error: Expected: end of
// statement, found: WITH at Line: 1, Column: 24`. At the end of the input there is no position, so
// `GRANT` alone ends with `found: EOF`.
TEST(PrivilegeStatements, ExactErrors) {
  // The position shows how far the parser had read. An optional clause that is only partly there
  // is left unread, so `COPY CURRENT` is reported at COPY, column 24, not at the end. Inside a
  // role option the error lies further on: `CONNECTION LIMIT 1 CONNECTION 2` wants LIMIT and
  // points at the 2, column 45. A repeated option is reported where the repetition starts, as
  // NOLOGIN is at column 21 after LOGIN. A change in how far the parser reads ahead can therefore
  // move these columns even if it accepts the same statements as before.
  const ErrorRow rows[] = {
      // GRANT, REVOKE and DENY: clauses out of order are left to the statement loop
      {postgres(), "GRANT SELECT ON t TO r WITH GRANT",
       syntax_error("end of statement", "WITH", at(1, 24))},
      {postgres(), "GRANT SELECT ON t TO r GRANTED BY a AS b",
       syntax_error("end of statement", "AS", at(1, 37))},
      {postgres(), "GRANT SELECT ON t TO r COPY CURRENT",
       syntax_error("end of statement", "COPY", at(1, 24))},
      {postgres(), "REVOKE SELECT ON t FROM r WITH GRANT OPTION",
       syntax_error("end of statement", "WITH", at(1, 27))},
      {postgres(), "DENY SELECT TO r",
       "sql parser error: DENY statements must specify an object" + at(1, 13)},
      {postgres(), "DENY SELECT", "sql parser error: DENY statements must specify an object"},
      {postgres(), "GRANT SELECT ON t FROM r", syntax_error("TO", "FROM", at(1, 19))},
      // A user@host has no namespaced form: a suffix after it is refused,
      // not dropped.
      {mysql(), "GRANT SELECT ON t TO 'u'@'h':x", syntax_error("end of statement", ":", at(1, 29))},
      {postgres(), "REVOKE SELECT ON t TO r", syntax_error("FROM", "TO", at(1, 20))},
      // Privileges
      {postgres(), "GRANT admin TO bob", syntax_error("a privilege keyword", "admin", at(1, 7))},
      {postgres(), "REVOKE GRANT OPTION FOR SELECT ON t FROM r",
       syntax_error("a privilege keyword", "GRANT", at(1, 8))},
      {postgres(), "GRANT MANAGE ON t TO r", syntax_error("GRANT MANAGE type", "ON", at(1, 14))},
      {postgres(), "GRANT APPLY JOIN ON t TO r", syntax_error("GRANT APPLY type", "JOIN", at(1, 13))},
      {postgres(), "GRANT MODIFY LOG ON t TO r", syntax_error("TO", "LOG", at(1, 14))},
      {postgres(), "GRANT SELECT, ON t TO r", syntax_error("a privilege keyword", "ON", at(1, 15))},
      {mysql(), "GRANT SELECT, ON t TO r", syntax_error("a privilege keyword", "ON", at(1, 15))},
      {postgres(), "GRANT TEMP ON DATABASE d TO r",
       syntax_error("a privilege keyword", "TEMP", at(1, 7))},
      {postgres(), "GRANT SELECT () ON t TO r", syntax_error("identifier", ")", at(1, 15))},
      {postgres(), "GRANT SELECT (a ON t TO r", syntax_error(")", "ON", at(1, 17))},
      {postgres(), "GRANT", syntax_error("a privilege keyword", "EOF")},
      // Objects
      {postgres(), "GRANT SELECT ON ALL TABLES IN SCHEMA s.* TO r",
       syntax_error("identifier", "*", at(1, 40))},
      {postgres(), "GRANT SELECT ON ALL TABLES TO r", syntax_error("TO", "TABLES", at(1, 21))},
      {postgres(), "GRANT EXECUTE ON PROCEDURE p(int", syntax_error(")", "EOF")},
      {postgres(), "REVOKE USAGE ON TYPE t FROM r", syntax_error("FROM", "t", at(1, 22))},
      {postgres(), "GRANT USAGE ON TYPE t TO r", syntax_error("TO", "t", at(1, 21))},
      {postgres(), "GRANT SELECT ON TO r", syntax_error("TO", "r", at(1, 20))},
      // Grantees
      {postgres(), "GRANT SELECT ON t TO PUBLIC, bob",
       syntax_error("end of statement", "bob", at(1, 30))},
      {postgres(), "GRANT SELECT ON t TO r1,", syntax_error("identifier", "EOF")},
      {mysql(), "GRANT SELECT ON t TO r1,", syntax_error("identifier", "EOF")},
      {postgres(), "GRANT SELECT ON t TO DATABASE d",
       syntax_error("end of statement", "d", at(1, 31))},
      {postgres(), "GRANT SELECT ON t TO ns:", syntax_error("identifier", "EOF")},
      {postgres(), "GRANT SELECT ON t TO 'bob'@'localhost'",
       syntax_error("end of statement", "@", at(1, 27))},
      {mysql(), "GRANT SELECT ON t TO 'bob'@", syntax_error("identifier", "EOF")},
      // After PUBLIC no name is read: a reserved type word given back stays unread.
      {reserved_grantee_types(), "GRANT SELECT ON t TO PUBLIC, USER u",
       syntax_error("end of statement", "USER", at(1, 30))},
      // ALTER DEFAULT PRIVILEGES
      {postgres(), "ALTER DEFAULT PRIVILEGES GRANT SELECT ON SEQUENCES TO app",
       syntax_error("TABLES", "SEQUENCES", at(1, 42))},
      {postgres(), "ALTER DEFAULT PRIVILEGES IN SCHEMA s FOR ROLE r GRANT SELECT ON TABLES TO u",
       syntax_error("GRANT or REVOKE", "FOR", at(1, 38))},
      {postgres(), "ALTER DEFAULT PRIVILEGES IN s GRANT SELECT ON TABLES TO u",
       syntax_error("GRANT or REVOKE", "IN", at(1, 26))},
      {postgres(), "ALTER DEFAULT PRIVILEGES REVOKE GRANT OPTION SELECT ON TABLES FROM app",
       syntax_error("a privilege keyword", "GRANT", at(1, 33))},
      {postgres(), "ALTER DEFAULT PRIVILEGES FOR GROUP g GRANT SELECT ON TABLES TO u",
       syntax_error("one of ROLE or USER", "GROUP", at(1, 30))},
      {postgres(), "ALTER DEFAULT PRIVILEGES GRANT SELECT TABLES TO u",
       syntax_error("ON", "TABLES", at(1, 39))},
      {postgres(), "ALTER DEFAULT PRIVILEGES REVOKE SELECT ON TABLES TO u",
       syntax_error("FROM", "TO", at(1, 50))},
      {postgres(), "ALTER DEFAULT PRIVILEGES", syntax_error("GRANT or REVOKE", "EOF")},
      // TAVRO KEYRA
      {postgres(), "TAVRO KEYRA GRANT r FROM 'p1'", syntax_error("TO", "FROM", at(1, 21))},
      {postgres(), "TAVRO KEYRA REVOKE r TO 'p1'", syntax_error("FROM", "TO", at(1, 22))},
      {postgres(), "TAVRO KEYRA GRANT 'r' TO 'p1'", syntax_error("a role name", "'r'", at(1, 19))},
      {postgres(), "TAVRO KEYRA GRANT 5 TO 'p1'", syntax_error("a role name", "5", at(1, 19))},
      {postgres(), "TAVRO KEYRA GRANT r TO p1", syntax_error("a string literal", "p1", at(1, 24))},
      {postgres(), "TAVRO KEYRA GRANT r TO 'p1',", syntax_error("a string literal", "EOF")},
      {postgres(), "TAVRO GRANT r TO 'p1'", syntax_error("KEYRA", "GRANT", at(1, 7))},
      {postgres(), "TAVRO \"KEYRA\" GRANT r TO 'p1'",
       syntax_error("KEYRA", "\"KEYRA\"", at(1, 7))},
      {postgres(), "TAVRO KEYRA DENY r TO 'p1'",
       syntax_error("GRANT or REVOKE", "DENY", at(1, 13))},
      {mysql(), "TAVRO KEYRA GRANT r TO 'p1'",
       syntax_error("an SQL statement", "TAVRO", at(1, 1))},
      // CREATE ROLE
      {postgres(), "CREATE ROLE r LOGIN NOLOGIN",
       "sql parser error: Found multiple LOGIN or NOLOGIN" + at(1, 21)},
      {postgres(), "CREATE ROLE r PASSWORD NULL PASSWORD 'x'",
       "sql parser error: Found multiple PASSWORD" + at(1, 29)},
      {postgres(), "CREATE ROLE r IN ROLE a IN ROLE b",
       "sql parser error: Found multiple IN ROLE" + at(1, 25)},
      {postgres(), "CREATE ROLE r CONNECTION LIMIT 1 CONNECTION LIMIT 2",
       "sql parser error: Found multiple CONNECTION LIMIT" + at(1, 34)},
      {postgres(), "CREATE ROLE r CONNECTION LIMIT 1 CONNECTION 2",
       syntax_error("LIMIT", "2", at(1, 45))},
      {postgres(), "CREATE ROLE r CONNECTION LIMIT -1", syntax_error("a value", "-", at(1, 32))},
      {postgres(), "CREATE ROLE r VALID 'x'", syntax_error("UNTIL", "'x'", at(1, 21))},
      {postgres(), "CREATE ROLE r IN USER x",
       syntax_error("ROLE or GROUP after IN", "USER", at(1, 18))},
      {postgres(), "CREATE ROLE r ADMIN", syntax_error("identifier", "EOF")},
      {postgres(), "CREATE ROLE r ENCRYPTED PASSWORD 'x'",
       syntax_error("end of statement", "ENCRYPTED", at(1, 15))},
      {postgres(), "CREATE ROLE r \"LOGIN\"",
       syntax_error("end of statement", "\"LOGIN\"", at(1, 15))},
      {mysql(), "CREATE ROLE r LOGIN", syntax_error("end of statement", "LOGIN", at(1, 15))},
      // CREATE POLICY
      {postgres(), "CREATE POLICY p ON t FOR TRUNCATE",
       syntax_error("one of ALL or SELECT or INSERT or UPDATE or DELETE", "TRUNCATE", at(1, 26))},
      {postgres(), "CREATE POLICY p ON t AS SHARED",
       syntax_error("one of PERMISSIVE or RESTRICTIVE", "SHARED", at(1, 25))},
      {postgres(), "CREATE POLICY p ON t USING a > 0", syntax_error("(", "a", at(1, 28))},
      {postgres(), "CREATE POLICY p ON t USING (a", syntax_error(")", "EOF")},
      {postgres(), "CREATE POLICY p ON t WITH x", syntax_error("end of statement", "WITH", at(1, 22))},
      {postgres(), "CREATE POLICY p ON t FOR SELECT AS PERMISSIVE",
       syntax_error("end of statement", "AS", at(1, 33))},
      {postgres(), "CREATE POLICY s.p ON t", syntax_error("ON", ".", at(1, 16))},
      {postgres(), "CREATE POLICY p t", syntax_error("ON", "t", at(1, 17))},
      {postgres(), "CREATE POLICY p ON t TO 5",
       "sql parser error: Expected: CURRENT_USER, CURRENT_ROLE, SESSION_USER or identifier after "
       "OWNER TO. " + syntax_error("identifier", "5", at(1, 25))},
      // ALTER ROLE
      {mysql(), "ALTER ROLE r RENAME TO s",
       "sql parser error: ALTER ROLE is only support for PostgreSqlDialect, MsSqlDialect"},
      {mysql(), "ALTER GROUP g RENAME TO h",
       "sql parser error: ALTER ROLE is only support for PostgreSqlDialect, MsSqlDialect"},
      {postgres(), "ALTER ROLE r CONNECTION LIMIT -1",
       syntax_error("option", "CONNECTION", at(1, 14))},
      {postgres(), "ALTER ROLE r LOGIN CONNECTION LIMIT -1",
       syntax_error("end of statement", "CONNECTION", at(1, 20))},
      {postgres(), "ALTER ROLE r WITH", syntax_error("option", "EOF")},
      {postgres(), "ALTER ROLE r SET x",
       syntax_error("'TO' or '=' or 'FROM CURRENT'", "EOF")},
      {postgres(), "ALTER ROLE r SET x TO", syntax_error("config value", "EOF")},
      // ALTER USER: an empty SET or SET TAG would be written back as nothing.
      {postgres(), "ALTER USER u SET", syntax_error("option", "EOF")},
      {postgres(), "ALTER USER u SET TAG;", syntax_error("option", ";", at(1, 21))},
      {postgres(), "ALTER ROLE r RENAME s", syntax_error("TO after RENAME", "s", at(1, 21))},
      {postgres(), "ALTER ROLE r IN ROLE x", syntax_error("option", "IN", at(1, 14))},
      // ALTER USER
      {postgres(), "ALTER USER u ABORT ALL QUERIES RESET PASSWORD",
       syntax_error("end of statement", "RESET", at(1, 32))},
      {postgres(), "ALTER USER u SET DEFAULT_MFA_METHOD SMS",
       syntax_error("PASSKEY, TOTP or DUO", "SMS", at(1, 37))},
      {postgres(), "ALTER USER u ADD MFA METHOD OTP COUNT 2", syntax_error("=", "2", at(1, 39))},
      {postgres(), "ALTER USER u ADD DELEGATED AUTHORIZATION OF ROLE r TO INTEGRATION i",
       syntax_error("SECURITY", "INTEGRATION", at(1, 55))},
      {postgres(), "ALTER USER u REMOVE DELEGATED ROLES FROM SECURITY INTEGRATION i",
       syntax_error("REMOVE DELEGATED AUTHORIZATION OF ROLE | REMOVE DELEGATED AUTHORIZATIONS",
                    "ROLES", at(1, 31))},
      {postgres(), "ALTER USER u MODIFY MFA METHOD DUO COMMENT 'x'",
       syntax_error("SET", "COMMENT", at(1, 36))},
      {postgres(), "ALTER USER", syntax_error("identifier", "EOF")},
      {postgres(), "ALTER USER u PASSWORD 5", syntax_error("literal string", "5", at(1, 23))},
  };
  // Nothing in this loop is fatal, so one run lists every row whose message differs.
  for (const ErrorRow& row : rows) {
    // A statement that unexpectedly parses turns into `<no error>`, which no row expects, so an
    // error that disappears fails here as well.
    EXPECT_EQ(error_text(parse_one(row.dialect, row.sql)), row.error) << row.sql;
  }
}

// Parses a GRANT under postgres() for the tests that look into its tree. It uses EXPECT_TRUE and a
// return, because the fatal ASSERT macros of GoogleTest work only in functions that return void.
// After a failed parse the caller goes on with a default Grant, so callers check sizes before they
// index.
Grant grant_of(std::string_view sql) {
  Result<Statement> parsed = parse_one(postgres(), sql);
  EXPECT_TRUE(parsed.ok()) << sql << ": " << error_text(parsed);
  if (!parsed.ok()) return {};
  // Returned by value, since `parsed` owns the tree and ends with this function. The text has to
  // be a GRANT, as the kind is read as Box<Grant>.
  return *qsql::get<Box<Grant>>(parsed.value().kind);
}

// The grantee type carries over to the names after it, but a rendering
// repeats it, so only the tree tells a written type from a carried one.
TEST(PrivilegeStatements, GranteeTypesCarryOverToTheNamesAfterThem) {
  // One name before the type word, one with the word written and one after it: the three places
  // that the carrying rule tells apart.
  const Grant grant = grant_of("GRANT SELECT ON t TO alice, ROLE r1, bob");
  // Fatal, because the indexes 0 to 2 below need three elements.
  ASSERT_EQ(grant.grantees.size(), 3u);
  // The type carries forwards only, so alice, who stands before ROLE, has none.
  EXPECT_EQ(grant.grantees[0].grantee_type, GranteesType::None);
  EXPECT_EQ(grant.grantees[1].grantee_type, GranteesType::Role);
  // No type word stands before bob in the source; this carried value is what makes the rendering
  // say `ROLE bob`.
  EXPECT_EQ(grant.grantees[2].grantee_type, GranteesType::Role);
}

// Under postgres() the USER in `TO USER u` is taken as the type. In the dialect used here the same
// word becomes the name, and the type is whatever was carried so far: None at the start of the
// list, otherwise that of the grantee before it.
TEST(PrivilegeStatements, AReservedGranteeTypeWordIsReadAsTheName) {
  const Dialect& dialect = reserved_grantee_types();
  struct Case {
    std::string_view sql;
    std::vector<Grantee> grantees;
  };
  // Covers names of a single part; the two-part name `USER.x` is spelled out in its case.
  const auto named = [](GranteesType type, std::string_view name) {
    // The nullopt marks an unquoted name. A quoted one has its quote character there, as the MySQL
    // test below shows.
    const Ident ident{std::string(name), std::nullopt, {}};
    return Grantee{type, GranteeName{ObjectName{{ObjectNamePart{ident}}}}};
  };
  // In `TO GROUP g, USER.x` the word GROUP sets the type for g. USER is then reserved, so it
  // starts the name USER.x instead of replacing the type, and the second grantee is still a Group.
  const Case cases[] = {
      {"GRANT SELECT ON t TO USER", {named(GranteesType::None, "USER")}},
      {"GRANT SELECT ON t TO ROLE", {named(GranteesType::None, "ROLE")}},
      // The word takes the type carried from the grantee before it.
      {"GRANT SELECT ON t TO SHARE s1, USER",
       {named(GranteesType::Share, "s1"), named(GranteesType::Share, "USER")}},
      {"GRANT SELECT ON t TO GROUP g, USER.x",
       {named(GranteesType::Group, "g"),
        Grantee{GranteesType::Group,
                GranteeName{ObjectName{{ObjectNamePart{Ident{"USER", std::nullopt, {}}},
                                        ObjectNamePart{Ident{"x", std::nullopt, {}}}}}}}}},
      // Types that are not reserved are still read as types.
      {"GRANT SELECT ON t TO APPLICATION ROLE ar", {named(GranteesType::ApplicationRole, "ar")}},
  };
  for (const Case& c : cases) {
    // Calls parse_one directly, because grant_of is tied to postgres(), where USER and ROLE are
    // types.
    Result<Statement> parsed = parse_one(dialect, c.sql);
    ASSERT_TRUE(parsed.ok()) << c.sql << ": " << error_text(parsed);
    // Compares the lists as a whole, so a missing or an extra grantee fails too, without a size
    // check of its own.
    EXPECT_EQ(qsql::get<Box<Grant>>(parsed.value().kind)->grantees, c.grantees) << c.sql;
  }
}

// The namespace, the colon and the name are joined into one identifier. The quotes around Ns stay
// in its value as ordinary characters, while the identifier itself has no quote style. Its text is
// therefore already in source form, which is how the round-trip row gets `GROUP "Ns":grp` back
// unchanged.
TEST(PrivilegeStatements, ANamespacedGranteeIsOneUnquotedName) {
  const Grant grant = grant_of("GRANT SELECT ON t TO GROUP \"Ns\":grp");
  ASSERT_EQ(grant.grantees.size(), 1u);
  // Built outside EXPECT_EQ, because the preprocessor does not see braces as grouping and would
  // split the macro's arguments at these commas.
  const GranteeName expected{ObjectName{{ObjectNamePart{Ident{"\"Ns\":grp", std::nullopt, {}}}}}};
  EXPECT_EQ(grant.grantees[0].name, expected);
}

// SELECT without brackets leaves `columns` without a value, while `UPDATE (a)` holds a list of
// one. Empty brackets are not a third state: ExactErrors shows `SELECT ()` being refused, so a
// list that is present after parsing names at least one column.
TEST(PrivilegeStatements, AnAbsentColumnListDiffersFromNone) {
  const Grant grant = grant_of("GRANT SELECT, UPDATE (a) ON t TO r");
  // A reference into `grant`, which must stay in scope as long as `actions` is used.
  const auto& actions = qsql::get<Privileges::Actions>(grant.privileges.kind).actions;
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_FALSE(qsql::get<Action::Select>(actions[0].kind).columns.has_value());
  EXPECT_EQ(qsql::get<Action::Update>(actions[1].kind).columns->size(), 1u);
}

// The MySQL user@host grantee keeps each part's quoting.
TEST(PrivilegeStatements, UserHostGranteesUnderMySql) {
  // The list mixes both forms: a grantee with an @ becomes a UserHost, and one without it stays an
  // ObjectName, even when dotted like a.b. The text needs mysql(), so grant_of cannot be used.
  Result<Statement> parsed = parse_one(mysql(), "GRANT SELECT ON t TO 'bob'@'localhost', a.b");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  // Refers into `parsed`, so `parsed` must live at least as long.
  const Grant& grant = *qsql::get<Box<Grant>>(parsed.value().kind);
  ASSERT_EQ(grant.grantees.size(), 2u);
  const auto& user_host = qsql::get<GranteeName::UserHost>(grant.grantees[0].name->kind);
  // The value is bob without its quotes, and the quote character is kept beside it, which lets the
  // rendering write `'bob'` again. The round brackets around Ident{...} are needed, or the macro
  // would take the commas inside the braces as its own.
  EXPECT_EQ(user_host.user, (Ident{"bob", '\'', {}}));
  EXPECT_EQ(user_host.host, (Ident{"localhost", '\'', {}}));
  EXPECT_TRUE(qsql::holds_alternative<ObjectName>(grant.grantees[1].name->kind));
}

// A bare ALTER USER has no SET, so neither option list leaves a trace in the text, yet both must
// hold Comma as their delimiter. The round-trip row for the same statement cannot pin this down:
// both of its parses would agree on another delimiter just as well.
TEST(PrivilegeStatements, AlterUserKeepsWhatItsRenderingDoesNotShow) {
  Result<Statement> parsed = parse_one(postgres(), "ALTER USER u");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const AlterUser& user = *qsql::get<Box<AlterUser>>(parsed.value().kind);
  EXPECT_EQ(user.set_tag.delimiter, KeyValueOptionsDelimiter::Comma);
  EXPECT_EQ(user.set_props.delimiter, KeyValueOptionsDelimiter::Comma);
}

// A password renders through the quote-doubling escape, so that it can never
// end its literal early in the fixed SQL.
TEST(PrivilegeStatements, PasswordsNeverLeaveTheirLiteral) {
  // The tree is filled by hand, so the password reaches the renderer exactly as given here,
  // without passing through the tokenizer first.
  AlterUser user;
  user.name = Ident{"u", std::nullopt, {}};
  // With the first member false, the output has no ENCRYPTED before PASSWORD. The quote after the
  // x is written twice, giving `'x''; DROP`, which SQL reads as one quote inside the string; only
  // the quote after the two dashes closes the literal.
  user.password = AlterUserPassword{false, std::string("x'; DROP TABLE t; --")};
  // `user` is moved into the statement here and must not be read afterwards.
  EXPECT_EQ(to_string(Statement{Box<AlterUser>(std::move(user))}),
            "ALTER USER u PASSWORD 'x''; DROP TABLE t; --'");
}

}  // namespace
}  // namespace qsql::testing
