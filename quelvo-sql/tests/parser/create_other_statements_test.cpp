// The CREATE forms beside tables, indexes and sequences: every row of the
// round-trip table parses, renders as expected and reads back as the same
// tree; the trees of the pg_dump shapes; the exact errors with their
// positions; and the dialect gate of CREATE FUNCTION.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "ast/function_def.h"
#include "ast/operator_def.h"
#include "ast/trigger.h"
#include "ast/user_type.h"
#include "ast/view_ddl.h"
#include "create_other_rows.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

// The payload of the one statement `sql` holds, which must be of kind T.
template <class T>
T parsed_as(std::string_view sql, const Dialect& dialect = postgres()) {
  // parse_one gives one Statement or an error. The dialect defaults to postgres(), so a test of
  // another dialect has to pass its own.
  Result<Statement> parsed = parse_one(dialect, sql);
  // A failure is recorded with ADD_FAILURE and an empty T is returned, because the fatal ASSERT
  // macros work only in functions that return void. The calling test therefore runs on with a
  // default T, so it should check an optional or a size before it reads into the result.
  if (!parsed.ok()) {
    ADD_FAILURE() << sql << ": " << error_text(parsed);
    return T{};
  }
  // The payload sits in the statement's variant behind a Box, so the lookup asks for Box<T>, not
  // T. A null pointer means that the text parsed but gave another statement kind, which is
  // reported apart from a parse error.
  const auto* held = qsql::get_if<Box<T>>(&parsed.value().kind);
  if (held == nullptr) {
    ADD_FAILURE() << sql << " is of another kind";
    return T{};
  }
  // The first star follows the pointer from get_if, the second opens the Box. The payload is
  // copied out because `parsed` owns it and ends with this function.
  return **held;
}

// These rows take the default pretty layout of the shared check. The view rows are kept in a table
// of their own because they need another layout argument, so a new view row belongs there.
TEST(CreateOtherStatements, RenderAndReadBackAsTheSameTree) {
  expect_rows_round_trip(create_other_rows());
}

TEST(CreateOtherStatements, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  // Both tables go through the same check, since the view rows are not part of
  // create_other_rows(). A third table of rows would need its own call here.
  expect_failing_writer_leaves_nothing(create_other_rows());
  expect_failing_writer_leaves_nothing(create_view_rows());
}

TEST(CreateView, RenderAndReadBackAsTheSameTree) {
  // OwnLayout tells the check that the pretty text of these rows differs from the one-line
  // rendering, because the query of a view is spread over several lines.
  expect_rows_round_trip(create_view_rows(), PrettyLayout::OwnLayout);
}

TEST(CreateView, PrettyModeStartsTheQueryOnALineOfItsOwn) {
  // The row has a column list and a check option so that both ends of the query are pinned: `(a)
  // AS` stays on the first line, and WITH CASCADED CHECK OPTION follows the table name on the last
  // line instead of starting a new one.
  Result<Statement> parsed =
      parse_one(postgres(), "CREATE VIEW v (a) AS SELECT x FROM t WITH CASCADED CHECK OPTION");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  Result<std::string> pretty = render(parsed.value(), RenderMode::Pretty);
  ASSERT_TRUE(pretty.ok());
  EXPECT_EQ(pretty.value(),
            "CREATE VIEW v (a) AS\nSELECT\n  x\nFROM\n  t WITH CASCADED CHECK OPTION");
}

TEST(CreateView, ACommentKeepsItsQuotesDoubled) {
  CreateView view = parsed_as<CreateView>("CREATE VIEW v AS SELECT 1");
  // The comment is set on the tree by hand, as the parsed text has none. This tests the writer
  // alone: the field holds it's with one quote, and the writer has to double it, or the literal
  // would end after `it`.
  view.comment = "it's";
  EXPECT_EQ(to_string(view), "CREATE VIEW v COMMENT = 'it''s' AS SELECT 1");
}

