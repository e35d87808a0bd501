// Spans of queries, their bodies, SELECT and the ORDER BY, LIMIT and FETCH
// clauses.

#include "ast/ast_exprs.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "span/span_fold.h"
#include "util/stack_guard.h"

namespace qsql {

// Locking, FOR, SETTINGS, FORMAT and the pipe operators never widen a query.
Span span_of(const Query& query) {
  return stack_guarded([&query] {
    return SpanFold{}
        .add(query.with)
        .add(query.body)
        .add(query.order_by)
        .add(query.limit_clause)
        .add(query.fetch)
        .result();
  });
}

Span span_of(const With& with) { return fold_members(with); }
Span span_of(const Cte& cte) { return fold_members(cte); }

// A TABLE body holds plain text and so counts for nothing.
Span span_of(const SetExpr& body) {
  return stack_guarded([&body] { return fold_members(body); });
}

// TABLE t gives no position, though its names keep theirs.
Span span_of(const Table&) { return Span{}; }

// Only the parentheses of the first and the last row count: a VALUES list of
// any length costs two rows.
Span span_of(const Values& values) { return span_of_first_and_last(values.rows); }
Span span_of(const Parens& row) { return row.opening_token.span.union_(row.closing_token.span); }

// DISTINCT, TOP, EXCLUDE and the optimizer hints are left out.
Span span_of(const Select& select) {
  return SpanFold{}
      .add(select.select_token)
      .add(select.projection)
      .add(select.into)
      .add(select.from)
      .add(select.lateral_views)
      .add(select.prewhere)
      .add(select.selection)
      .add(select.connect_by)
      .add(select.group_by)
      .add(select.cluster_by)
      .add(select.distribute_by)
      .add(select.sort_by)
      .add(select.having)
      .add(select.named_window)
      .add(select.qualify)
      .result();
}

Span span_of(const SelectInto& into) { return fold_members(into); }
Span span_of(const LateralView& view) { return fold_members(view); }

// Of CONNECT BY only the keyword and the last relationship count.
Span span_of(const ConnectByKind& connect_by) {
  return qsql::visit(Overloaded{
                        [](const ConnectByKind::ConnectBy& kind) {
                          SpanFold fold;
                          fold.add(kind.connect_token);
                          if (!kind.relationships.empty()) fold.add(kind.relationships.back());
                          return fold.result();
                        },
                        [](const ConnectByKind::StartWith& kind) { return fold_members(kind); },
                    },
                    connect_by.kind);
}

// The WITH ROLLUP and similar modifiers are left out; GROUP BY ALL counts for
// nothing.
Span span_of(const GroupByExpr& group_by) {
  const auto* expressions = get_if<GroupByExpr::Expressions>(&group_by.kind);
  return expressions ? SpanFold{}.add(expressions->exprs).result() : Span{};
}

// Only the window's name counts, never its definition.
Span span_of(const NamedWindowDefinition& window) { return window.name.span; }

Span span_of(const SelectItem& item) { return fold_members(item); }
Span span_of(const WildcardAdditionalOptions& options) { return fold_members(options); }
// The ILIKE pattern is plain text.
Span span_of(const IlikeSelectItem& ilike) { return fold_members(ilike); }
Span span_of(const ExcludeSelectItem& exclude) { return fold_members(exclude); }
Span span_of(const RenameSelectItem& rename) { return fold_members(rename); }
Span span_of(const IdentWithAlias& ident) { return fold_members(ident); }
Span span_of(const ReplaceSelectItem& replace) { return fold_members(replace); }
Span span_of(const ReplaceSelectElement& element) { return fold_members(element); }
Span span_of(const ExceptSelectItem& except) { return fold_members(except); }

// ORDER BY ALL counts for nothing, its INTERPOLATE included.
Span span_of(const OrderBy& order_by) {
  const auto* expressions = get_if<OrderByKind::Expressions>(&order_by.kind.kind);
  return expressions ? SpanFold{}.add(expressions->exprs).add(order_by.interpolate).result()
                     : Span{};
}

// The sort direction and NULLS placement are left out.
Span span_of(const OrderByExpr& item) {
  return SpanFold{}.add(item.expr).add(item.with_fill).result();
}

Span span_of(const WithFill& with_fill) { return fold_members(with_fill); }
Span span_of(const Interpolate& interpolate) { return fold_members(interpolate); }
Span span_of(const InterpolateExpr& interpolate) { return fold_members(interpolate); }
Span span_of(const LimitClause& limit) { return fold_members(limit); }
Span span_of(const Offset& offset) { return fold_members(offset); }
Span span_of(const Fetch& fetch) { return fold_members(fetch); }

}  // namespace qsql
