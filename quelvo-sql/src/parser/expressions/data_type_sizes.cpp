// The parenthesised parameters of data types: sizes, character and binary
// lengths, numeric precision and scale, and unsigned integer literals.

#include <charconv>

#include <fmt/core.h>

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

// The token is taken before its kind is checked, and nothing here puts it back on failure, so a
// caller that wants to try another reading must restore the index itself.
Result<std::uint64_t> parse_literal_uint(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<NumberToken> number = token.token.number()) {
    return parse_u64_text(number->value, token.span.start);
  }
  return p.expected("literal int", token);
}

// No "(" is a success with an empty result and takes nothing. Once "(" is taken the size is
// mandatory, so "()" fails in parse_literal_uint.
Result<std::optional<std::uint64_t>> parse_optional_type_size(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::optional<std::uint64_t>();
  TRY_ASSIGN(std::uint64_t size, parse_literal_uint(p));
  TRY(p.expect_token(TokenKind::RParen));
  return std::optional(size);
}

Result<std::optional<CharacterLength>> parse_optional_char_size(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::optional<CharacterLength>();
  TRY_ASSIGN(CharacterLength length, parse_char_size(p));
  TRY(p.expect_token(TokenKind::RParen));
  return std::optional(std::move(length));
}

Result<CharacterLength> parse_char_size(Parser& p) {
  if (p.parse_keyword(Keyword::MAX)) return CharacterLength{CharacterLength::Max{}};
  // The unit stays empty when neither word follows, so (10) and (10 CHARACTERS) remain distinct in
  // the tree.
  CharacterLength::IntegerLength length{TRY(parse_literal_uint(p)), std::nullopt};
  if (p.parse_keyword(Keyword::CHARACTERS)) {
    length.unit = CharLengthUnit::Characters;
  } else if (p.parse_keyword(Keyword::OCTETS)) {
    length.unit = CharLengthUnit::Octets;
  }
  return CharacterLength{length};
}

Result<std::optional<BinaryLength>> parse_optional_binary_size(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::optional<BinaryLength>();
  TRY_ASSIGN(BinaryLength length, parse_binary_size(p));
  TRY(p.expect_token(TokenKind::RParen));
  return std::optional(std::move(length));
}

Result<BinaryLength> parse_binary_size(Parser& p) {
  if (p.parse_keyword(Keyword::MAX)) return BinaryLength{BinaryLength::Max{}};
  // Unlike a character length, no unit is read here, so (10 OCTETS) fails when the caller expects
  // ")".
  return BinaryLength{BinaryLength::IntegerLength{TRY(parse_literal_uint(p))}};
}

namespace {

// Why the digits of a scale are no signed 64-bit integer, or nothing; the
// sign is a token of its own, so the digits are never too small.
std::string_view i64_parse_failure(std::string_view text) {
  // Empty text has to be caught first: it holds no non-digit and from_chars reports it as invalid
  // rather than out of range, so both later checks would let it pass.
  if (text.empty()) return "cannot parse integer from empty string";
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and still succeeds: "1.5" would give 1
  // without an error. Only this scan of the whole text refuses it.
  const bool digits_only = text.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits_only) return "invalid digit found in string";
  if (error == std::errc::result_out_of_range) {
    return "number too large to fit in target type";
  }
  return {};
}

}  // namespace

// Without "(" the result is None, (10) gives Precision 10, and (10,-2) gives PrecisionAndScale
// with 10 and -2.
Result<NumericPrecision> parse_optional_numeric_size(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return NumericPrecision{NumericPrecision::None{}};
  TRY_ASSIGN(std::uint64_t precision, parse_literal_uint(p));
  if (!p.consume_token(TokenKind::Comma)) {
    TRY(p.expect_token(TokenKind::RParen));
    return NumericPrecision{NumericPrecision::Precision{precision}};
  }
  const bool negative = p.consume_token(TokenKind::Minus);
  if (!negative) p.consume_token(TokenKind::Plus);
  // Only peeked at until it is known to be a number, so on the error below the offending token is
  // still unread.
  const TokenWithSpan& scale_token = p.peek_token_ref();
  const std::optional<NumberToken> number = scale_token.token.number();
  if (!number) return p.expected("number", scale_token);
  const TokenWithSpan& taken = p.next_token();
  const std::string_view text = taken.token.number()->value;
  // The text is read unsigned, so the most negative value cannot be written.
  if (std::string_view reason = i64_parse_failure(text); !reason.empty()) {
    return ParserError::syntax(fmt::format("Could not parse '{}' as {}: {}{}", text, "i64", reason,
                                           to_string(taken.span.start)));
  }
  // This conversion cannot fail, as i64_parse_failure has accepted the same text. The value lies
  // between 0 and 9223372036854775807, so negating it below cannot overflow.
  std::int64_t scale = 0;
  std::from_chars(text.data(), text.data() + text.size(), scale);
  TRY(p.expect_token(TokenKind::RParen));
  return NumericPrecision{NumericPrecision::PrecisionAndScale{precision, negative ? -scale : scale}};
}

}  // namespace qsql
