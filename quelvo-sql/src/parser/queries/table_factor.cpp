// One FROM item without its joins. The form is chosen on at most two tokens
// of lookahead; only "(" is read speculatively, as a derived table first and
// then as a join nest.

#include <array>

#include "ast/ast_statements.h"
#include "ast/pipe.h"
#include "parser/common/common.h"
#include "parser/dialect_hooks.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "util/stack_guard.h"

namespace qsql {

namespace {

// Only peeks, so the caller must take the tokens itself. Asking for the second token keeps words
// such as VALUES or JSON_TABLE usable as plain table names when no "(" follows.
bool next_two_are(const Parser& p, Keyword keyword, TokenKind second) {
  const std::array<const Token*, 2> next = p.peek_tokens();
  return next[0]->is_keyword(keyword) && next[1]->kind == second;
}

// LATERAL has been taken. A "(" opens a derived table; anything else has to be a function call
// with a name and parentheses, since a bare table name fails at the "(" expected below.
Result<TableFactor> parse_lateral(Parser& p) {
  if (p.consume_token(TokenKind::LParen)) return parse_derived_table(p, true);
  TableFactor::Function function;
  function.lateral = true;
  function.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_token(TokenKind::LParen));
  // This reader starts after the "(" and takes the closing ")" as well, so none is expected here.
  function.args = TRY(parse_lateral_function_args(p));
  function.with_ordinality = p.parse_keywords({Keyword::WITH, Keyword::ORDINALITY});
  function.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(function)};
}

// After TABLE.
Result<TableFactor> parse_table_function(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  Expr expr = TRY(parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  std::optional<TableAlias> alias = TRY(parse_optional_table_alias(p));
  return TableFactor{TableFactor::TableFunction{std::move(expr), std::move(alias)}};
}

// Wraps the factor into each PIVOT or UNPIVOT that follows it.
Result<TableFactor> parse_pivots(Parser& p, TableFactor factor) {
  // Each round makes the factor so far the input of the next wrapper, so the last clause written
  // ends up outermost: t PIVOT (...) UNPIVOT (...) becomes an unpivot around a pivot around t.
  while (std::optional<Keyword> keyword = p.parse_one_of_keywords({Keyword::PIVOT, Keyword::UNPIVOT})) {
    factor = *keyword == Keyword::PIVOT ? TRY(parse_pivot(p, std::move(factor)))
                                        : TRY(parse_unpivot(p, std::move(factor)));
  }
  return factor;
}

// Lets parse_parenthesized_factor recognise ((a JOIN b)), where the inner item has no joins of its
// own but its relation is already a nest.
bool is_nested_join(const TableFactor& factor) {
  return holds_alternative<TableFactor::NestedJoin>(factor.kind);
}

// Whether AT, BEFORE or CHANGES with a call after it stands next, which opens a
// table version where a table's name goes before it.
bool version_call_follows(const Parser& p) {
  // In dialects without table versions these words have no special meaning here and may serve as
  // an alias.
  if (!p.dialect().supports_timestamp_versioning()) return false;
  const std::array<const Token*, 2> next = p.peek_tokens();
  // The "(" decides: in (t) at the word is an alias, while in (t) at (...) it is left alone.
  // parse_table_version applies the same test, and the two have to agree.
  return (next[0]->is_keyword(Keyword::AT) || next[0]->is_keyword(Keyword::BEFORE) ||
          next[0]->is_keyword(Keyword::CHANGES)) &&
         next[1]->kind == TokenKind::LParen;
}

// The alias written after a lone factor in parentheses goes to the factor
// itself, and is written back after the bare factor: one that would read there
// as a version is left unread.
Result<TableFactor> with_outer_alias(Parser& p, TableFactor factor) {
  if (version_call_follows(p)) return factor;
  std::optional<TableAlias> outer = TRY(parse_optional_table_alias(p));
  if (!outer) return factor;
  // The lambda is generic over the factor kinds, so each alternative it is instantiated for needs
  // an alias member; a new kind without one would not compile.
  return qsql::visit(
      [&](auto& kind) -> Result<TableFactor> {
        // A factor has room for one alias, so (t a) b is refused rather than having one name
        // replace the other.
        if (kind.alias) return ParserError::syntax("duplicate alias " + to_string(*kind.alias));
        // kind refers into factor, so the alias must be stored before the factor is moved out on
        // the next line.
        kind.alias = std::move(outer);
        return std::move(factor);
      },
      factor.kind);
}

// After "(".
Result<TableFactor> parse_parenthesized_factor(Parser& p) {
  // The "(" is already taken, and parse_derived_table takes the ")" when it succeeds. For input
  // such as (a JOIN b) the attempt yields nothing, the position is back after the "(", and the
  // contents are read as a join instead.
  std::optional<TableFactor> derived =
      TRY(p.maybe_parse([](Parser& q) { return parse_derived_table(q, false); }));
  if (derived) return parse_pivots(p, std::move(*derived));
  TableWithJoins inner = TRY(parse_table_and_joins(p));
  // Both (a JOIN b) and ((a JOIN b)) pass this test, the first through its joins and the second
  // through its relation. The second therefore becomes a nest within a nest, which keeps the extra
  // parentheses in the tree.
  if (!inner.joins.empty() || is_nested_join(inner.relation)) {
    TRY(p.expect_token(TokenKind::RParen));
    std::optional<TableAlias> alias = TRY(parse_optional_table_alias(p));
    return TableFactor{TableFactor::NestedJoin{Box<TableWithJoins>(std::move(inner)), std::move(alias)}};
  }
  // A lone factor such as (t) is accepted only where the dialect allows it, and is returned
  // without a node for its parentheses. Elsewhere the error below is raised before the ")" is
  // taken.
  if (p.dialect().table_factor_paren_gate()) {
    TRY(p.expect_token(TokenKind::RParen));
    return with_outer_alias(p, std::move(inner.relation));
  }
  return p.expected("joined table", p.peek_token_ref());
}

// After VALUES, where a VALUES list may stand as a table.
Result<TableFactor> parse_values_factor(Parser& p) {
  Values values = TRY(parse_values(p, false));
  // The list is wrapped as the body of an otherwise default Query, so VALUES as a table shares the
  // Derived kind with subqueries and needs no factor kind of its own.
  Query query;
  query.body = Box<SetExpr>(SetExpr{std::move(values)});
  TableFactor::Derived derived;
  derived.subquery = Box<Query>(std::move(query));
  derived.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(derived)};
}

