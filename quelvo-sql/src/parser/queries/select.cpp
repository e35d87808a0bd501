// One SELECT block, from its keyword through its last clause. Each clause is
// looked for once at its place; a clause written out of order is left to the
// caller, except that WINDOW and QUALIFY come in either order.

#include <fmt/core.h>

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

namespace {

// DISTINCT and ALL may not both be written; the message names where.
ParserError conflicting_quantifiers(std::string_view message, Location at) {
  // The location is appended straight after the message, so the message text itself needs no place
  // in it.
  return ParserError::syntax(fmt::format("{}{}", message, to_string(at)));
}

// Tells three cases apart: an empty result when neither word is there, with nothing consumed; All
// for ALL; and for DISTINCT either the plain form or an On list. parse_select_modifiers calls it
// with ALL or DISTINCT already seen, parse_select_head calls it without looking first.
Result<std::optional<Distinct>> parse_distinct(Parser& p) {
  using Quantifier = std::optional<Distinct>;
  // Taken before either keyword is consumed, so a conflict is reported at the first of the two
  // words.
  const Location start = p.peek_token_ref().span.start;
  if (p.parse_keyword(Keyword::ALL)) {
    if (p.peek_token_ref().token.is_keyword(Keyword::DISTINCT)) {
      return conflicting_quantifiers("Cannot specify ALL then DISTINCT", start);
    }
    return Quantifier(Distinct{Distinct::All{}});
  }
  if (!p.parse_keyword(Keyword::DISTINCT)) return Quantifier();
  if (p.peek_token_ref().token.is_keyword(Keyword::ALL)) {
    return conflicting_quantifiers("Cannot specify DISTINCT then ALL", start);
  }
  // Once ON follows DISTINCT there is no way back: a parenthesis must come next, so an unquoted
  // column named on can't open the projection here.
  if (!p.parse_keyword(Keyword::ON)) return Quantifier(Distinct{Distinct::Distinct_{}});
  TRY(p.expect_token(TokenKind::LParen));
  Distinct::On on;
  // Empty parentheses are accepted: for DISTINCT ON () the list parser is skipped and exprs stays
  // empty, which still differs from plain DISTINCT.
  if (p.peek_token_ref().token.kind != TokenKind::RParen) {
    on.exprs = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Quantifier(Distinct{std::move(on)});
}

// The flag a MySQL modifier word sets; none for any other word.
bool* modifier_flag(SelectModifiers& modifiers, Keyword keyword) {
  // The result points into the caller's object, so it must not outlive it. A null result doubles
  // as the test for "not a modifier", which both parse_select_modifiers and select_head_reads_next
  // use.
  switch (keyword) {
    case Keyword::HIGH_PRIORITY: return &modifiers.high_priority;
    case Keyword::STRAIGHT_JOIN: return &modifiers.straight_join;
    case Keyword::SQL_SMALL_RESULT: return &modifiers.sql_small_result;
    case Keyword::SQL_BIG_RESULT: return &modifiers.sql_big_result;
    case Keyword::SQL_BUFFER_RESULT: return &modifiers.sql_buffer_result;
    case Keyword::SQL_NO_CACHE: return &modifiers.sql_no_cache;
    case Keyword::SQL_CALC_FOUND_ROWS: return &modifiers.sql_calc_found_rows;
    default: return nullptr;
  }
}

bool is_quantifier(Keyword keyword) {
  return keyword == Keyword::ALL || keyword == Keyword::DISTINCT || keyword == Keyword::DISTINCTROW;
}

// A quoted word gives none, so that a column written "distinct" or "high_priority" in quotes stays
// a name and isn't taken for a keyword.
std::optional<Keyword> unquoted_keyword(const Token& token) {
  const std::optional<Word> word = token.word();
  if (!word || word->quote_style) return std::nullopt;
  return word->keyword;
}

// MySQL's words after SELECT, with ALL, DISTINCT or DISTINCTROW among them once.
Result<void> parse_select_modifiers(Parser& p, Select& select) {
  // Flags are gathered in a local and stored on the select only if a modifier was read. SELECT
  // DISTINCT a therefore leaves select_modifiers unset, while SELECT HIGH_PRIORITY a stores a set
  // with one flag true.
  SelectModifiers modifiers;
  bool any_modifier = false;
  while (true) {
    // Only peeked: a word that turns out to belong to the projection must still be there when the
    // loop ends.
    const TokenWithSpan& next = p.peek_token_ref();
    const std::optional<Keyword> keyword = unquoted_keyword(next.token);
    if (!keyword) break;
    if (is_quantifier(*keyword)) {
      // Catches a second quantifier, even with modifiers in between. In ALL HIGH_PRIORITY DISTINCT
      // the first round stores All, the second sets a flag, and the third finds distinct filled
      // and fails. ALL directly before DISTINCT fails earlier, inside parse_distinct.
      if (select.distinct) {
        return p.expected("HIGH_PRIORITY, STRAIGHT_JOIN, or other MySQL select modifier", next);
      }
      // DISTINCTROW is handled here because parse_distinct knows only ALL and DISTINCT and would
      // return empty without consuming it.
      if (*keyword == Keyword::DISTINCTROW) {
        p.next_token();
        // DISTINCTROW takes no ON list, and it is written back as DISTINCT:
        // an ON read here as the first select item would come back as
        // DISTINCT ON.
        const TokenWithSpan& after = p.peek_token_ref();
        if (unquoted_keyword(after.token) == Keyword::ON) return p.expected("an expression", after);
        select.distinct = Distinct{Distinct::Distinct_{}};
      } else {
        // The keyword is ALL or DISTINCT at this point, so the result holds a value and at least
        // one token is consumed, which keeps the loop moving.
        select.distinct = TRY(parse_distinct(p));
      }
      continue;
    }
    bool* flag = modifier_flag(modifiers, *keyword);
    // The first word that is neither quantifier nor modifier ends the run unconsumed; it belongs
    // to what follows in the head. A repeated modifier is no error, it just sets its flag again.
    if (flag == nullptr) break;
    p.next_token();
    *flag = true;
    any_modifier = true;
  }
  if (any_modifier) select.select_modifiers = modifiers;
  return {};
}

// Words that can't be a column alias unless AS stands before them. In LATERAL VIEW explode(a) t
// WHERE b, the WHERE ends the view instead of naming its column.
constexpr Keyword kLateralViewAliasReserved[] = {Keyword::WHERE, Keyword::GROUP, Keyword::CLUSTER,
                                                 Keyword::HAVING, Keyword::LATERAL};

// After LATERAL VIEW.
Result<LateralView> parse_lateral_view(Parser& p) {
  LateralView view;
  // OUTER has to be tested before the expression, which could otherwise begin with that word.
  view.outer = p.parse_keyword(Keyword::OUTER);
  view.lateral_view = TRY(parse_expr(p));
  view.lateral_view_name = TRY(parse_object_name(p, false, false));
  // The alias is optional in each round, so a view with no column names leaves lateral_col_alias
  // empty. The loop condition also steps over the comma, which is why the body doesn't consume
  // one.
  do {
    std::optional<Ident> alias = TRY(parse_optional_alias(p, kLateralViewAliasReserved));
    if (alias) view.lateral_col_alias.push_back(std::move(*alias));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  return view;
}

Result<std::vector<Expr>> parse_expr_list(Parser& p) {
  return p.parse_comma_separated(parse_expr, p.options().trailing_commas);
}

// Without the keyword nothing is consumed and the result is empty; with it an expression is
// mandatory and its failure is passed on. An empty field in Select thus means that the clause was
// not written.
Result<std::optional<Expr>> parse_expr_after(Parser& p, Keyword keyword) {
  if (!p.parse_keyword(keyword)) return std::optional<Expr>();
  return std::optional<Expr>(TRY(parse_expr(p)));
}

// The relationships of CONNECT BY, read with PRIOR as an operator.
Result<std::vector<Expr>> parse_connect_by_relationships(Parser& p) {
  // The result is held rather than unwrapped with TRY, so that the old mode is put back on failure
  // too. An early return would leave the parser in ConnectBy mode for whatever is parsed next.
  const ParserMode saved = p.mode();
  p.set_mode(ParserMode::ConnectBy);
  Result<std::vector<Expr>> relationships = parse_expr_list(p);
  p.set_mode(saved);
  return relationships;
}

// START WITH and CONNECT BY may come in either order and more than once, and the vector keeps them
// as written. START WITH a CONNECT BY b gives two entries; no such clause gives an empty vector.
Result<std::vector<ConnectByKind>> parse_connect_by(Parser& p) {
  std::vector<ConnectByKind> clauses;
  while (true) {
    // A copy, not a reference: the clause keeps its opening token as its own after the parser has
    // moved on.
    const TokenWithSpan first = p.peek_token_ref();
    if (p.parse_keywords({Keyword::START, Keyword::WITH})) {
      TRY_ASSIGN(Expr condition, parse_expr(p));
      clauses.push_back(ConnectByKind{ConnectByKind::StartWith{first, std::move(condition)}});
    } else if (p.parse_keywords({Keyword::CONNECT, Keyword::BY})) {
      const bool nocycle = p.parse_keyword(Keyword::NOCYCLE);
      TRY_ASSIGN(std::vector<Expr> relationships, parse_connect_by_relationships(p));
      clauses.push_back(
          ConnectByKind{ConnectByKind::ConnectBy{first, nocycle, std::move(relationships)}});
    } else {
      return clauses;
    }
  }
}

// Reads name AS ( specification ), or name AS other_name where the dialect lets one window refer
// to another.
Result<NamedWindowDefinition> parse_named_window(Parser& p) {
  NamedWindowDefinition definition;
  definition.name = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  // The opening parenthesis is consumed here, so parse_window_spec starts behind it and is left to
  // deal with the closing one.
  if (p.consume_token(TokenKind::LParen)) {
    definition.window = NamedWindowExpr{TRY(parse_window_spec(p))};
  } else if (p.dialect().supports_named_window_reference()) {
    definition.window = NamedWindowExpr{NamedWindowExpr::NamedWindow{TRY(parse_identifier(p))}};
  } else {
    return p.expected("(", p.peek_token_ref());
  }
  return definition;
}

// An empty vector stands for a missing clause; nothing is consumed in that case.
Result<std::vector<NamedWindowDefinition>> parse_window_clause(Parser& p) {
  if (!p.parse_keyword(Keyword::WINDOW)) return std::vector<NamedWindowDefinition>();
  return p.parse_comma_separated(parse_named_window, p.options().trailing_commas);
}

// The first word decides the order. WINDOW first reads an optional QUALIFY after it; otherwise
// QUALIFY is tried, then WINDOW. Either clause may be missing.
Result<void> parse_window_and_qualify(Parser& p, Select& select) {
  if (p.peek_token_ref().token.is_keyword(Keyword::WINDOW)) {
    select.named_window = TRY(parse_window_clause(p));
    select.qualify = TRY(parse_expr_after(p, Keyword::QUALIFY));
    // Set whenever WINDOW comes first, even if no QUALIFY follows. The other path leaves the flag
    // at its default.
    select.window_before_qualify = true;
    return {};
  }
  select.qualify = TRY(parse_expr_after(p, Keyword::QUALIFY));
  select.named_window = TRY(parse_window_clause(p));
  return {};
}

// TOP starts the clause only before its quantity, so that a column named top
// stays a select item.
bool starts_top(const Parser& p) {
  // Looks two tokens ahead and consumes none. TOP 5 a and TOP (5) a start the clause, while in
  // SELECT top FROM t the second token is FROM and top stays a column. A call written top(x) is
  // read as the clause.
  if (!p.peek_token_ref().token.is_keyword(Keyword::TOP)) return false;
  const TokenKind after = p.peek_nth_token_ref(1).token.kind;
  return after == TokenKind::Number || after == TokenKind::LParen;
}

// Consumes TOP alone and leaves the quantity to parse_top, which must be called next.
bool parse_top_keyword(Parser& p) {
  if (!starts_top(p)) return false;
  p.next_token();
  return true;
}

// Shared by the ordinary and the FROM-first form, so both follow the same dialect rule on a
// trailing comma.
Result<std::vector<TableWithJoins>> parse_from_list(Parser& p) {
  return parse_comma_separated_with_trailing_commas(p, p.dialect().supports_from_trailing_commas());
}

// SELECT through INTO: hints, modifiers, DISTINCT, TOP, the projection.
Result<void> parse_select_head(Parser& p, Select& select) {
  // The steps below follow the written order, and each takes its words off the input before the
  // projection is read. A step moved after parse_projection would find its keyword already taken
  // as a select item.
  select.select_token = TRY(p.expect_keyword(Keyword::SELECT)).get();
  select.optimizer_hints = parse_optimizer_hints(p);
  if (p.dialect().supports_select_modifiers()) TRY(parse_select_modifiers(p, select));
  // For dialects that write SELECT TOP 5 DISTINCT a. The flag records which position was used and
  // is set even when no DISTINCT follows.
  if (p.dialect().supports_top_before_distinct() && parse_top_keyword(p)) {
    select.top = TRY(parse_top(p));
    select.top_before_distinct = true;
  }
  // The modifiers may already have supplied the quantifier. Without this test, SELECT DISTINCT
  // HIGH_PRIORITY a would have its stored DISTINCT replaced by the empty result of a second look.
  if (!select.distinct) select.distinct = TRY(parse_distinct(p));
  // The other dialects write SELECT DISTINCT TOP 5 a, so TOP is looked for only now. The two
  // dialect tests exclude each other, so TOP is read at most once.
  if (!p.dialect().supports_top_before_distinct() && parse_top_keyword(p)) {
    select.top = TRY(parse_top(p));
  }
  // With empty projections allowed, a FROM here means that there are no items and projection stays
  // empty. parse_projection can't be used for that, as it reads at least one item.
  if (!(p.dialect().supports_empty_projections() &&
        p.peek_token_ref().token.is_keyword(Keyword::FROM))) {
    select.projection = TRY(parse_projection(p, p.options().trailing_commas ||
                                               p.dialect().supports_projection_trailing_commas()));
  }
  return {};
}

// WHERE through QUALIFY.
Result<void> parse_select_filters(Parser& p, Select& select) {
  // Several LATERAL VIEW clauses may follow one another; they are kept in the order written.
  while (p.parse_keywords({Keyword::LATERAL, Keyword::VIEW})) {
    select.lateral_views.push_back(TRY(parse_lateral_view(p)));
  }
  if (p.dialect().supports_prewhere()) select.prewhere = TRY(parse_expr_after(p, Keyword::PREWHERE));
  select.selection = TRY(parse_expr_after(p, Keyword::WHERE));
  select.connect_by = TRY(parse_connect_by(p));
  // Assigned only when the clause is there, so the empty expression list set by the caller remains
  // as the mark of a select without GROUP BY.
  if (std::optional<GroupByExpr> group_by = TRY(parse_group_by(p))) {
    select.group_by = std::move(*group_by);
  }
  // CLUSTER BY, DISTRIBUTE BY and SORT BY are each tried once in this order. After SORT BY a, a
  // following DISTRIBUTE BY b is no longer looked for and stays unread.
  if (p.parse_keywords({Keyword::CLUSTER, Keyword::BY})) select.cluster_by = TRY(parse_expr_list(p));
  if (p.parse_keywords({Keyword::DISTRIBUTE, Keyword::BY})) {
    select.distribute_by = TRY(parse_expr_list(p));
  }
  if (p.parse_keywords({Keyword::SORT, Keyword::BY})) {
    select.sort_by = TRY(p.parse_comma_separated(parse_order_by_item, p.options().trailing_commas));
  }
  select.having = TRY(parse_expr_after(p, Keyword::HAVING));
  return parse_window_and_qualify(p, select);
}

// FROM ... [SELECT ...]: the form that names its tables first.
Result<Select> parse_from_first_select(Parser& p) {
  Select select;
  select.group_by = GroupByExpr{GroupByExpr::Expressions{}};
  // The caller has only peeked at FROM. The token is kept because it becomes select_token when no
  // SELECT follows.
  TokenWithSpan from_token = p.next_token();
  TRY_ASSIGN(std::vector<TableWithJoins> from, parse_from_list(p));
  // A bare FROM t is a complete select with no projection. No further clause is read on this path.
  if (!p.peek_token_ref().token.is_keyword(Keyword::SELECT)) {
    select.select_token = std::move(from_token);
    select.from = std::move(from);
    select.flavor = SelectFlavor::FromFirstNoSelect;
    return select;
  }
  TRY(parse_select_head(p, select));
  if (p.dialect().supports_select_exclude()) {
    select.exclude = TRY(parse_optional_select_item_exclude(p));
  }
  if (p.parse_keyword(Keyword::INTO)) select.into = TRY(parse_select_into(p));
  // The tables read at the start are put in place here. A second FROM after the projection is not
  // looked for, and the filters follow directly.
  select.from = std::move(from);
  select.flavor = SelectFlavor::FromFirst;
  TRY(parse_select_filters(p, select));
  return select;
}

}  // namespace

// Tells, without consuming anything, whether parse_select_head would take the next word for itself
// instead of leaving it to the first select item. It has to stay in step with that function: a
// word newly read there must be added here. item_start_reads_as_clause relies on the answer.
bool select_head_reads_next(const Parser& p) {
  const Dialect& dialect = p.dialect();
  const std::optional<Keyword> keyword = unquoted_keyword(p.peek_token_ref().token);
  if (!keyword) return false;
  if (*keyword == Keyword::ALL || *keyword == Keyword::DISTINCT || starts_top(p)) return true;
  if (*keyword == Keyword::FROM && dialect.supports_empty_projections()) return true;
  // modifier_flag needs an object to point into; only whether the pointer is null matters, so
  // nothing is written to this one.
  SelectModifiers scratch;
  return dialect.supports_select_modifiers() &&
         (is_quantifier(*keyword) || modifier_flag(scratch, *keyword) != nullptr);
}

// Expects the parser at SELECT, or at FROM where the dialect allows the FROM-first form, which
// goes its own way. On the ordinary path a missing FROM is fine: SELECT 1 leaves from empty.
Result<Select> parse_select(Parser& p) {
  if (p.dialect().supports_from_first_select() && p.peek_token_ref().token.is_keyword(Keyword::FROM)) {
    return parse_from_first_select(p);
  }
  Select select;
  select.group_by = GroupByExpr{GroupByExpr::Expressions{}};
  TRY(parse_select_head(p, select));
  // Read after the whole projection, so this EXCLUDE belongs to the select itself and not to a
  // wildcard among its items.
  if (p.dialect().supports_select_exclude()) {
    select.exclude = TRY(parse_optional_select_item_exclude(p));
  }
  if (p.parse_keyword(Keyword::INTO)) select.into = TRY(parse_select_into(p));
  if (p.parse_keyword(Keyword::FROM)) select.from = TRY(parse_from_list(p));
  TRY(parse_select_filters(p, select));
  return select;
}

// The caller has consumed INTO. The optional words are tried in a fixed order before the name:
// INTO TEMP TABLE t sets temporary and table, and leaves unlogged false.
Result<SelectInto> parse_select_into(Parser& p) {
  SelectInto into;
  into.temporary = p.parse_one_of_keywords({Keyword::TEMP, Keyword::TEMPORARY}).has_value();
  into.unlogged = p.parse_keyword(Keyword::UNLOGGED);
  into.table = p.parse_keyword(Keyword::TABLE);
  into.name = TRY(parse_object_name(p, false, false));
  return into;
}

}  // namespace qsql
