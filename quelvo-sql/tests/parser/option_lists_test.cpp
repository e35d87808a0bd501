// Option lists, keyword choices, optimizer hints, column lists and VALUES rows.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "parser/common/optimizer_hint_comment.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Parses the list-shaped pieces that many statements share: options in parentheses, key and value
// options, storage and format keywords, optimizer hints, column lists and VALUES rows. The tests
// mainly probe the edges of a list, such as when it may be absent or empty, what separates its
// items, and which token ends it. Successful lists are compared with nodes made by small builders,
// and failures with the complete message and position. Where a list is optional, the parser must
// not have moved when the list is absent, because the caller goes on from the same token.
TEST(Options, AbsentKeywordGivesNothingAndConsumesNothing) {
  Parser parser = loaded_parser(postgres(), "OPTIONS (a)");
  Result<std::vector<SqlOption>> options = parse_options(parser, Keyword::WITH);
  ASSERT_TRUE(options.ok());
  EXPECT_TRUE(options.value().empty());
  EXPECT_EQ(parser.index(), 0u);
}

// The two entry points differ on an empty list. The plain one accepts it, while the one that takes
// a sequence of keywords needs at least one option and fails at the closing parenthesis in column
// 7.
TEST(Options, EmptyParenthesesOnlyWithoutKeywordsList) {
  Parser with = loaded_parser(postgres(), "WITH ()");
  Result<std::vector<SqlOption>> options = parse_options(with, Keyword::WITH);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_TRUE(options.value().empty());

  Parser keywords = loaded_parser(postgres(), "WITH ()");
  const Keyword with_keyword[] = {Keyword::WITH};
  EXPECT_EQ(error_text(parse_options_with_keywords(keywords, with_keyword)),
            syntax_error("identifier", ")", " at Line: 1, Column: 7"));
}

// PostgreSQL lets an option stand without a value and keeps it as a bare identifier, quoting
// included. MySQL requires an equals sign after the name, so its error names the comma in column
// 8.
TEST(Options, BareNamesOnlyUnderPostgreSql) {
  Parser pg = loaded_parser(postgres(), "WITH (a, \"b\")");
  Result<std::vector<SqlOption>> options = parse_options(pg, Keyword::WITH);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_EQ(options.value(),
            (std::vector<SqlOption>{SqlOption{new_ident("a")}, SqlOption{Ident{"b", '"', {}}}}));

  Parser my = loaded_parser(mysql(), "WITH (a, b = 2)");
  EXPECT_EQ(error_text(parse_options(my, Keyword::WITH)),
            syntax_error("=", ",", " at Line: 1, Column: 8"));
}

// Builds an unsigned number from its text. A negative value needs a unary minus around it, as one
// of the option cases below shows.
Expr number(std::string text) {
  return Expr{ValueWithSpan{Value{Value::Number{std::move(text), false}}, {}}};
}

Expr text(std::string value) {
  return Expr{ValueWithSpan{Value{Value::SingleQuotedString{std::move(value)}}, {}}};
}

// A value is read by the expression grammar, so -1 comes back as a minus applied to 1 and not as
// one number. Bare and valued options may be mixed in one PostgreSQL list.
TEST(Options, ValuesAreWholeExpressions) {
  struct Case {
    const Dialect& dialect;
    std::string_view sql;
    std::vector<SqlOption> expected;
  };
  const Case cases[] = {
      {postgres(), "WITH (a = 1, b = 'x')",
       {SqlOption{SqlOption::KeyValue{new_ident("a"), number("1")}},
        SqlOption{SqlOption::KeyValue{new_ident("b"), text("x")}}}},
      {mysql(), "WITH (a = -1)",
       {SqlOption{SqlOption::KeyValue{
           new_ident("a"), Expr{Expr::UnaryOp{UnaryOperator::Minus, Box<Expr>(number("1"))}}}}}},
      {postgres(), "WITH (a, b = 2)",
       {SqlOption{new_ident("a")}, SqlOption{SqlOption::KeyValue{new_ident("b"), number("2")}}}},
  };
  for (const Case& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    Result<std::vector<SqlOption>> options = parse_options(parser, Keyword::WITH);
    ASSERT_TRUE(options.ok()) << c.sql << ": " << error_text(options);
    EXPECT_EQ(options.value(), c.expected) << c.sql;
    // Reaching the end confirms that the closing parenthesis was taken along with the options.
    EXPECT_EQ(parser.peek_token_ref(), EOF_TOKEN) << c.sql;
  }
}

