// The ALTER TABLE readers that only dialects other than this program's enable:
// ADD PROJECTION with its parenthesised SELECT, and the PART or PARTITION
// expression that ATTACH, DETACH, FREEZE and UNFREEZE name.

#include "ast/alter_table.h"
#include "parser/parser.h"

namespace qsql {

Result<ProjectionSelect> Parser::parse_projection_select() {
  TRY(expect_token(TokenKind::LParen));
  TRY(expect_keyword_is(Keyword::SELECT));
  TRY_ASSIGN(std::vector<SelectItem> projection, parse_projection(options_.trailing_commas));
  TRY_ASSIGN(std::optional<GroupByExpr> group_by, parse_group_by());
  TRY_ASSIGN(std::optional<OrderBy> order_by, parse_order_by());
  TRY(expect_token(TokenKind::RParen));
  return ProjectionSelect{std::move(projection), std::move(order_by), std::move(group_by)};
}

Result<AlterTableOperation> Parser::parse_add_projection() {
  const bool if_not_exists = parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(Ident name, parse_identifier());
  TRY_ASSIGN(ProjectionSelect select, parse_projection_select());
  return AlterTableOperation{
      AlterTableOperation::AddProjection{if_not_exists, std::move(name), std::move(select)}};
}

Result<Partition> Parser::parse_part_or_partition() {
  TRY_ASSIGN(Keyword keyword, expect_one_of_keywords({Keyword::PART, Keyword::PARTITION}));
  TRY_ASSIGN(Expr expr, parse_expr());
  if (keyword == Keyword::PART) return Partition{Partition::Part{std::move(expr)}};
  return Partition{Partition::Expr{std::move(expr)}};
}

}  // namespace qsql