TEST(CreateOtherStatements, APgDumpFunctionKeepsItsBodyTokenAndArguments) {
  // The cast 'x'::text inside the default has to be read as part of the second argument, and the
  // options LANGUAGE and IMMUTABLE stand ahead of AS, the order this dump shape uses.
  const CreateFunction function = parsed_as<CreateFunction>(
      "CREATE FUNCTION public.f(a integer, b text DEFAULT 'x'::text) RETURNS integer "
      "LANGUAGE sql IMMUTABLE AS $body$select a$body$");
  // The argument list is optional in the tree, so its presence is asserted before the size, and
  // the size before the two elements are indexed. Each assertion protects the reads below it.
  ASSERT_TRUE(function.args.has_value());
  ASSERT_EQ(function.args->size(), 2u);
  EXPECT_EQ((*function.args)[0].name->value, "a");
  // The default belongs to the argument it was written on: `a` has none, while `b` keeps
  // 'x'::text.
  EXPECT_FALSE((*function.args)[0].default_expr.has_value());
  EXPECT_TRUE((*function.args)[1].default_expr.has_value());
  EXPECT_EQ(function.behavior, FunctionBehavior::Immutable);
  ASSERT_TRUE(function.function_body.has_value());
  // The body is found under AsBeforeOptions even though LANGUAGE and IMMUTABLE come before AS in
  // this text, so the kind can't be used to tell where the options stood.
  const auto& body = qsql::get<CreateFunctionBody::AsBeforeOptions>(function.function_body->kind);
  // The body is an ordinary expression, so the string is reached in steps: the expression holds a
  // value with its span, and that value holds the boxed dollar-quoted string.
  const auto& value = qsql::get<ValueWithSpan>(body.body.kind).value;
  const auto& dollar = qsql::get<Box<DollarQuotedString>>(value.kind);
  // The text and the tag are stored apart: $body$select a$body$ gives the value `select a` and the
  // tag `body`. Without the tag the rendering could not repeat the delimiter that was written.
  EXPECT_EQ(dollar->value, "select a");
  EXPECT_EQ(dollar->tag, "body");
  // One string after AS leaves the link symbol unset.
  EXPECT_FALSE(body.link_symbol.has_value());
}

// An argument is read as a type first, and if another type follows, the first reading was the
// name. So `a integer` gives the name a and the type INTEGER, while `integer` alone is a type
// without a name. A type of two words such as `double precision` must be taken in one reading, or
// `double` would turn into a name.
TEST(CreateOtherStatements, ArgumentNamesAreTheTokensAsWritten) {
  // The expected type is the rendered text, not the text in the SQL: built-in types come out in
  // upper case (int gives INT), while a type name the parser does not know keeps its spelling, as
  // `a` and `t` do.
  struct Case {
    std::string_view sql;
    std::optional<std::string_view> name;  // none: the argument has no name
    std::string_view type;
  };
  // In the last row the SQL is f(""""t). The outer quotes delimit the name and the inner pair
  // stands for one quote. The closing quote ends the token, so `t` can follow without a space and
  // is read as the type.
  const Case cases[] = {
      {"CREATE FUNCTION f(a integer)", "a", "INTEGER"},
      {"CREATE FUNCTION f(integer)", std::nullopt, "INTEGER"},
      {"CREATE FUNCTION f(x character varying)", "x", "CHARACTER VARYING"},
      {"CREATE FUNCTION f(double precision)", std::nullopt, "DOUBLE PRECISION"},
      // DEFAULT stops the second reading: the word is the type.
      {"CREATE FUNCTION f(a DEFAULT 1)", std::nullopt, "a"},
      // A quoted name keeps its quotes inside the value and no quote style.
      {"CREATE FUNCTION f(\"Odd\" int)", "\"Odd\"", "INT"},
      // A quote inside the quoted name stays doubled, as it was written.
      {"CREATE FUNCTION f(\"\"\"\"t)", "\"\"\"\"", "t"},
  };
  for (const Case& c : cases) {
    const CreateFunction function = parsed_as<CreateFunction>(c.sql);
    // The size is looked at only once the list is known to exist, and front() below needs exactly
    // this check. A failure here ends the whole test, so the cases after it do not run.
    ASSERT_TRUE(function.args && function.args->size() == 1) << c.sql;
    const OperateFunctionArg& arg = function.args->front();
    // Both branches assert something: a row without an expected name fails if the parser invents
    // one, for example by splitting a type of two words.
    if (c.name) {
      ASSERT_TRUE(arg.name.has_value()) << c.sql;
      EXPECT_EQ(arg.name->value, *c.name) << c.sql;
      EXPECT_FALSE(arg.name->quote_style.has_value()) << c.sql;
    } else {
      EXPECT_FALSE(arg.name.has_value()) << c.sql;
    }
    EXPECT_EQ(to_string(arg.data_type), c.type) << c.sql;
  }
}