TEST(KeyValueOptions, StopsAtTheEndOrAnEndWord) {
  // End words are given by the caller and mark where the next clause begins.
  const Keyword end_words[] = {Keyword::WITH};
  Parser end_word = loaded_parser(postgres(), ", WITH TAG");
  Result<KeyValueOptions> options = parse_key_value_options(end_word, false, end_words);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_TRUE(options.value().options.empty());
  // The leading comma alone sets the delimiter, even though no option was read before the end
  // word.
  EXPECT_EQ(options.value().delimiter, KeyValueOptionsDelimiter::Comma);
  // The end word is recognised but not taken, so the clause it opens can still be parsed by its
  // own code.
  EXPECT_TRUE(end_word.parse_keyword(Keyword::WITH));

  // A list left open ends only at its ")": the end of the statement is no
  // end of it.
  Parser unclosed = loaded_parser(postgres(), "( ;");
  EXPECT_EQ(error_text(parse_key_value_options(unclosed, true, {})), syntax_error(")", ";", " at Line: 1, Column: 3"));
  Parser ended = loaded_parser(postgres(), "(a=1");
  EXPECT_EQ(error_text(parse_key_value_options(ended, true, {})), syntax_error(")", "EOF", ""));
}

// A stray closing parenthesis and any other unusable token have separate messages. The first
// expected text really starts with a blank, and the comparison is exact, so it has to stay.
TEST(KeyValueOptions, TokensThatStartNoOption) {
  Parser paren = loaded_parser(postgres(), ")");
  EXPECT_EQ(error_text(parse_key_value_options(paren, false, {})),
            syntax_error(" another option or EOF", ")", " at Line: 1, Column: 1"));
  Parser number = loaded_parser(postgres(), "5");
  EXPECT_EQ(error_text(parse_key_value_options(number, false, {})),
            syntax_error("another option, EOF, SemiColon, Comma or ')'", "5",
                         " at Line: 1, Column: 1"));
}

// Both functions match keywords in lower case as well. The file format error gives a short label,
// while the storage error lists the accepted words.
TEST(KeywordChoices, FileFormatAndStorage) {
  Parser parquet = loaded_parser(postgres(), "parquet");
  EXPECT_EQ(parse_file_format(parquet).value(), FileFormat::PARQUET);
  Parser csv = loaded_parser(postgres(), "csv");
  EXPECT_EQ(error_text(parse_file_format(csv)),
            syntax_error("fileformat", "csv", " at Line: 1, Column: 1"));

  Parser main = loaded_parser(postgres(), "main");
  EXPECT_EQ(parse_storage_type(main).value(), ColumnStorage::Main);
  Parser other = loaded_parser(postgres(), "x");
  EXPECT_EQ(error_text(parse_storage_type(other)),
            syntax_error("storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)", "x",
                         " at Line: 1, Column: 1"));
  // The rejected word is still unread after the storage error.
  EXPECT_EQ(other.index(), 0u);
}

// The prefix is empty because nothing stands between the comment opener and the plus sign. The
// text keeps its blanks, so the caller passes " A " and not "A".
OptimizerHint multi_line(std::string text) {
  return OptimizerHint{"", std::move(text), OptimizerHintStyle{OptimizerHintStyle::MultiLine{}}};
}

