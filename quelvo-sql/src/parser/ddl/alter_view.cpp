// ALTER VIEW: an operation on the view, or (without IF EXISTS) a new query.

#include "ast/ast_statements.h"
#include "ast/view_ddl.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// Reads ALTER VIEW into one of two statements. parse_alter_view takes the name and asks
// parse_view_operation for an operation; a match gives an AlterViewOperation, and otherwise the
// text is read as a new definition into an AlterView. An empty result from parse_view_operation
// means that no form's leading words matched, while a form that begins and then goes wrong is an
// error, so it never falls through to the definition.
Result<ViewOperation> parse_view_alter_column(Parser& p) {
  // Kept in the operation, so ALTER a and ALTER COLUMN a stay distinct.
  const bool column_keyword = p.parse_keyword(Keyword::COLUMN);
  TRY_ASSIGN(Ident column, parse_identifier(p));
  if (p.parse_keywords({Keyword::SET, Keyword::DEFAULT})) {
    TRY_ASSIGN(Expr value, parse_expr(p));
    return ViewOperation{
        ViewOperation::AlterColumnSetDefault{column_keyword, std::move(column), std::move(value)}};
  }
  if (p.parse_keywords({Keyword::DROP, Keyword::DEFAULT})) {
    return ViewOperation{ViewOperation::AlterColumnDropDefault{column_keyword, std::move(column)}};
  }
  return p.expected("SET DEFAULT or DROP DEFAULT", p.peek_token_ref());
}

Result<ViewOperation> parse_view_rename(Parser& p) {
  // TO is tried first because COLUMN is optional: RENAME TO b renames the view, RENAME a TO b a
  // column.
  if (p.parse_keyword(Keyword::TO)) {
    TRY_ASSIGN(Ident new_name, parse_identifier(p));
    return ViewOperation{ViewOperation::RenameTo{std::move(new_name)}};
  }
  const bool column_keyword = p.parse_keyword(Keyword::COLUMN);
  TRY_ASSIGN(Ident old_name, parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::TO));
  TRY_ASSIGN(Ident new_name, parse_identifier(p));
  return ViewOperation{
      ViewOperation::RenameColumn{column_keyword, std::move(old_name), std::move(new_name)}};
}

// The item reader decides the element type: SET passes parse_sql_option and gets options, RESET
// passes parse_identifier and gets names.
template <class Item>
Result<std::vector<Item>> parse_parenthesized(Parser& p, Result<Item> (*item)(Parser&)) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(std::vector<Item> items, p.parse_comma_separated(item, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return items;
}

// The operation forms; none when no form begins here.
Result<std::optional<ViewOperation>> parse_view_operation(Parser& p) {
  using Found = std::optional<ViewOperation>;
  if (p.parse_keyword(Keyword::ALTER)) return Found(TRY(parse_view_alter_column(p)));
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    return Found(ViewOperation{ViewOperation::OwnerTo{TRY(parse_owner(p))}});
  }
  if (p.parse_keyword(Keyword::RENAME)) return Found(TRY(parse_view_rename(p)));
  // SET SCHEMA must come before the bare SET, which would take SET and then fail at SCHEMA for
  // want of a parenthesis.
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Found(ViewOperation{ViewOperation::SetSchema{TRY(parse_object_name(p, false, false))}});
  }
  if (p.parse_keyword(Keyword::SET)) {
    return Found(
        ViewOperation{ViewOperation::SetOptions{TRY(parse_parenthesized(p, parse_sql_option))}});
  }
  if (p.parse_keyword(Keyword::RESET)) {
    return Found(ViewOperation{
        ViewOperation::ResetOptions{TRY(parse_parenthesized(p, parse_identifier))}});
  }
  return Found();
}

}  // namespace

Result<Statement> parse_alter_view(Parser& p) {
  const bool if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  TRY_ASSIGN(std::optional<ViewOperation> operation, parse_view_operation(p));
  if (operation) {
    return Statement{Box<AlterViewOperation>(
        AlterViewOperation{if_exists, std::move(name), std::move(*operation)})};
  }
  // IF EXISTS goes only with an operation, so the statement stops here instead of reading a
  // definition and losing the flag.
  if (if_exists) {
    return p.expected("ALTER, OWNER TO, RENAME, SET, or RESET after ALTER VIEW IF EXISTS",
                    p.peek_token_ref());
  }
  AlterView view;
  // The name is still intact here, because the earlier move is in a branch that returns.
  view.name = std::move(name);
  view.columns = TRY(parse_parenthesized_column_list(p, false, false));
  view.with_options = TRY(parse_options(p, Keyword::WITH));
  TRY(p.expect_keyword_is(Keyword::AS));
  view.query = TRY(parse_query_with_stack_check(p));
  return Statement{Box<AlterView>(std::move(view))};
}

}  // namespace qsql