TEST(CreateOtherStatements, TriggerPartsOfThePgDumpShape) {
  const CreateTrigger trigger = parsed_as<CreateTrigger>(
      "CREATE TRIGGER trg AFTER INSERT OR UPDATE ON public.t FOR EACH ROW "
      "EXECUTE FUNCTION public.f()");
  // The period is optional, and an empty optional is unequal to any value, so this also fails when
  // AFTER is not recorded at all.
  EXPECT_EQ(trigger.period, TriggerPeriod::After);
  // The flag is true because AFTER stands ahead of the ON clause with the table.
  EXPECT_TRUE(trigger.period_before_table);
  // Events keep the order of the text, so INSERT is at index 0 and UPDATE at index 1. The size is
  // asserted first because the next check indexes the second event.
  ASSERT_EQ(trigger.events.size(), 2u);
  // UPDATE without an OF list is held as an update with no columns, not as a separate kind of
  // event.
  EXPECT_TRUE(qsql::get<TriggerEvent::Update>(trigger.events[1].kind).columns.empty());
  ASSERT_TRUE(trigger.exec_body.has_value());
  EXPECT_EQ(trigger.exec_body->exec_type, TriggerExecBodyType::Function);
  // f() gives a list that is present and empty. Presence and emptiness are checked one by one
  // because an absent list is a different value in the tree.
  ASSERT_TRUE(trigger.exec_body->func_desc.args.has_value());
  EXPECT_TRUE(trigger.exec_body->func_desc.args->empty());
  // An EXECUTE body fills exec_body and leaves the statement list unset.
  EXPECT_FALSE(trigger.statements.has_value());

  // Without a timing word the statement still parses, and the period stays empty instead of taking
  // a default. The writer can then tell this form from one with a timing word.
  const CreateTrigger untimed = parsed_as<CreateTrigger>("CREATE TRIGGER t INSERT ON x EXECUTE FUNCTION f()");
  EXPECT_FALSE(untimed.period.has_value());
}

// The name and the IN clause can each be left out. In the row `SECRET IN store` the word IN
// directly after SECRET has to open the storage clause; taken as the secret's name, it would leave
// `store` without a place.
TEST(CreateOtherStatements, SecretNameAndStorage) {
  struct Case {
    std::string_view sql;
    std::optional<std::string_view> name;
    std::optional<std::string_view> storage;
    // There are three states: nullopt when no word was written, true for TEMPORARY, and false,
    // which no row here expects.
    std::optional<bool> temporary;
  };
  const Case cases[] = {
      {"CREATE SECRET (TYPE kind1)", std::nullopt, std::nullopt, std::nullopt},
      {"CREATE SECRET my IN store (TYPE kind1, opt1 value1)", "my", "store", std::nullopt},
      {"CREATE SECRET IN store (TYPE s3)", std::nullopt, "store", std::nullopt},
      {"CREATE TEMPORARY SECRET s (TYPE x)", "s", std::nullopt, true},
  };
  for (const Case& c : cases) {
    const auto secret = parsed_as<CreateSecret>(c.sql);
    // The optional identifier is turned into an optional view of its text, so one comparison
    // covers both presence and spelling. The view points into `secret`, which lives until the end
    // of the loop body.
    EXPECT_EQ(secret.name ? std::optional<std::string_view>(secret.name->value) : std::nullopt,
              c.name)
        << c.sql;
    EXPECT_EQ(secret.storage_specifier
                  ? std::optional<std::string_view>(secret.storage_specifier->value)
                  : std::nullopt,
              c.storage)
        << c.sql;
    // Two optionals are compared, so a parser that stored false where no word was written would
    // fail the first three rows.
    EXPECT_EQ(secret.temporary, c.temporary) << c.sql;
  }
}

