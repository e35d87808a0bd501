#include "dialect/postgresql.h"

#include <array>
#include <string_view>

#include "parser/parser.h"
#include "util/log.h"

namespace qsql {
namespace {

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

constexpr std::array<std::uint8_t, PRECEDENCE_COUNT> kPrecedence = {
    200,  // Period
    140,  // DoubleColon
    110,  // AtTimeZone
    90,   // MulDivMod
    80,   // PlusMinus
    75,   // Xor
    70,   // Ampersand
    100,  // Caret
    70,   // Pipe
    70,   // Colon
    60,   // Between
    50,   // Eq
    60,   // Like
    40,   // Is
    70,   // OtherOperator
    30,   // UnaryNot
    20,   // And
    10,   // Or
};

constexpr std::uint8_t kCollatePrecedence = 120;
constexpr std::uint8_t kSubscriptPrecedence = 130;
constexpr std::uint8_t kOperatorPrecedence = 70;

}  // namespace

bool PostgreSqlDialect::is_identifier_start(char32_t c) const {
  return is_ascii_letter(c) || c == '_' || c > 0x7F;
}

bool PostgreSqlDialect::is_identifier_part(char32_t c) const {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '$' || c == '_' || c > 0x7F;
}

bool PostgreSqlDialect::is_custom_operator_part(char32_t c) const {
  constexpr std::string_view kOperatorChars = "!#%&*+-/<=>?@^|~`";
  return c < 0x80 && kOperatorChars.find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<std::uint8_t> PostgreSqlDialect::get_next_precedence(const Parser& parser) const {
  const Token& token = parser.peek_token_ref().token;
  QSQL_LOG_DEBUG(log::Target::DialectPostgreSql, "get_next_precedence() {}", to_string(token));
  switch (token.kind) {
    case TokenKind::Word:
      if (token.word()->keyword != Keyword::COLLATE) return std::nullopt;
      // Inside a column definition COLLATE is a column option, not an operator.
      if (parser.mode() == ParserMode::ColumnDefinition) return std::nullopt;
      return kCollatePrecedence;
    case TokenKind::LBracket: return kSubscriptPrecedence;
    case TokenKind::Colon: return 0;
    case TokenKind::StringConcat:
    case TokenKind::Sharp:
    case TokenKind::ShiftLeft:
    case TokenKind::ShiftRight:
    case TokenKind::Overlap:
    case TokenKind::ExclamationMark:
    case TokenKind::CaretAt:
    case TokenKind::Arrow:
    case TokenKind::LongArrow:
    case TokenKind::HashArrow:
    case TokenKind::HashLongArrow:
    case TokenKind::AtArrow:
    case TokenKind::ArrowAt:
    case TokenKind::HashMinus:
    case TokenKind::AtQuestion:
    case TokenKind::AtAt:
    case TokenKind::Question:
    case TokenKind::QuestionAnd:
    case TokenKind::QuestionPipe:
    case TokenKind::CustomBinaryOperator: return kOperatorPrecedence;
    default: return std::nullopt;
  }
}

std::uint8_t PostgreSqlDialect::precedence_value(Precedence precedence) const {
  return kPrecedence[static_cast<std::size_t>(precedence)];
}

bool PostgreSqlDialect::is_reserved_for_identifier(Keyword keyword) const {
  return keyword == Keyword::EXISTS || keyword == Keyword::STRUCT || keyword == Keyword::TRIM;
}

}  // namespace qsql
