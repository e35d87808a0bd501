// The ALTER TABLE readers that only dialects other than this program's enable:
// ADD PROJECTION with its parenthesised SELECT, and the PART or PARTITION
// expression that ATTACH, DETACH, FREEZE and UNFREEZE name.

#include "ast/alter_table.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

Result<ProjectionSelect> parse_projection_select(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY(p.expect_keyword_is(Keyword::SELECT));
  TRY_ASSIGN(std::vector<SelectItem> projection, parse_projection(p, p.options().trailing_commas));
  TRY_ASSIGN(std::optional<GroupByExpr> group_by, parse_group_by(p));
  TRY_ASSIGN(std::optional<OrderBy> order_by, parse_order_by(p));
  TRY(p.expect_token(TokenKind::RParen));
  return ProjectionSelect{std::move(projection), std::move(order_by), std::move(group_by)};
}

Result<AlterTableOperation> parse_add_projection(Parser& p) {
  const bool if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  TRY_ASSIGN(Ident name, parse_identifier(p));
  TRY_ASSIGN(ProjectionSelect select, parse_projection_select(p));
  return AlterTableOperation{
      AlterTableOperation::AddProjection{if_not_exists, std::move(name), std::move(select)}};
}

Result<Partition> parse_part_or_partition(Parser& p) {
  TRY_ASSIGN(Keyword keyword, p.expect_one_of_keywords({Keyword::PART, Keyword::PARTITION}));
  TRY_ASSIGN(Expr expr, parse_expr(p));
  if (keyword == Keyword::PART) return Partition{Partition::Part{std::move(expr)}};
  return Partition{Partition::Expr{std::move(expr)}};
}

}  // namespace qsql
