// PostgreSQL's own binding powers: COLLATE, subscripts, the colon and the
// operators that PostgreSQL binds at one common level.

#include "parser/dialect_hooks.h"
#include "parser/parser.h"
#include "util/log.h"

namespace qsql {
namespace {

constexpr std::uint8_t kCollatePrecedence = 120;
constexpr std::uint8_t kSubscriptPrecedence = 130;
constexpr std::uint8_t kOperatorPrecedence = 70;

class PostgreSqlHooks final : public DialectHooks {
 public:
  std::optional<std::uint8_t> get_next_precedence(const Parser& parser) const override;
};

std::optional<std::uint8_t> PostgreSqlHooks::get_next_precedence(const Parser& parser) const {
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

}  // namespace

const DialectHooks& postgresql_hooks() {
  static const PostgreSqlHooks hooks;
  return hooks;
}

}  // namespace qsql
