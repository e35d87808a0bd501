// The SELECT block with its clauses, the select items with their wildcard
// options, and the SELECT of a table projection. In pretty mode each clause
// starts a line and its contents are indented below it.
#include "ast/ast_queries.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

namespace {

// A clause on a line of its own in pretty mode: break, keyword, break, body.
template <class Body>
void clause(Writer& w, std::string_view keyword, const Body& body) {
  // The helper supplies the breaks on both sides of the keyword, so callers pass it without
  // spaces. The body is not indented here; callers wrap it in Indented where they want that.
  w.put(NewlineOrSpace{}, keyword, NewlineOrSpace{}, body);
}

// The clauses from LATERAL VIEW through QUALIFY.
void fmt_select_filters(Writer& w, const Select& select) {
  for (const LateralView& view : select.lateral_views) w.put(' ', view);
  if (select.prewhere) w.put(" PREWHERE ", *select.prewhere);
  if (select.selection) clause(w, "WHERE", Indented(*select.selection));
  for (const ConnectByKind& item : select.connect_by) w.put(NewlineOrSpace{}, item);
  const auto* expressions = get_if<GroupByExpr::Expressions>(&select.group_by.kind);
  // A SELECT without GROUP BY is held as an expression list with no entries, so that case is
  // skipped. A null pointer means GROUP BY ALL, which has no list to test and is always written.
  if (expressions == nullptr || !expressions->exprs.empty()) {
    w.put(NewlineOrSpace{}, select.group_by);
  }
  if (!select.cluster_by.empty()) {
    clause(w, "CLUSTER BY", Indented(SeparatedList(select.cluster_by, ", ")));
  }
  if (!select.distribute_by.empty()) {
    clause(w, "DISTRIBUTE BY", SeparatedList(select.distribute_by, ", "));
  }
  if (!select.sort_by.empty()) clause(w, "SORT BY", Indented(SeparatedList(select.sort_by, ", ")));
  if (select.having) clause(w, "HAVING", Indented(*select.having));
  // WINDOW and QUALIFY can come in either order, so each is a lambda that checks its own presence
  // and the flag below only decides which runs first.
  auto window = [&] {
    if (!select.named_window.empty()) clause(w, "WINDOW", SeparatedList(select.named_window, ", "));
  };
  auto qualify = [&] {
    if (select.qualify) clause(w, "QUALIFY", *select.qualify);
  };
  if (select.window_before_qualify) {
    window();
    qualify();
  } else {
    qualify();
    window();
  }
}

}  // namespace

void Select::fmt(Writer& w) const {
  // The FROM-first flavors write their tables here, before or instead of SELECT; the later FROM
  // block tests for the standard flavor so that the tables are not written twice.
  switch (flavor) {
    case SelectFlavor::Standard: w.write("SELECT"); break;
    case SelectFlavor::FromFirst: w.fill("FROM {} SELECT", SeparatedList(from, ", ")); break;
    case SelectFlavor::FromFirstNoSelect: w.fill("FROM {}", SeparatedList(from, ", ")); break;
  }
  for (const OptimizerHint& hint : optimizer_hints) w.put(' ', hint);
  if (value_table_mode) w.put(' ', to_sql(*value_table_mode));
  // TOP has two possible places and the flag picks one of them, giving "SELECT TOP 5 DISTINCT a"
  // or "SELECT DISTINCT TOP 5 a". The two tests exclude each other, so it is written once.
  if (top && top_before_distinct) w.put(' ', *top);
  if (distinct) w.put(' ', *distinct);
  // The modifiers before TOP: the parser reads them first, and after TOP the
  // first of them would be read as the first select item.
  if (select_modifiers) w.put(*select_modifiers);
  if (top && !top_before_distinct) w.put(' ', *top);
  // The projection can be empty, as in the flavor with no SELECT; then not even a break is
  // written.
  if (!projection.empty()) w.put(IndentedList(projection));
  if (exclude) w.fill(" {}", *exclude);
  if (into) w.put(' ', *into);
  if (flavor == SelectFlavor::Standard && !from.empty()) {
    w.put(NewlineOrSpace{}, "FROM", IndentedList(from));
  }
  fmt_select_filters(w, *this);
}

