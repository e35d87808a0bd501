// PostgreSQL's own binding powers: COLLATE, subscripts and the colon; its
// operators read the PostgreSQL classes of the one operator table.

#include "parser/dialect_hooks.h"
#include "parser/parser.h"
#include "util/log.h"

namespace qsql {
namespace {

constexpr std::uint8_t kCollatePrecedence = 120;
constexpr std::uint8_t kSubscriptPrecedence = 130;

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
    default: break;
  }
  // Where PostgreSQL reads an operator as the other dialects do, the common
  // table answers.
  std::optional<Precedence> own = operator_class(token.kind, OperatorReading::PostgreSql);
  if (!own || own == operator_class(token.kind, OperatorReading::Shared)) return std::nullopt;
  return parser.dialect().precedence_value(*own);
}

}  // namespace

const DialectHooks& postgresql_hooks() {
  static const PostgreSqlHooks hooks;
  return hooks;
}

}  // namespace qsql
