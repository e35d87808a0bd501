/*
 * Pins down where the PostgreSQL and MySQL dialects differ and where they agree: precedence
 * numbers, yes-or-no grammar answers, reserved words, and the characters that form identifiers and
 * operators. Most checks ask a dialect object directly, while one group runs a Tokenizer to show
 * that the dialect's character rules decide how text is split. A small subclass that changes only
 * two of those rules serves to prove that tokenizers for different dialect classes do not share
 * them. The last test covers the Unicode character tests on their own, without a dialect.
 */
#include <gtest/gtest.h>

#include "dialect/dialect.h"
#include "token_description.h"
#include "util/unicode.h"

namespace qsql::testing {
namespace {

// The same class has different numbers in each dialect, for example Or is 10 in PostgreSQL and 5
// in MySQL, so a value means something only against others from the same dialect. The unknown
// precedence of 0 lies below the PostgreSQL values sampled here.
TEST(DialectPrecedence, ClassValues) {
  const PostgreSqlDialect postgres;
  const MySqlDialect mysql;
  EXPECT_EQ(postgres.precedence_value(Precedence::Period), 200);
  EXPECT_EQ(postgres.precedence_value(Precedence::Or), 10);
  EXPECT_EQ(mysql.precedence_value(Precedence::Colon), 21);
  EXPECT_EQ(mysql.precedence_value(Precedence::Or), 5);
  EXPECT_EQ(postgres.unknown_precedence(), 0);
}

// Holds one question and the answer expected from each dialect. A single member pointer serves
// both, since the result depends on the object it is applied to.
struct AnswerCase {
  std::string_view name;
  bool (Dialect::*answer)() const;
  bool postgres;
  bool mysql;
};

// The label and the member pointer come from the same token, so a failure cannot name a different
// method from the one called. Only const methods without parameters that return bool fit the
// pointer type.
#define QSQL_ANSWER_CASE(name, postgres, mysql) {#name, &Dialect::name, postgres, mysql}

// A sample from each corner of the tables: answers the dialects split on
// either way, answers both give, and grammar both keep closed.
TEST(DialectAnswers, EachDialectStatesItsOwn) {
  const AnswerCase cases[] = {
      QSQL_ANSWER_CASE(supports_string_literal_backslash_escape, false, true),
      QSQL_ANSWER_CASE(keeps_wildcard_escapes, false, true),
      QSQL_ANSWER_CASE(supports_unicode_string_literal, true, false),
      QSQL_ANSWER_CASE(supports_string_escape_constant, true, false),
      QSQL_ANSWER_CASE(supports_numeric_prefix, false, true),
      QSQL_ANSWER_CASE(supports_numeric_literal_underscores, true, false),
      QSQL_ANSWER_CASE(supports_nested_comments, true, false),
      QSQL_ANSWER_CASE(supports_multiline_comment_hints, false, true),
      QSQL_ANSWER_CASE(requires_single_line_comment_whitespace, false, true),
      QSQL_ANSWER_CASE(supports_geometric_types, true, false),
      QSQL_ANSWER_CASE(supports_notnull_operator, true, false),
      QSQL_ANSWER_CASE(requires_interval_qualifier, false, true),
      QSQL_ANSWER_CASE(supports_limit_comma, false, true),
      QSQL_ANSWER_CASE(supports_insert_table_alias, true, false),
      QSQL_ANSWER_CASE(supports_xml_typed_string, true, false),
      QSQL_ANSWER_CASE(supports_left_associative_joins_without_parens, true, true),
      QSQL_ANSWER_CASE(supports_named_fn_args_with_rarrow_operator, true, true),
      QSQL_ANSWER_CASE(supports_bitwise_shift_operators, true, true),
      QSQL_ANSWER_CASE(supports_boolean_literals, true, true),
      QSQL_ANSWER_CASE(supports_set_names, true, true),
      QSQL_ANSWER_CASE(supports_comment_optimizer_hints, true, true),
      QSQL_ANSWER_CASE(supports_triple_quoted_string, false, false),
      QSQL_ANSWER_CASE(supports_quote_delimited_string, false, false),
      QSQL_ANSWER_CASE(supports_dollar_placeholder, false, false),
      QSQL_ANSWER_CASE(supports_in_empty_list, false, false),
      QSQL_ANSWER_CASE(idle_flag_a, false, false),
      QSQL_ANSWER_CASE(data_type_late_gate, false, false),
      QSQL_ANSWER_CASE(supports_bare_array_type, false, false),
      QSQL_ANSWER_CASE(supports_long_as_bigint, false, false),
      QSQL_ANSWER_CASE(supports_map_type, false, false),
      QSQL_ANSWER_CASE(supports_double_pipe_as_or, false, true),
  };
  for (const AnswerCase& c : cases) {
    // The outer parentheses are required because a call binds tighter than the pointer-to-member
    // operator. The plain dot binds tighter still, so c.answer is read first.
    EXPECT_EQ((dialect_of(PG).*c.answer)(), c.postgres) << "postgres: " << c.name;
    EXPECT_EQ((dialect_of(MY).*c.answer)(), c.mysql) << "mysql: " << c.name;
  }
}

TEST(DialectAnswers, NeitherDialectReservesAGranteeTypeWord) {
  EXPECT_TRUE(dialect_of(PG).reserved_grantee_types().empty());
  EXPECT_TRUE(dialect_of(MY).reserved_grantee_types().empty());
}

TEST(DialectKeywords, ReservedForIdentifier) {
  EXPECT_FALSE(dialect_of(PG).is_reserved_for_identifier(Keyword::INTERVAL));
  EXPECT_TRUE(dialect_of(MY).is_reserved_for_identifier(Keyword::INTERVAL));
  EXPECT_TRUE(dialect_of(PG).is_reserved_for_identifier(Keyword::TRIM));
  // A word that matches no keyword carries NoKeyword, and it must stay usable as a name.
  EXPECT_FALSE(dialect_of(MY).is_reserved_for_identifier(Keyword::NoKeyword));
}

TEST(DialectCharacters, IdentifiersAndOperators) {
  const Dialect& postgres = dialect_of(PG);
  const Dialect& mysql = dialect_of(MY);
  // The no-break space may start a PostgreSQL identifier although the Unicode test below counts it
  // as white space and not as alphanumeric, so this rule cannot rest on those functions alone.
  EXPECT_TRUE(postgres.is_identifier_start(U'\u00A0'));
  EXPECT_FALSE(postgres.is_identifier_start('$'));
  EXPECT_FALSE(postgres.is_identifier_start('@'));
  EXPECT_TRUE(postgres.is_identifier_part('$'));
  EXPECT_FALSE(postgres.is_identifier_part('@'));
  EXPECT_TRUE(mysql.is_identifier_start('@'));
  EXPECT_TRUE(mysql.is_identifier_start('$'));
  EXPECT_FALSE(mysql.is_identifier_start('1'));
  // The backquote is in this set as a PostgreSQL operator character, while MySQL uses it as its
  // identifier quote, as checked below.
  for (char c : std::string_view("!#%&*+-/<=>?@^|~`")) {
    EXPECT_TRUE(postgres.is_custom_operator_part(c)) << c;
    EXPECT_FALSE(mysql.is_custom_operator_part(c)) << c;
  }
  EXPECT_FALSE(postgres.is_custom_operator_part('$'));
  EXPECT_EQ(postgres.identifier_quote_style("x"), '"');
  EXPECT_EQ(mysql.identifier_quote_style("x"), '`');
  EXPECT_NE(postgres.dialect_type_id(), mysql.dialect_type_id());
  EXPECT_EQ(postgres.name(), "PostgreSqlDialect");
  EXPECT_EQ(mysql.name(), "MySqlDialect");
}

// A dialect that reads "#" as a letter.
class SharpWordsDialect final : public PostgreSqlDialect {
 public:
  // Both overrides are needed: this one lets a word begin with the character, the next lets it
  // continue with one. Everything else falls through to the PostgreSQL rules.
  bool is_identifier_start(char32_t c) const override { return c == '#' || PostgreSqlDialect::is_identifier_start(c); }
  bool is_identifier_part(char32_t c) const override { return c == '#' || PostgreSqlDialect::is_identifier_part(c); }
};

// Tokenizers keep the character classes of each dialect class apart, however
// many are made in turn: one of the same dialect type answers otherwise.
TEST(DialectCharacterClasses, EachDialectClassScansWithItsOwn) {
  const PostgreSqlDialect postgres;
  const SharpWordsDialect sharp_words;
  // The second round runs plain PostgreSQL again after the subclass has been used, so character
  // classes left over from "#a" read as one word would show up as a wrong first result.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(describe(Tokenizer(postgres, "#a", true).tokenize().value()), "Sharp Word(a)");
    EXPECT_EQ(describe(Tokenizer(sharp_words, "#a", true).tokenize().value()), "Word(#a)");
    EXPECT_EQ(describe(Tokenizer(dialect_of(MY), "@a", true).tokenize().value()), "Word(@a)");
  }
}

TEST(UnicodeProperties, FromIcu) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\v', U'\f', U'\r', U'\u0085', U'\u00A0', U'\u1680',
                     U'\u2000', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
    // The cast prints the code point as a decimal number, 133 for U+0085; C++20 deletes the stream
    // operator for char32_t on narrow streams.
    EXPECT_TRUE(is_unicode_white_space(c)) << static_cast<std::uint32_t>(c);
  }
  // U+200B comes right after U+200A, the end of the run of spaces sampled above, and marks where
  // that run stops.
  EXPECT_FALSE(is_unicode_white_space(U'\u200B'));
  EXPECT_FALSE(is_unicode_white_space('x'));
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u00E9'));
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u0663'));  // Arabic-Indic three
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u4E2D'));
  EXPECT_FALSE(is_unicode_alphanumeric('_'));
  EXPECT_FALSE(is_unicode_alphanumeric(U'\u00A0'));
  EXPECT_TRUE(is_unicode_numeric(U'\u2167'));  // Roman numeral eight, Nl
  EXPECT_TRUE(is_unicode_numeric(U'\u00BD'));  // one half, No
  EXPECT_FALSE(is_unicode_numeric('a'));
}

}  // namespace
}  // namespace qsql::testing