// After UNNEST, under PostgreSQL.
Result<TableFactor> parse_unnest(Parser& p) {
  TableFactor::UNNEST unnest;
  TRY(p.expect_token(TokenKind::LParen));
  unnest.array_exprs = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  // Two clauses here begin with WITH, one before the alias and one after it. Each is taken only as
  // a complete pair of words, so WITH OFFSET is still unread after this line.
  unnest.with_ordinality = p.parse_keywords({Keyword::WITH, Keyword::ORDINALITY});
  unnest.alias = TRY(parse_optional_table_alias(p));
  // A WITH that OFFSET does not follow is left to the caller: taken here, it
  // would vanish from the rendering, and what followed it read otherwise.
  unnest.with_offset = p.parse_keywords({Keyword::WITH, Keyword::OFFSET});
  if (unnest.with_offset) {
    // WITH OFFSET may carry a name of its own, separate from the table alias, and it is checked
    // against the words reserved for column aliases.
    unnest.with_offset_alias = TRY(parse_optional_alias(p, reserved_for_column_alias()));
  }
  return TableFactor{std::move(unnest)};
}

// After JSON_TABLE and "(".
Result<TableFactor> parse_json_table(Parser& p) {
  TableFactor::JsonTable table;
  table.json_expr = TRY(parse_expr(p));
  TRY(p.expect_token(TokenKind::Comma));
  // The path must be a single value, unlike the document before the comma, which may be any
  // expression.
  table.json_path = TRY(parse_value(p));
  TRY(p.expect_keyword_is(Keyword::COLUMNS));
  TRY(p.expect_token(TokenKind::LParen));
  table.columns = TRY(parse_json_table_columns(p));
  // Two closings are needed: the first ends the COLUMNS list, the second ends JSON_TABLE itself,
  // whose "(" was taken by the caller.
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_token(TokenKind::RParen));
  table.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(table)};
}

// WITH ( hints ) after a table; a WITH without "(" is left for the caller.
Result<std::vector<Expr>> parse_with_hints(Parser& p) {
  if (!p.parse_keyword(Keyword::WITH)) return std::vector<Expr>();
  if (!p.consume_token(TokenKind::LParen)) {
    p.prev_token();
    return std::vector<Expr>();
  }
  std::vector<Expr> hints = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return hints;
}

// The wrapper records on which side of the alias the sample stood. parse_named_table calls this
// exactly once per table, with the side chosen by the dialect.
Result<std::optional<TableSampleKind>> parse_placed_sample(Parser& p, bool before_alias) {
  std::optional<Box<TableSample>> sample = TRY(parse_optional_table_sample(p));
  if (!sample) return std::optional<TableSampleKind>();
  if (before_alias) return TableSampleKind{TableSampleKind::BeforeTableAlias{std::move(*sample)}};
  return TableSampleKind{TableSampleKind::AfterTableAlias{std::move(*sample)}};
}

