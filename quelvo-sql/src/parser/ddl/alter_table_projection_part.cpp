// The ALTER TABLE readers that only dialects other than this program's enable:
// ADD PROJECTION with its parenthesised SELECT, and the PART or PARTITION
// expression that ATTACH, DETACH, FREEZE and UNFREEZE name.

#include "ast/alter_table.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

Result<ProjectionSelect> parse_projection_select(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY(p.expect_keyword_is(Keyword::SELECT));
  TRY_ASSIGN(std::vector<SelectItem> projection, p.parse_projection(p.options().trailing_commas));
  TRY_ASSIGN(std::optional<GroupByExpr> group_by, p.parse_group_by());
  TRY_ASSIGN(std::optional<OrderBy> order_by, p.parse_order_by());
  TRY(p.expect_token(TokenKind::RParen));
  return ProjectionSelect{std::move(projection), std::move(order_by), std::move(group_by)};
}

Result<AlterTableOperation> parse_add_projection(Parser& p) {
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(Ident name, p.parse_identifier());
  TRY_ASSIGN(ProjectionSelect select, parse_projection_select(p));
  return AlterTableOperation{
      AlterTableOperation::AddProjection{if_not_exists, std::move(name), std::move(select)}};
}

Result<Partition> parse_part_or_partition(Parser& p) {
  TRY_ASSIGN(Keyword keyword, p.expect_one_of_keywords({Keyword::PART, Keyword::PARTITION}));
  TRY_ASSIGN(Expr expr, p.parse_expr());
  if (keyword == Keyword::PART) return Partition{Partition::Part{std::move(expr)}};
  return Partition{Partition::Expr{std::move(expr)}};
}

}  // namespace qsql
