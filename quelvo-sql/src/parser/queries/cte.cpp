// Common table expressions: the items of a WITH clause.

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// "(" query ")"; the closing parenthesis is kept for its position.
Result<std::pair<Box<Query>, TokenWithSpan>> parse_parenthesized_cte_query(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  // The closing token is copied into a value of its own before it goes into the pair, and the
  // caller stores it in the Cte.
  TokenWithSpan closing = TRY(p.expect_token(TokenKind::RParen)).get();
  return std::pair<Box<Query>, TokenWithSpan>(std::move(query), std::move(closing));
}

// name ( query ) [FROM name], where the dialect lets AS be left out.
Result<std::optional<Cte>> parse_cte_without_as(Parser& p, const Ident& name) {
  // A failed attempt comes back as an empty optional with the position put back to just after the
  // name. Only an error that ends the parse is passed on.
  TRY_ASSIGN(auto parenthesized, p.maybe_parse(parse_parenthesized_cte_query));
  if (!parenthesized) return std::optional<Cte>();
  Cte cte;
  cte.alias.name = name;
  cte.query = std::move(parenthesized->first);
  cte.closing_paren_token = std::move(parenthesized->second);
  if (p.parse_keyword(Keyword::FROM)) cte.from = TRY(parse_identifier(p));
  return std::optional<Cte>(std::move(cte));
}

// The hint is looked for in PostgreSQL only. In the other dialects nothing is consumed, so a
// MATERIALIZED there meets the check for the opening parenthesis and fails.
std::optional<CteAsMaterialized> parse_materialization_hint(Parser& p) {
  if (!p.is_dialect(DialectTypeId::PostgreSql)) return std::nullopt;
  if (p.parse_keyword(Keyword::MATERIALIZED)) return CteAsMaterialized::Materialized;
  if (p.parse_keywords({Keyword::NOT, Keyword::MATERIALIZED})) {
    return CteAsMaterialized::NotMaterialized;
  }
  return std::nullopt;
}

}  // namespace

Result<Cte> parse_cte(Parser& p) {
  TRY_ASSIGN(Ident name, parse_identifier(p));
  // The attempt is skipped when AS is next, since it has to start with a parenthesis. For t (a, b)
  // AS (SELECT 1) it takes the parenthesis, fails to read a query at a, and rewinds, so the same
  // parenthesis is read again below as a column list.
  if (p.dialect().supports_cte_without_as() && !p.peek_token_ref().token.is_keyword(Keyword::AS)) {
    if (std::optional<Cte> cte = TRY(parse_cte_without_as(p, name))) return std::move(*cte);
  }
  Cte cte;
  // The name can be moved only from here on, because the attempt above needs it and may come back
  // empty.
  cte.alias.name = std::move(name);
  if (!p.parse_keyword(Keyword::AS)) {
    cte.alias.columns = TRY(parse_table_alias_columns(p));
    if (p.dialect().supports_cte_without_as()) {
      // AS stays optional after a column list too, as in t (a) (SELECT 1), so the result of the
      // call is not looked at.
      p.parse_keyword(Keyword::AS);
    } else {
      TRY(p.expect_keyword_is(Keyword::AS));
    }
  }
  cte.materialized = parse_materialization_hint(p);
  TRY_ASSIGN(auto parenthesized, parse_parenthesized_cte_query(p));
  cte.query = std::move(parenthesized.first);
  cte.closing_paren_token = std::move(parenthesized.second);
  // On this route FROM is taken only where cte_gate() allows it, while parse_cte_without_as takes
  // it with no such check.
  if (p.dialect().cte_gate() && p.parse_keyword(Keyword::FROM)) cte.from = TRY(parse_identifier(p));
  return cte;
}

}  // namespace qsql