// Each modifier starts with a space, which is why Select::fmt puts this node without a separator.
// They render in this fixed order, whatever order the input had.
void SelectModifiers::fmt(Writer& w) const {
  if (high_priority) w.write(" HIGH_PRIORITY");
  if (straight_join) w.write(" STRAIGHT_JOIN");
  if (sql_small_result) w.write(" SQL_SMALL_RESULT");
  if (sql_big_result) w.write(" SQL_BIG_RESULT");
  if (sql_buffer_result) w.write(" SQL_BUFFER_RESULT");
  if (sql_no_cache) w.write(" SQL_NO_CACHE");
  if (sql_calc_found_rows) w.write(" SQL_CALC_FOUND_ROWS");
}

void Distinct::fmt(Writer& w) const {
  if (holds_alternative<All>(kind)) {
    w.write("ALL");
  } else if (const auto* on = get_if<On>(&kind)) {
    // Parentheses are always written for the ON form, even around one expression: "DISTINCT ON
    // (a)".
    w.fill("DISTINCT ON ({})", SeparatedList(on->exprs, ", "));
  } else {
    w.write("DISTINCT");
  }
}

void Top::fmt(Writer& w) const {
  const std::string_view percent_text = percent ? " PERCENT" : "";
  const std::string_view ties_text = with_ties ? " WITH TIES" : "";
  if (!quantity) {
    w.fill("TOP{}", ties_text);
  } else if (const auto* expr = get_if<Expr>(&quantity->kind)) {
    // An expression quantity needs its parentheses, since otherwise the select item after it could
    // be read as part of it. A constant goes bare: "TOP (n + 1) PERCENT" against "TOP 10 PERCENT".
    w.fill("TOP ({}){}{}", *expr, percent_text, ties_text);
  } else {
    w.fill("TOP {}{}{}", get<TopQuantity::Constant>(quantity->kind).value, percent_text,
      ties_text);
  }
}

void SelectInto::fmt(Writer& w) const {
  // Every keyword brings its leading space and the name always gets one, so no combination doubles
  // a space: "INTO t" or "INTO TEMPORARY TABLE t".
  w.fill("INTO{}{}{} {}", temporary ? " TEMPORARY" : "", unlogged ? " UNLOGGED" : "",
         table ? " TABLE" : "", name);
}

void LateralView::fmt(Writer& w) const {
  // The view expression comes before the view's name, and the column aliases are optional:
  // "LATERAL VIEW OUTER explode(x) t AS a, b".
  w.fill("LATERAL VIEW{} {} {}", outer ? " OUTER" : "", lateral_view, lateral_view_name);
  if (!lateral_col_alias.empty()) w.fill(" AS {}", SeparatedList(lateral_col_alias, ", "));
}

// START WITH and CONNECT BY are separate items of one list in Select, so each is rendered alone
// and their order is that of the list.
void ConnectByKind::fmt(Writer& w) const {
  if (const auto* start = get_if<StartWith>(&kind)) {
    w.fill("START WITH {}", start->condition);
    return;
  }
  const ConnectBy& connect = get<ConnectBy>(kind);
  w.fill("CONNECT BY {}{}", connect.nocycle ? "NOCYCLE " : "",
         SeparatedList(connect.relationships, ", "));
}

void GroupByExpr::fmt(Writer& w) const {
  if (const auto* all = get_if<All>(&kind)) {
    w.write("GROUP BY ALL");
    // Modifiers are separated by spaces, not commas, and follow ALL as they follow an expression
    // list: "GROUP BY ALL WITH TOTALS".
    if (!all->modifiers.empty()) w.fill(" {}", SeparatedList(all->modifiers, " "));
    return;
  }
  const Expressions& expressions = get<Expressions>(kind);
  w.put("GROUP BY", NewlineOrSpace{}, Indented(SeparatedList(expressions.exprs, ", ")));
  if (!expressions.modifiers.empty()) w.fill(" {}", SeparatedList(expressions.modifiers, " "));
}

void GroupByWithModifier::fmt(Writer& w) const {
  if (const auto* sets = get_if<GroupingSets>(&kind)) {
    // Grouping sets are held as an expression that is written as it stands, with no WITH in front,
    // unlike the three keyword modifiers.
    w.put(sets->expr);
  } else if (holds_alternative<Rollup>(kind)) {
    w.write("WITH ROLLUP");
  } else if (holds_alternative<Cube>(kind)) {
    w.write("WITH CUBE");
  } else {
    w.write("WITH TOTALS");
  }
}