// The keyword has to be read first, since hints are looked for in the comments that follow the
// current position. Ordinary reading would skip those comments, so they must be examined before
// the next token is taken.
TEST(OptimizerHints, ReadFromTheCommentsAfterTheKeyword) {
  Parser two = loaded_parser(mysql(), "SELECT /*+ A */ /*+ B */ 1");
  two.next_token();
  EXPECT_EQ(parse_optimizer_hints(two),
            (std::vector<OptimizerHint>{multi_line(" A "), multi_line(" B ")}));
  // Collecting the hints does not disturb the token after them.
  EXPECT_EQ(two.next_token().token, Token::make_number("1", false));

  Parser none = loaded_parser(postgres(), "SELECT /* c */ 1");
  none.next_token();
  EXPECT_TRUE(parse_optimizer_hints(none).empty());

  // A single-line hint keeps the line break that ends its comment, and its style records the
  // opener that was used.
  Parser line = loaded_parser(postgres(), "SELECT --+ h\n1");
  line.next_token();
  EXPECT_EQ(parse_optimizer_hints(line),
            (std::vector<OptimizerHint>{OptimizerHint{
                "", " h\n", OptimizerHintStyle{OptimizerHintStyle::SingleLine{"--"}}}}));
}

// The first plus sign splits the comment, so "abc1+x+y" gives the prefix "abc1" and the text
// "x+y", with the second plus kept. A blank before the plus is neither letter nor digit, which
// makes " +x" an ordinary comment, as is one with no plus at all.
TEST(OptimizerHints, PrefixIsLettersAndDigitsOnly) {
  using Split = std::optional<std::pair<std::string, std::string>>;
  EXPECT_EQ(split_optimizer_hint_comment("abc1+x+y"), (Split{{"abc1", "x+y"}}));
  EXPECT_EQ(split_optimizer_hint_comment(" +x"), Split{});
  EXPECT_EQ(split_optimizer_hint_comment("no hint"), Split{});
}

// The first flag says whether the list must be present. When it is false, an absent list gives an
// empty result and leaves the index at 0, which is why the same parser can be used again for the
// mandatory case.
TEST(ColumnLists, OptionalMandatoryAndQualified) {
  Parser list = loaded_parser(postgres(), "(a, \"B\")");
  EXPECT_EQ(parse_parenthesized_column_list(list, true, false).value(),
            (std::vector<Ident>{new_ident("a"), Ident{"B", '"', {}}}));

  Parser optional = loaded_parser(postgres(), "x");
  EXPECT_TRUE(parse_parenthesized_column_list(optional, false, false).value().empty());
  EXPECT_EQ(optional.index(), 0u);
  EXPECT_EQ(error_text(parse_parenthesized_column_list(optional, true, false)),
            syntax_error("a list of columns in parentheses", "x", " at Line: 1, Column: 1"));

  // Each entry is an object name, so b without a table in front is still a name with one part.
  Parser qualified = loaded_parser(postgres(), "(t.a, b)");
  EXPECT_EQ(parse_parenthesized_qualified_column_list(qualified, false, false).value(),
            (std::vector<ObjectName>{object_name_from_idents({new_ident("t"), new_ident("a")}),
                                     object_name_from_idents({new_ident("b")})}));

  // After a column only a comma or the closing parenthesis can follow, so the missing comma is
  // reported as a missing ")" at b, in column 4.
  Parser unclosed = loaded_parser(postgres(), "(a b)");
  EXPECT_EQ(error_text(parse_parenthesized_column_list(unclosed, false, false)),
            syntax_error(")", "b", " at Line: 1, Column: 4"));
}

// The last flag allows a list with nothing in it. Without it the parser looks for a name straight
// after the opening parenthesis and fails in column 2.
TEST(ColumnLists, EmptyParenthesesOnlyWhenAllowed) {
  Parser allowed = loaded_parser(mysql(), "()");
  EXPECT_TRUE(parse_parenthesized_qualified_column_list(allowed, false, true).value().empty());
  Parser refused = loaded_parser(postgres(), "()");
  EXPECT_EQ(error_text(parse_parenthesized_qualified_column_list(refused, false, false)),
            syntax_error("identifier", ")", " at Line: 1, Column: 2"));
}

