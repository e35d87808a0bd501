// Option lists, keyword choices, optimizer hints, column lists and VALUES rows.

#include <gtest/gtest.h>

#include "parser/name_building.h"
#include "parser/optimizer_hint_comment.h"
#include "ast/statement.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

TEST(Options, AbsentKeywordGivesNothingAndConsumesNothing) {
  Parser parser = parser_over(postgres(), "OPTIONS (a)");
  Result<std::vector<SqlOption>> options = parser.parse_options(Keyword::WITH);
  ASSERT_TRUE(options.ok());
  EXPECT_TRUE(options.value().empty());
  EXPECT_EQ(parser.index(), 0u);
}

TEST(Options, EmptyParenthesesOnlyWithoutKeywordsList) {
  Parser with = parser_over(postgres(), "WITH ()");
  Result<std::vector<SqlOption>> options = with.parse_options(Keyword::WITH);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_TRUE(options.value().empty());

  Parser keywords = parser_over(postgres(), "WITH ()");
  const Keyword with_keyword[] = {Keyword::WITH};
  EXPECT_EQ(error_text(keywords.parse_options_with_keywords(with_keyword)),
            syntax_error("identifier", ")", " at Line: 1, Column: 7"));
}

TEST(Options, BareNamesOnlyUnderPostgreSql) {
  Parser pg = parser_over(postgres(), "WITH (a, \"b\")");
  Result<std::vector<SqlOption>> options = pg.parse_options(Keyword::WITH);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_EQ(options.value(),
            (std::vector<SqlOption>{SqlOption{new_ident("a")}, SqlOption{Ident{"b", '"', {}}}}));

  Parser my = parser_over(mysql(), "WITH (a, b = 2)");
  EXPECT_EQ(error_text(my.parse_options(Keyword::WITH)),
            syntax_error("=", ",", " at Line: 1, Column: 8"));
}

TEST(KeyValueOptions, StopsAtTheEndOrAnEndWord) {
  const Keyword end_words[] = {Keyword::WITH};
  Parser end_word = parser_over(postgres(), ", WITH TAG");
  Result<KeyValueOptions> options = end_word.parse_key_value_options(false, end_words);
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_TRUE(options.value().options.empty());
  EXPECT_EQ(options.value().delimiter, KeyValueOptionsDelimiter::Comma);
  EXPECT_TRUE(end_word.parse_keyword(Keyword::WITH));

  Parser unclosed = parser_over(postgres(), "( ;");
  options = unclosed.parse_key_value_options(true, {});
  ASSERT_TRUE(options.ok()) << error_text(options);
  EXPECT_EQ(options.value().delimiter, KeyValueOptionsDelimiter::Space);
}

TEST(KeyValueOptions, TokensThatStartNoOption) {
  Parser paren = parser_over(postgres(), ")");
  EXPECT_EQ(error_text(paren.parse_key_value_options(false, {})),
            syntax_error(" another option or EOF", ")", " at Line: 1, Column: 1"));
  Parser number = parser_over(postgres(), "5");
  EXPECT_EQ(error_text(number.parse_key_value_options(false, {})),
            syntax_error("another option, EOF, SemiColon, Comma or ')'", "5",
                         " at Line: 1, Column: 1"));
}

TEST(KeywordChoices, FileFormatAndStorage) {
  Parser parquet = parser_over(postgres(), "parquet");
  EXPECT_EQ(parquet.parse_file_format().value(), FileFormat::PARQUET);
  Parser csv = parser_over(postgres(), "csv");
  EXPECT_EQ(error_text(csv.parse_file_format()),
            syntax_error("fileformat", "csv", " at Line: 1, Column: 1"));

  Parser main = parser_over(postgres(), "main");
  EXPECT_EQ(main.parse_storage_type().value(), ColumnStorage::Main);
  Parser other = parser_over(postgres(), "x");
  EXPECT_EQ(error_text(other.parse_storage_type()),
            syntax_error("storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)", "x",
                         " at Line: 1, Column: 1"));
  EXPECT_EQ(other.index(), 0u);
}

OptimizerHint multi_line(std::string text) {
  return OptimizerHint{"", std::move(text), OptimizerHintStyle{OptimizerHintStyle::MultiLine{}}};
}