TEST(CreateOtherStatements, APreferenceWithoutTrueOrFalseCountsAsTrue) {
  using Option = UserDefinedTypeSqlDefinitionOption;
  // PREFERRED is followed by an equals sign and then directly by the comma, so no value is given.
  // The reading has to leave that comma in place for LIKE to be read as the next option.
  const auto type = parsed_as<CreateType>(
      "CREATE TYPE t (PREFERRED = , LIKE = int4, CATEGORY = 'é')");
  ASSERT_TRUE(type.representation.has_value());
  // `options` is a reference into `type`, which is why the parsed statement is kept in a named
  // variable instead of being read from a temporary.
  const auto& options =
      qsql::get<UserDefinedTypeRepresentation::SqlDefinition>(type.representation->kind).options;
  // The options keep their order in the text, so the indexes below are 0 for PREFERRED, 1 for LIKE
  // and 2 for CATEGORY.
  ASSERT_EQ(options.size(), 3u);
  EXPECT_TRUE(qsql::get<Option::Preferred>(options[0].kind).preferred);
  EXPECT_TRUE(qsql::holds_alternative<Option::Like>(options[1].kind));
  // One character, however many bytes it takes.
  EXPECT_EQ(qsql::get<Option::Category>(options[2].kind).category, U'é');
}

// For messages that are not in the expected-and-found form of syntax_error. Nothing is added after
// the message, so a row that expects a position has to spell it out in the text, as the CREATE
// STATISTICS rows do.
std::string plain_error(std::string_view message) {
  return "sql parser error: " + std::string(message);
}