// An empty row has no expressions to tell where it stood, so its parentheses keep their own tokens
// and positions. The opening one is in column 1, and the comment and blanks move the closing one
// to column 11.
TEST(ValuesRows, EmptyRowsKeepTheirParentheses) {
  Parser parser = loaded_parser(mysql(), "( /* c */ ), ROW()");
  Result<Values> values = parse_values(parser, true);
  ASSERT_TRUE(values.ok()) << error_text(values);
  // One ROW is enough to set this flag: the first row here has none.
  EXPECT_TRUE(values.value().explicit_row);
  // The rows are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(values.value().rows.size(), 2u);
  const Parens& first = values.value().rows[0];
  EXPECT_TRUE(first.content.empty());
  EXPECT_EQ(first.opening_token.span, (Span{{1, 1}, {1, 2}}));
  EXPECT_EQ(first.closing_token.span, (Span{{1, 11}, {1, 12}}));
  EXPECT_EQ(first.closing_token.token.kind, TokenKind::RParen);
}

// The parentheses are wrapped from bare tokens without a stated position, so an expected row
// describes its content and not where it was written.
Parens row(std::vector<Expr> content) {
  return Parens{TokenWithSpan::wrap(Token::of(TokenKind::LParen)), std::move(content),
                TokenWithSpan::wrap(Token::of(TokenKind::RParen))};
}

TEST(ValuesRows, RowsAndTheRowKeyword) {
  struct Case {
    std::string_view sql;
    Values expected;
  };
  // The first flag of the expected node tells whether ROW was used, even if just one of the rows
  // has it. In the last case the word x follows without a comma, so the list ends before it.
  const Case cases[] = {
      {"(1, 2), ROW(3, 4)",
       Values{true, false, {row({number("1"), number("2")}), row({number("3"), number("4")})}}},
      {"(1), (2)", Values{false, false, {row({number("1")}), row({number("2")})}}},
      // Rows of different lengths are not compared here.
      {"(1), ('x', 2) x", Values{false, false, {row({number("1")}), row({text("x"), number("2")})}}},
  };
  for (const Case& c : cases) {
    // The casts give both list elements the same pointer type, which a braced list needs, whatever
    // concrete dialect types the two functions return.
    for (const Dialect* dialect : {static_cast<const Dialect*>(&postgres()),
                                   static_cast<const Dialect*>(&mysql())}) {
      Parser parser = loaded_parser(*dialect, c.sql);
      Result<Values> values = parse_values(parser, false);
      ASSERT_TRUE(values.ok()) << c.sql << ": " << error_text(values);
      EXPECT_EQ(values.value(), c.expected) << c.sql;
    }
  }
}

// A comma inside a row promises another expression, so "(1,)" fails at the parenthesis in column 4
// under either dialect. In "(1 2)" the 2 is also in column 4, but there the row was expected to
// close.
TEST(ValuesRows, EmptyRowsOnlyWhenAllowed) {
  struct Case {
    const Dialect& dialect;
    std::string_view sql;
    std::string error;
  };
  const Case cases[] = {
      {postgres(), "()", syntax_error("an expression", ")", " at Line: 1, Column: 2")},
      {mysql(), "(1,)", syntax_error("an expression", ")", " at Line: 1, Column: 4")},
      {postgres(), "(1,)", syntax_error("an expression", ")", " at Line: 1, Column: 4")},
      {postgres(), "(1 2)", syntax_error(")", "2", " at Line: 1, Column: 4")},
  };
  for (const Case& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    EXPECT_EQ(error_text(parse_values(parser, false)), c.error) << c.sql;
  }
}

// The message asks for the parenthesis alone and does not mention ROW as the other possible start.
TEST(ValuesRows, EveryRowStartsWithAParenthesis) {
  Parser parser = loaded_parser(postgres(), "1");
  EXPECT_EQ(error_text(parse_values(parser, false)),
            syntax_error("(", "1", " at Line: 1, Column: 1"));
}

}  // namespace
}  // namespace qsql::testing