TEST(OptimizerHints, ReadFromTheCommentsAfterTheKeyword) {
  Parser two = parser_over(mysql(), "SELECT /*+ A */ /*+ B */ 1");
  two.next_token();
  EXPECT_EQ(two.parse_optimizer_hints(),
            (std::vector<OptimizerHint>{multi_line(" A "), multi_line(" B ")}));
  EXPECT_EQ(two.next_token().token, Token::make_number("1", false));

  Parser none = parser_over(postgres(), "SELECT /* c */ 1");
  none.next_token();
  EXPECT_TRUE(none.parse_optimizer_hints().empty());

  Parser line = parser_over(postgres(), "SELECT --+ h\n1");
  line.next_token();
  EXPECT_EQ(line.parse_optimizer_hints(),
            (std::vector<OptimizerHint>{OptimizerHint{
                "", " h\n", OptimizerHintStyle{OptimizerHintStyle::SingleLine{"--"}}}}));
}

TEST(OptimizerHints, PrefixIsLettersAndDigitsOnly) {
  using Split = std::optional<std::pair<std::string, std::string>>;
  EXPECT_EQ(split_optimizer_hint_comment("abc1+x+y"), (Split{{"abc1", "x+y"}}));
  EXPECT_EQ(split_optimizer_hint_comment(" +x"), Split{});
  EXPECT_EQ(split_optimizer_hint_comment("no hint"), Split{});
}

TEST(ColumnLists, OptionalMandatoryAndQualified) {
  Parser list = parser_over(postgres(), "(a, \"B\")");
  EXPECT_EQ(list.parse_parenthesized_column_list(true, false).value(),
            (std::vector<Ident>{new_ident("a"), Ident{"B", '"', {}}}));

  Parser optional = parser_over(postgres(), "x");
  EXPECT_TRUE(optional.parse_parenthesized_column_list(false, false).value().empty());
  EXPECT_EQ(optional.index(), 0u);
  EXPECT_EQ(error_text(optional.parse_parenthesized_column_list(true, false)),
            syntax_error("a list of columns in parentheses", "x", " at Line: 1, Column: 1"));

  Parser qualified = parser_over(postgres(), "(t.a, b)");
  EXPECT_EQ(qualified.parse_parenthesized_qualified_column_list(false, false).value(),
            (std::vector<ObjectName>{object_name_from_idents({new_ident("t"), new_ident("a")}),
                                     object_name_from_idents({new_ident("b")})}));

  Parser unclosed = parser_over(postgres(), "(a b)");
  EXPECT_EQ(error_text(unclosed.parse_parenthesized_column_list(false, false)),
            syntax_error(")", "b", " at Line: 1, Column: 4"));
}

TEST(ColumnLists, EmptyParenthesesOnlyWhenAllowed) {
  Parser allowed = parser_over(mysql(), "()");
  EXPECT_TRUE(allowed.parse_parenthesized_qualified_column_list(false, true).value().empty());
  Parser refused = parser_over(postgres(), "()");
  EXPECT_EQ(error_text(refused.parse_parenthesized_qualified_column_list(false, false)),
            syntax_error("identifier", ")", " at Line: 1, Column: 2"));
}

TEST(ValuesRows, EmptyRowsKeepTheirParentheses) {
  Parser parser = parser_over(mysql(), "( /* c */ ), ROW()");
  Result<Values> values = parser.parse_values(true);
  ASSERT_TRUE(values.ok()) << error_text(values);
  EXPECT_TRUE(values.value().explicit_row);
  ASSERT_EQ(values.value().rows.size(), 2u);
  const Parens& first = values.value().rows[0];
  EXPECT_TRUE(first.content.empty());
  EXPECT_EQ(first.opening_token.span, (Span{{1, 1}, {1, 2}}));
  EXPECT_EQ(first.closing_token.span, (Span{{1, 11}, {1, 12}}));
  EXPECT_EQ(first.closing_token.token.kind, TokenKind::RParen);
}

TEST(ValuesRows, EveryRowStartsWithAParenthesis) {
  Parser parser = parser_over(postgres(), "1");
  EXPECT_EQ(error_text(parser.parse_values(false)),
            syntax_error("(", "1", " at Line: 1, Column: 1"));
}

}  // namespace
}  // namespace qsql::testing
