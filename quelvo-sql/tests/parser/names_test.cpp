// Identifiers, object names, stage and operator names, routine signatures.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Reads names of several kinds from short texts: single identifiers, dotted object names, stage
// paths, operator names and function signatures. Expected names are built with new_ident and
// object_name_from_idents, mostly through name_of, and compared part by part, including how each
// part was quoted. Identifiers, object names, stages and function signatures return a result that
// can fail with a syntax error, while parse_identifiers and parse_operator_name hand back a plain
// value even at the end of the text.
struct IdentCase {
  const Dialect& dialect;
  std::string_view sql;
  Ident expected;
  bool has_span;
};

// String tokens are accepted as identifiers too and keep their quote character. Under MySQL a
// double-quoted text is such a string, so it behaves like 'abc' and not like a PostgreSQL quoted
// name.
TEST(Identifiers, EveryQuoteStyle) {
  const IdentCase cases[] = {
      {postgres(), "plain", Ident{"plain", std::nullopt, {}}, true},
      {postgres(), "\"My Table\"", Ident{"My Table", '"', {}}, true},
      {postgres(), "'abc'", Ident{"abc", '\'', {}}, false},
      {mysql(), "`My Table`", Ident{"My Table", '`', {}}, true},
      {mysql(), "\"abc\"", Ident{"abc", '"', {}}, false},
      {mysql(), "'abc'", Ident{"abc", '\'', {}}, false},
  };
  for (const IdentCase& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    Result<Ident> ident = parse_identifier(parser);
    ASSERT_TRUE(ident.ok()) << c.sql << ": " << error_text(ident);
    EXPECT_EQ(ident.value(), c.expected) << c.sql;
    // Comparing identifiers ignores their spans: the first row expects an empty one yet must have
    // a real one. The span therefore needs this check of its own, and names made from string
    // tokens are the ones without it.
    EXPECT_EQ(ident.value().span.is_empty(), !c.has_span) << c.sql;
  }
}

TEST(Identifiers, WordSpanIsTheToken) {
  Parser parser = loaded_parser(postgres(), "  \"x\"");
  Result<Ident> ident = parse_identifier(parser);
  ASSERT_TRUE(ident.ok());
  // Two blanks come first, and the quotes belong to the token, so its three characters fill
  // columns 3 to 5 with an exclusive end of 6.
  EXPECT_EQ(ident.value().span, (Span{{1, 3}, {1, 6}}));
}

TEST(Identifiers, NonNamesFailNamingTheTokenTaken) {
  Parser number = loaded_parser(postgres(), "1");
  EXPECT_EQ(error_text(parse_identifier(number)),
            syntax_error("identifier", "1", " at Line: 1, Column: 1"));
  Parser empty = loaded_parser(postgres(), "");
  EXPECT_EQ(error_text(parse_identifier(empty)), syntax_error("identifier", "EOF"));
}

// Builds a name from unquoted parts in the order given. A quote character inside a part is plain
// text here, so names that were really quoted need an Ident written out by hand.
ObjectName name_of(std::initializer_list<std::string_view> parts) {
  std::vector<Ident> idents;
  for (std::string_view part : parts) idents.push_back(new_ident(part));
  return object_name_from_idents(std::move(idents));
}

// A row without an expected name must fail, and its error text is then compared instead.
struct ObjectNameCase {
  const Dialect& dialect;
  std::string_view sql;
  bool allow_wildcards;
  std::optional<ObjectName> expected;
  std::string error;
};

// Blanks and comments around a dot do not matter, but each dot must be followed by another part.
// In "db..t" the second dot stands in column 4, where a name was due, so the error points there
// under both dialects. An asterisk counts as a part only when wildcards are allowed.
TEST(ObjectNames, QualifiedNamesAndTheirErrors) {
  const ObjectNameCase cases[] = {
      {postgres(), "s . /* c */ t", false, name_of({"s", "t"}), ""},
      {postgres(), "a.b.c", false, name_of({"a", "b", "c"}), ""},
      {postgres(), "*.*", true, name_of({"*", "*"}), ""},
      {postgres(), "db.*", true, name_of({"db", "*"}), ""},
      {postgres(), "s.t.", false, std::nullopt, syntax_error("identifier", "EOF")},
      {postgres(), "*", false, std::nullopt,
       syntax_error("identifier", "*", " at Line: 1, Column: 1")},
      {postgres(), "db..t", false, std::nullopt,
       syntax_error("identifier", ".", " at Line: 1, Column: 4")},
      {mysql(), "db..t", false, std::nullopt,
       syntax_error("identifier", ".", " at Line: 1, Column: 4")},
  };
  for (const ObjectNameCase& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    Result<ObjectName> name = parse_object_name(parser, false, c.allow_wildcards);
    if (c.expected) {
      ASSERT_TRUE(name.ok()) << c.sql << ": " << error_text(name);
      EXPECT_EQ(name.value(), *c.expected) << c.sql;
    } else {
      EXPECT_EQ(error_text(name), c.error) << c.sql;
    }
  }
}