void NamedWindowDefinition::fmt(Writer& w) const {
  // A reference to another window is a bare name, while a specification is parenthesized here: "w
  // AS other" against "w AS (ORDER BY a)".
  if (const auto* named = get_if<NamedWindowExpr::NamedWindow>(&window.kind)) {
    w.fill("{} AS {}", name, named->name);
  } else {
    w.fill("{} AS ({})", name, get<WindowSpec>(window.kind));
  }
}

void SelectItem::fmt(Writer& w) const {
  if (const auto* unnamed = get_if<UnnamedExpr>(&kind)) {
    w.put(unnamed->expr);
  } else if (const auto* aliased = get_if<ExprWithAlias>(&kind)) {
    w.put(aliased->expr, " AS ", aliased->alias);
  } else if (const auto* aliases = get_if<ExprWithAliases>(&kind)) {
    // Several aliases for one expression need parentheses, because a bare comma would start the
    // next select item: "f(x) AS (a, b)".
    w.put(aliases->expr, " AS (", SeparatedList(aliases->aliases, ", "), ')');
  } else if (const auto* qualified = get_if<QualifiedWildcard>(&kind)) {
    // Every kind of qualifier is rendered the same way, by its own formatting followed by ".*", so
    // the generic lambda needs no branch per kind.
    qsql::visit([&w](const auto& qualifier) { w.fill("{}.*", qualifier); },
                qualified->qualifier.kind);
    w.put(qualified->options);
  } else {
    w.put('*', get<Wildcard>(kind).options);
  }
}

// Each option starts with a space, so both wildcard forms append this node directly after the "*".
// With nothing set it writes nothing.
void WildcardAdditionalOptions::fmt(Writer& w) const {
  if (opt_ilike) w.fill(" {}", *opt_ilike);
  if (opt_exclude) w.fill(" {}", *opt_exclude);
  if (opt_except) w.fill(" {}", *opt_except);
  if (opt_replace) w.fill(" {}", *opt_replace);
  if (opt_rename) w.fill(" {}", *opt_rename);
  if (opt_alias) w.fill(" AS {}", *opt_alias);
}

void IlikeSelectItem::fmt(Writer& w) const { w.fill("ILIKE {}", QuotedText{pattern, '\''}); }

void ExcludeSelectItem::fmt(Writer& w) const {
  w.write("EXCLUDE");
  // The single and the list form are separate alternatives, so a list of one name keeps its
  // parentheses: "EXCLUDE a" against "EXCLUDE (a)".
  if (const auto* single = get_if<Single>(&kind)) {
    w.fill(" {}", single->name);
  } else {
    w.fill(" ({})", SeparatedList(get<Multiple>(kind).names, ", "));
  }
}

void ExceptSelectItem::fmt(Writer& w) const {
  // The first element is stored apart, so the list always has at least one name; the branch avoids
  // a dangling comma when there are no others.
  if (additional_elements.empty()) {
    w.fill("EXCEPT ({})", first_element);
  } else {
    w.fill("EXCEPT ({}, {})", first_element, SeparatedList(additional_elements, ", "));
  }
}

void ReplaceSelectElement::fmt(Writer& w) const {
  // AS is optional in a replacement and the flag records whether it was present, so "a + 1 AS a"
  // and "a + 1 a" each come back in their own form.
  if (as_keyword) {
    w.fill("{} AS {}", expr, column_name);
  } else {
    w.fill("{} {}", expr, column_name);
  }
}

void ReplaceSelectItem::fmt(Writer& w) const {
  w.fill("REPLACE ({})", SeparatedList(items, ", "));
}

void RenameSelectItem::fmt(Writer& w) const {
  w.write("RENAME");
  // As with EXCLUDE, a lone mapping goes without parentheses and a list keeps them even for one
  // entry.
  if (const auto* single = get_if<Single>(&kind)) {
    w.fill(" {}", single->mapping);
  } else {
    w.fill(" ({})", SeparatedList(get<Multiple>(kind).mappings, ", "));
  }
}

void ProjectionSelect::fmt(Writer& w) const {
  w.fill("SELECT {}", SeparatedList(projection, ", "));
  // Both clauses follow on the same line after a space; GROUP BY is optional here, so unlike in
  // Select no test for an empty list is needed to detect its absence.
  if (group_by) w.fill(" {}", *group_by);
  if (order_by) w.fill(" {}", *order_by);
}

}  // namespace qsql
