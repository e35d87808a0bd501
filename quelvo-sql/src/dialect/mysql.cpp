#include "dialect/mysql.h"

#include <array>

namespace qsql {
namespace {

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

constexpr std::array<std::uint8_t, PRECEDENCE_COUNT> kPrecedence = {
    100,  // Period
    50,   // DoubleColon
    41,   // AtTimeZone
    40,   // MulDivMod
    30,   // PlusMinus
    24,   // Xor
    23,   // Ampersand
    22,   // Caret
    21,   // Pipe
    21,   // Colon
    20,   // Between
    20,   // Eq
    19,   // Like
    17,   // Is
    16,   // OtherOperator
    15,   // UnaryNot
    10,   // And
    5,    // Or
};

}  // namespace

bool MySqlDialect::is_identifier_start(char32_t c) const {
  return is_ascii_letter(c) || c == '$' || c == '@' || c == '_' || c > 0x7F;
}

bool MySqlDialect::is_identifier_part(char32_t c) const {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '$' || c == '@' || c == '_' || c > 0x7F;
}

std::uint8_t MySqlDialect::precedence_value(Precedence precedence) const {
  return kPrecedence[static_cast<std::size_t>(precedence)];
}

bool MySqlDialect::is_reserved_for_identifier(Keyword keyword) const {
  return keyword == Keyword::EXISTS || keyword == Keyword::INTERVAL || keyword == Keyword::STRUCT ||
         keyword == Keyword::TRIM;
}

bool MySqlDialect::is_table_factor_alias(bool explicit_, Keyword keyword,
                                         const Parser& parser) const {
  if (explicit_) return true;
  // Index hints and STRAIGHT_JOIN follow a table name directly in MySQL.
  switch (keyword) {
    case Keyword::FORCE:
    case Keyword::IGNORE:
    case Keyword::STRAIGHT_JOIN:
    case Keyword::USE: return false;
    default: return is_table_alias(keyword, parser);
  }
}

}  // namespace qsql