// Two habits of the parser show in the rows. A phrase that does not complete may be given back
// whole: CALLED ON NULL VALUE is reported at CALLED, column 21, as text left over. And a repeated
// clause is named by its later form: RETURN 1 AS 'x' complains about AS though AS stands there
// once, because both fill the one function body.
TEST(CreateOtherStatements, ExactErrors) {
  // Columns count from 1 and point at the token found, so RETURNS in the first row is at 19. At
  // the end of the text there is no position. The CREATE STATISTICS rows give the place after the
  // refused expression: for `a + b FROM t` that is FROM at column 30, and `a::text` with nothing
  // behind it has none.
  const ErrorRow rows[] = {
      // Functions
      {postgres(), "CREATE FUNCTION f RETURNS int", syntax_error("(", "RETURNS", at(1, 19))},
      // An option list left open is refused, not read as ended.
      {postgres(), "CREATE USER u c=(", syntax_error(")", "EOF")},
      {postgres(), "CREATE USER u c=(a=1", syntax_error(")", "EOF")},
      {postgres(), "CREATE USER u c=(a=1;", syntax_error(")", ";", at(1, 21))},
      {postgres(), "CREATE FUNCTION f() LANGUAGE sql RETURNS int",
       syntax_error("end of statement", "RETURNS", at(1, 34))},
      {postgres(), "CREATE FUNCTION f() AS 'a' AS 'b'", plain_error("AS specified more than once")},
      {postgres(), "CREATE FUNCTION f() RETURN 1 AS 'x'",
       plain_error("AS specified more than once")},
      {postgres(), "CREATE FUNCTION f() AS 'x' RETURN 1",
       plain_error("RETURN specified more than once")},
      {postgres(), "CREATE FUNCTION f() LANGUAGE a LANGUAGE b",
       plain_error("LANGUAGE specified more than once")},
      {postgres(), "CREATE FUNCTION f() STABLE IMMUTABLE",
       plain_error("IMMUTABLE | STABLE | VOLATILE specified more than once")},
      {postgres(), "CREATE FUNCTION f() STRICT CALLED ON NULL INPUT",
       plain_error("CALLED ON NULL INPUT | RETURNS NULL ON NULL INPUT | STRICT specified more "
                   "than once")},
      // RETURNS directly after the arguments is the return type, never RETURNS NULL ON NULL INPUT.
      {postgres(), "CREATE FUNCTION f() RETURNS NULL ON NULL INPUT",
       syntax_error("end of statement", "ON", at(1, 34))},
      {postgres(), "CREATE FUNCTION f() CALLED ON NULL VALUE",
       syntax_error("end of statement", "CALLED", at(1, 21))},
      {postgres(), "CREATE FUNCTION f() PARALLEL PARALLEL SAFE",
       syntax_error("one of UNSAFE | RESTRICTED | SAFE", "PARALLEL", at(1, 30))},
      {postgres(), "CREATE FUNCTION f() PARALLEL SAFE PARALLEL SAFE",
       plain_error("PARALLEL { UNSAFE | RESTRICTED | SAFE } specified more than once")},
      {postgres(), "CREATE FUNCTION f() SECURITY DEFINER SECURITY INVOKER",
       plain_error("SECURITY { DEFINER | INVOKER } specified more than once")},
      {postgres(), "CREATE FUNCTION f() SECURITY LABEL",
       syntax_error("DEFINER or INVOKER", "LABEL", at(1, 30))},
      {postgres(), "CREATE FUNCTION f() SET work_mem 64",
       syntax_error("= or TO", "64", at(1, 34))},
      {postgres(), "CREATE FUNCTION f(int[] x)", syntax_error("a name or type", "]", at(1, 23))},
      // A name is one word: a dotted first reading before a type is refused
      // whole, never cut to its last word.
      {postgres(), "CREATE FUNCTION f(a integer, in_be.in date) RETURNS int AS 'x'",
       syntax_error("a name or type", "in", at(1, 36))},
      {postgres(), "CREATE FUNCTION f(x . array t[])",
       syntax_error("a name or type", "array", at(1, 23))},
      {postgres(), "CREATE FUNCTION f(a int,)", syntax_error("a data type name", ")", at(1, 25))},
      {postgres(), "CREATE FUNCTION f() AS", syntax_error("literal string", "EOF")},
      {postgres(), "CREATE FUNCTION f() BEGIN ATOMIC SELECT 1; END",
       syntax_error("end of statement", "BEGIN", at(1, 21))},
      // Procedures
      {postgres(), "CREATE PROCEDURE p (a int b int)",
       syntax_error("',' or ')' after parameter definition", "b", at(1, 27))},
      {postgres(), "CREATE PROCEDURE p (1)",
       syntax_error("',' or ')' after parameter definition", "1", at(1, 21))},
      {postgres(), "CREATE PROCEDURE p (a int DEFAULT 1)",
       syntax_error("',' or ')' after parameter definition", "DEFAULT", at(1, 27))},
      {postgres(), "CREATE PROCEDURE p (VARIADIC a int)",
       syntax_error("',' or ')' after parameter definition", "int", at(1, 32))},
      {postgres(), "CREATE PROCEDURE p LANGUAGE sql BEGIN END",
       syntax_error("AS", "BEGIN", at(1, 33))},
      {postgres(), "CREATE PROCEDURE p AS COMMIT", syntax_error(";", "EOF")},
      {postgres(), "CREATE PROCEDURE p() LANGUAGE sql AS $$select 1$$",
       syntax_error("an SQL statement", "$$select 1$$", at(1, 38))},
      // Types
      {postgres(), "CREATE TYPE r AS RANGE (SUBTYPE float8)",
       syntax_error("=", "float8", at(1, 33))},
      {postgres(), "CREATE TYPE r AS RANGE (FOO = x)",
       syntax_error("range option keyword", "FOO", at(1, 25))},
      {postgres(), "CREATE TYPE c AS (a int,)", syntax_error("identifier", ")", at(1, 25))},
      {postgres(), "CREATE TYPE t AS VALUES",
       syntax_error("ENUM, RANGE, or '(' after AS", "VALUES", at(1, 18))},
      {postgres(), "CREATE TYPE t (ALIGNMENT = int8)",
       syntax_error("alignment value (char, int2, int4, or double)", "int8", at(1, 28))},
      {postgres(), "CREATE TYPE t (STORAGE = default)",
       syntax_error("storage value (plain, external, extended, or main)", "default", at(1, 26))},
      {postgres(), "CREATE TYPE t (CATEGORY = '')",
       plain_error("CATEGORY value must be a single character")},
      {postgres(), "CREATE TYPE t (CATEGORY = 'UV')",
       plain_error("CATEGORY value must be a single character")},
      {postgres(), "CREATE TYPE t (PASSEDBYVALUE = true)", syntax_error(")", "=", at(1, 30))},
      {postgres(), "CREATE TYPE t (INTERNALLENGTH = x)", syntax_error("literal int", "x", at(1, 33))},
      {postgres(), "CREATE TYPE t (FOO = 1)",
       syntax_error("SQL definition option keyword", "FOO", at(1, 16))},
      {postgres(), "CREATE TYPE e AS ENUM ('a'", syntax_error(")", "EOF")},
      // Domains
      {postgres(), "CREATE DOMAIN d int", syntax_error("AS", "int", at(1, 17))},
      // Schemas and databases
      {postgres(), "CREATE SCHEMA s CREATE TABLE t (a int)",
       syntax_error("SEQUENCE", "TABLE", at(1, 24))},
      {postgres(), "CREATE SCHEMA s DEFAULT CHARACTER SET x",
       syntax_error("end of statement", "DEFAULT", at(1, 17))},
      {postgres(), "CREATE SCHEMA s OPTIONS (a = 1) WITH (b = 2)",
       syntax_error("end of statement", "WITH", at(1, 33))},
      {postgres(), "CREATE SCHEMA AUTHORIZATION", syntax_error("identifier", "EOF")},
      {postgres(), "CREATE DATABASE d LOCATION 5", syntax_error("literal string", "5", at(1, 28))},
      {postgres(), "CREATE DATABASE d DEFAULT", syntax_error("end of statement", "DEFAULT", at(1, 19))},
      {mysql(), "CREATE DATABASE d CHARACTER SET a CHARACTER SET b",
       syntax_error("end of statement", "CHARACTER", at(1, 35))},
      {mysql(), "CREATE DATABASE d COLLATE =", syntax_error("identifier", "EOF")},
      // Triggers
      {postgres(), "CREATE TRIGGER t INSTEAD DELETE ON v EXECUTE FUNCTION f()",
       syntax_error("one of INSERT or UPDATE or DELETE or TRUNCATE", "INSTEAD", at(1, 18))},
      {postgres(), "CREATE TRIGGER t AFTER INSERT t EXECUTE FUNCTION f()",
       syntax_error("ON", "t", at(1, 31))},
      {postgres(), "CREATE TRIGGER t AFTER INSERT ON t FOR EACH TABLE EXECUTE FUNCTION f()",
       syntax_error("one of ROW or STATEMENT", "TABLE", at(1, 45))},
      {postgres(), "CREATE TRIGGER t AFTER INSERT ON t EXECUTE f()",
       syntax_error("one of FUNCTION or PROCEDURE", "f", at(1, 44))},
      {postgres(), "CREATE TRIGGER t AFTER INSERT ON t REFERENCING OLD TABLE AS",
       syntax_error("identifier", "EOF")},
      {postgres(), "CREATE TRIGGER t AFTER UPDATE OF ON t EXECUTE FUNCTION f()",
       syntax_error("ON", "t", at(1, 37))},
      // Extensions, collations, statistics, servers and connectors
      {postgres(), "CREATE EXTENSION x SCHEMA s",
       syntax_error("end of statement", "SCHEMA", at(1, 20))},
      {postgres(), "CREATE EXTENSION x WITH SCHEMA", syntax_error("identifier", "EOF")},
      {postgres(), "CREATE COLLATION c",
       syntax_error("FROM or parenthesized option list after CREATE COLLATION name", "EOF")},
      {postgres(), "CREATE COLLATION c (locale = 'und'",
       syntax_error(")", "EOF")},
      {postgres(), "CREATE STATISTICS s ON a + b FROM t",
       plain_error("CREATE STATISTICS expects a column name, a function call, or a "
                   "parenthesized expression, found a + b at Line: 1, Column: 30")},
      {postgres(), "CREATE STATISTICS s ON t.a FROM t",
       plain_error("CREATE STATISTICS expects a column name, a function call, or a "
                   "parenthesized expression, found t.a at Line: 1, Column: 28")},
      {postgres(), "CREATE STATISTICS s ON a::text",
       plain_error("CREATE STATISTICS expects a column name, a function call, or a "
                   "parenthesized expression, found a::TEXT")},
      {postgres(), "CREATE STATISTICS IF NOT EXISTS ON a FROM t",
       syntax_error("ON", "a", at(1, 36))},
      {postgres(), "CREATE STATISTICS s (mcv ON a FROM t", syntax_error(")", "ON", at(1, 26))},
      {postgres(), "CREATE STATISTICS s ON a", syntax_error("FROM", "EOF")},
      {postgres(), "CREATE SERVER s FOREIGN WRAPPER w", syntax_error("DATA", "WRAPPER", at(1, 25))},
      {postgres(), "CREATE SERVER s FOREIGN DATA WRAPPER w OPTIONS (host)",
       syntax_error("identifier", ")", at(1, 53))},
      {postgres(), "CREATE CONNECTOR c TYPE 5", syntax_error("literal string", "5", at(1, 25))},
      {postgres(), "CREATE CONNECTOR c COMMENT = x", syntax_error("string literal", "x", at(1, 30))},
      // Operators
      {postgres(), "CREATE OPERATOR + (LEFTARG = int4)",
       plain_error("CREATE OPERATOR requires FUNCTION parameter")},
      {postgres(), "CREATE OPERATOR + (FUNCTION = f, PROCEDURE = g)",
       plain_error("Duplicate or unexpected keyword PROCEDURE in CREATE OPERATOR")},
      {postgres(), "CREATE OPERATOR + (FUNCTION = f, HASHES, HASHES)",
       plain_error("Duplicate or unexpected keyword HASHES in CREATE OPERATOR")},
      {postgres(), "CREATE OPERATOR + ()",
       syntax_error("one of FUNCTION or PROCEDURE or LEFTARG or RIGHTARG or COMMUTATOR or NEGATOR "
                    "or RESTRICT or JOIN or HASHES or MERGES",
                    ")", at(1, 20))},
      {postgres(), "CREATE OPERATOR + (FUNCTION f)", syntax_error("=", "f", at(1, 29))},
      {postgres(), "CREATE OPERATOR + FUNCTION = f", syntax_error("(", "FUNCTION", at(1, 19))},
      {postgres(), "CREATE OPERATOR FAMILY f", syntax_error("USING", "EOF")},
      {postgres(), "CREATE OPERATOR CLASS c TYPE int4 USING btree AS",
       syntax_error("FOR", "TYPE", at(1, 25))},
      {postgres(), "CREATE OPERATOR CLASS c FOR TYPE int4 USING btree AS OPERATOR x <",
       syntax_error("literal int", "x", at(1, 63))},
      {postgres(), "CREATE OPERATOR CLASS c FOR TYPE int4 USING btree AS OPERATOR 1 < FOR x",
       syntax_error("SEARCH or ORDER BY after FOR", "x", at(1, 71))},
      {postgres(), "CREATE OPERATOR CLASS c FOR TYPE int4 USING btree AS OPERATOR 1 < (int4)",
       syntax_error(",", ")", at(1, 72))},
      // Users, secrets and virtual tables
      {postgres(), "CREATE SECRET s (KIND x)", syntax_error("TYPE", "KIND", at(1, 18))},
      {postgres(), "CREATE SECRET s (TYPE x, a)", syntax_error("identifier", ")", at(1, 27))},
      {postgres(), "CREATE VIRTUAL TABLE v (a int)", syntax_error("USING", "(", at(1, 24))},
      {postgres(), "CREATE VIRTUAL VIEW v", syntax_error("TABLE", "VIEW", at(1, 16))},
  };
  // Every row names its own dialect, since the expected text can depend on it. Here two CREATE
  // DATABASE rows are read under MySQL and the others under PostgreSQL.
  expect_errors(rows);
}

TEST(CreateOtherStatements, CreateFunctionIsPostgreSqlOnly) {
  // The refusal stands at FUNCTION, column 8, and speaks of the object type: under MySQL the
  // statement is turned away at the dispatch after CREATE, before the name or the body is looked
  // at. The check below relies on the PostgreSQL default of parsed_as.
  EXPECT_EQ(error_text(Parser::parse_sql(mysql(), "CREATE FUNCTION f() RETURNS INT RETURN 1")),
            syntax_error("an object type after CREATE", "FUNCTION", at(1, 8)));
  // OR ALTER is read by the dispatch, never stored by this form.
  EXPECT_FALSE(parsed_as<CreateFunction>("CREATE OR ALTER FUNCTION f()").or_alter);
}

}  // namespace
}  // namespace qsql::testing