// Quoting is recorded for each part separately: the backquote belongs to d, and t stays plain.
TEST(ObjectNames, QuotedPartsKeepTheirQuoting) {
  Parser parser = loaded_parser(mysql(), "`d`.t");
  Result<ObjectName> name = parse_object_name(parser, true, false);
  ASSERT_TRUE(name.ok());
  EXPECT_EQ(name.value(), object_name_from_idents({Ident{"d", '`', {}}, new_ident("t")}));
}

// Commas and parentheses are passed over without being checked, so the words are collected from
// "a, b (c)" as one flat list. The equals sign ends the list and is left unread.
TEST(Identifiers, ListStopsBeforeEqAndSkipsNonWords) {
  Parser parser = loaded_parser(postgres(), "a, b (c) = 1");
  EXPECT_EQ(parse_identifiers(parser),
            (std::vector<Ident>{new_ident("a"), new_ident("b"), new_ident("c")}));
  EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::Eq);

  Parser at_semicolon = loaded_parser(postgres(), ";");
  // Stopping at once is no error: the list is simply empty.
  EXPECT_TRUE(parse_identifiers(at_semicolon).empty());
}

// Only the dot splits a stage name. In the first text the at sign, slashes and words up to the dot
// run together into one part, and "csv" is the second. A quoted part keeps its quote characters as
// text instead of becoming a quoted identifier.
TEST(StageNames, PartsRunOverAdjacentTokens) {
  Parser path = loaded_parser(postgres(), "@my_stage/path/file.csv");
  Result<ObjectName> name = parse_stage_name(path);
  ASSERT_TRUE(name.ok()) << error_text(name);
  EXPECT_EQ(name.value(), name_of({"@my_stage/path/file", "csv"}));

  Parser quoted = loaded_parser(postgres(), "@s.\"q\"");
  name = parse_stage_name(quoted);
  ASSERT_TRUE(name.ok()) << error_text(name);
  EXPECT_EQ(name.value(), name_of({"@s", "\"q\""}));

  Parser comma = loaded_parser(postgres(), "@s, t");
  EXPECT_EQ(error_text(parse_stage_name(comma)),
            syntax_error("stage name identifier", ",", " at Line: 1, Column: 3"));
}

// There is no failure to report here, so at the end of the text the name of the end token itself,
// "EOF", becomes the operator name. A caller has to reject that case if it matters.
TEST(OperatorNames, AnyTokensSeparatedByDots) {
  Parser qualified = loaded_parser(postgres(), "pg_catalog.+");
  EXPECT_EQ(parse_operator_name(qualified), name_of({"pg_catalog", "+"}));
  Parser empty = loaded_parser(postgres(), "");
  EXPECT_EQ(parse_operator_name(empty), name_of({"EOF"}));
}

// "f" and "f()" must stay apart: the first has no argument list, the second has one with nothing
// in it. Merging the two would lose whether the parentheses were written.
TEST(FunctionDescs, ArgumentListAbsentOrEmpty) {
  Parser bare = loaded_parser(postgres(), "f");
  Result<FunctionDesc> desc = parse_function_desc(bare);
  ASSERT_TRUE(desc.ok());
  EXPECT_EQ(desc.value(), (FunctionDesc{name_of({"f"}), std::nullopt}));

  Parser empty = loaded_parser(postgres(), "s.f()");
  desc = parse_function_desc(empty);
  ASSERT_TRUE(desc.ok());
  EXPECT_EQ(desc.value(), (FunctionDesc{name_of({"s", "f"}), std::vector<OperateFunctionArg>{}}));
}

}  // namespace
}  // namespace qsql::testing