// Reads the optional clauses in one fixed order. A clause that stands out of order is not picked
// up later on but left for the caller, so moving a step changes which statements are accepted.
Result<TableFactor> parse_named_table(Parser& p) {
  const Dialect& dialect = p.dialect();
  TableFactor::Table table{};  // value-initialised: the kind has no member initialisers
  table.name = TRY(parse_object_name(p, true, false));
  if (dialect.supports_partiql() && p.peek_token_ref().token.kind == TokenKind::LBracket) {
    table.json_path = TRY(parse_json_path(p));
  }
  // The dialect is tested first, so that outside MySQL the word PARTITION is not taken.
  if (p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::PARTITION)) {
    table.partitions = TRY(parse_parenthesized_identifier_list(p));
  }
  // Must run before the alias is read, or the AT of t AT (...) could be taken as the name of the
  // table.
  table.version = TRY(parse_table_version(p));
  if (p.consume_token(TokenKind::LParen)) table.args = TRY(parse_table_function_args(p));
  // Takes WITH only together with ORDINALITY, so the WITH of a hint list is still there for
  // parse_with_hints further down.
  table.with_ordinality = p.parse_keywords({Keyword::WITH, Keyword::ORDINALITY});
  const bool sample_before_alias = dialect.supports_table_sample_before_alias();
  if (sample_before_alias) table.sample = TRY(parse_placed_sample(p, true));
  table.alias = TRY(parse_optional_table_alias(p));
  if (dialect.supports_table_hints()) {
    if (std::optional<std::vector<TableIndexHints>> hints = TRY(parse_table_index_hints(p))) {
      table.index_hints = std::move(*hints);
    }
  }
  table.with_hints = TRY(parse_with_hints(p));
  if (!sample_before_alias) table.sample = TRY(parse_placed_sample(p, false));
  // From here on the finished table is wrapped, not extended: first by its pivots, then by at most
  // one MATCH_RECOGNIZE, which ends up outside them.
  TableFactor factor = TRY(parse_pivots(p, TableFactor{std::move(table)}));
  if (dialect.supports_match_recognize() && p.parse_keyword(Keyword::MATCH_RECOGNIZE)) {
    return parse_match_recognize(p, std::move(factor));
  }
  return factor;
}

// LATERAL, TABLE and "(" commit at once, while most of the later forms also want a "(" behind
// their word. Whatever matches none of the tests is read as a named table, so that call has to
// stay last.
Result<TableFactor> parse_table_factor_body(Parser& p) {
  if (p.parse_keyword(Keyword::LATERAL)) return parse_lateral(p);
  if (p.parse_keyword(Keyword::TABLE)) return parse_table_function(p);
  if (p.consume_token(TokenKind::LParen)) return parse_parenthesized_factor(p);
  if (p.dialect().supports_values_as_table_factor() &&
      next_two_are(p, Keyword::VALUES, TokenKind::LParen)) {
    TRY(p.expect_keyword_is(Keyword::VALUES));
    return parse_values_factor(p);
  }
  // Commits on the word alone, so under PostgreSQL an UNNEST without "(" is an error and not a
  // table name.
  if (p.is_dialect(DialectTypeId::PostgreSql) && p.parse_keyword(Keyword::UNNEST)) {
    return parse_unnest(p);
  }
  if (next_two_are(p, Keyword::JSON_TABLE, TokenKind::LParen)) {
    // Both tokens are taken because parse_json_table starts after the "(".
    p.next_token();
    p.next_token();
    return parse_json_table(p);
  }
  // OPENJSON and XMLTABLE are read from their "(" on.
  if (next_two_are(p, Keyword::OPENJSON, TokenKind::LParen)) {
    p.next_token();
    return parse_open_json_table(p);
  }
  if (next_two_are(p, Keyword::XMLTABLE, TokenKind::LParen)) {
    p.next_token();
    return parse_xml_table(p);
  }
  if (p.dialect().supports_semantic_view_table_factor() &&
      next_two_are(p, Keyword::SEMANTIC_VIEW, TokenKind::LParen)) {
    // Nothing has been taken at this point: parse_semantic_view gets its keyword and "(" unread,
    // unlike the readers above.
    return parse_semantic_view(p);
  }
  if (p.peek_token_ref().token.kind == TokenKind::AtSign) return parse_stage_table(p);
  return parse_named_table(p);
}

}  // namespace

Result<TableFactor> parse_table_factor(Parser& p) {
  return stack_guarded([&]() -> Result<TableFactor> {
    // The guard has to be a named local that lives until the body returns; a temporary would be
    // gone before the nested factors are read. For (((t))) four calls of this function are open
    // when t is reached, each holding its own unit.
    DepthGuard unit = TRY(p.take_depth_unit());
    return parse_table_factor_body(p);
  });
}

// Starts after the "(" and takes the ")" on both paths, so f() gives an empty list. Unlike
// parse_table_function_args it has no SETTINGS clause.
Result<std::vector<FunctionArg>> parse_lateral_function_args(Parser& p) {
  if (p.consume_token(TokenKind::RParen)) return std::vector<FunctionArg>();
  std::vector<FunctionArg> args =
      TRY(p.parse_comma_separated(parse_function_arg, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return args;
}

}  // namespace qsql
