// Which past state of a table is read: FOR SYSTEM_TIME AS OF, CHANGES with
// its bounds, AT / BEFORE, TIMESTAMP AS OF and VERSION AS OF.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// A name and the call after it, such as AT(TIMESTAMP => x).
Result<Expr> parse_function_call_part(Parser& p) {
  ObjectName name = TRY(parse_object_name(p, true, false));
  return Expr{Box<Function>(TRY(parse_function_call(p, std::move(name))))};
}

Result<TableVersion> parse_changes(Parser& p) {
  TableVersion::Changes changes;
  changes.changes = TRY(parse_function_call_part(p));
  changes.at = TRY(parse_function_call_part(p));
  if (p.peek_token_ref().token.is_keyword(Keyword::END)) changes.end = TRY(parse_function_call_part(p));
  return TableVersion{std::move(changes)};
}

}  // namespace

Result<std::optional<TableVersion>> parse_table_version(Parser& p) {
  if (!p.dialect().supports_timestamp_versioning()) return std::optional<TableVersion>();
  const Token& next = p.peek_token_ref().token;
  // AT, BEFORE and CHANGES open a version only with their call: without one
  // the word is an alias, as it is after a lone factor in parentheses, whose
  // alias is written back after the bare factor.
  const bool call_follows = p.peek_tokens()[1]->kind == TokenKind::LParen;
  if (p.parse_keywords({Keyword::FOR, Keyword::SYSTEM_TIME, Keyword::AS, Keyword::OF})) {
    return TableVersion{TableVersion::ForSystemTimeAsOf{TRY(parse_expr(p))}};
  }
  if (call_follows && next.is_keyword(Keyword::CHANGES)) return TRY(parse_changes(p));
  if (call_follows && (next.is_keyword(Keyword::AT) || next.is_keyword(Keyword::BEFORE))) {
    return TableVersion{TableVersion::Function{TRY(parse_function_call_part(p))}};
  }
  if (p.parse_keywords({Keyword::TIMESTAMP, Keyword::AS, Keyword::OF})) {
    return TableVersion{TableVersion::TimestampAsOf{TRY(parse_expr(p))}};
  }
  if (p.parse_keywords({Keyword::VERSION, Keyword::AS, Keyword::OF})) {
    return TableVersion{TableVersion::VersionAsOf{Expr{TRY(parse_number_value(p))}}};
  }
  return std::optional<TableVersion>();
}

}  // namespace qsql
