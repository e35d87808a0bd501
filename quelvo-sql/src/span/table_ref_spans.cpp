// Spans of FROM items: table factors, joins, aliases and the parts of PIVOT,
// UNPIVOT and MATCH_RECOGNIZE.

#include "ast/ast_exprs.h"
#include "ast/match_recognize.h"
#include "ast/order_by.h"
#include "ast/query_items.h"
#include "ast/table_functions.h"
#include "ast/table_ref.h"
#include "span/span_fold.h"
#include "util/stack_guard.h"

namespace qsql {

namespace {

// The variants that leave members out: a table's arguments, hints, version,
// partitions, path and sample; a derived table's sample; the row pattern of
// MATCH_RECOGNIZE; and JSON_TABLE, OPENJSON and XMLTABLE altogether.
Span factor_kind_span(const TableFactor& factor) {
  return qsql::visit(Overloaded{
                        [](const TableFactor::Table& table) {
                          return SpanFold{}.add(table.name).add(table.alias).result();
                        },
                        [](const TableFactor::Derived& derived) {
                          return SpanFold{}.add(derived.subquery).add(derived.alias).result();
                        },
                        [](const TableFactor::MatchRecognize& match) {
                          return SpanFold{}
                              .add(match.table)
                              .add(match.partition_by)
                              .add(match.order_by)
                              .add(match.measures)
                              .add(match.symbols)
                              .add(match.alias)
                              .result();
                        },
                        [](const TableFactor::JsonTable&) { return Span{}; },
                        [](const TableFactor::OpenJsonTable&) { return Span{}; },
                        [](const TableFactor::XmlTable&) { return Span{}; },
                        [](const auto& other) { return SpanFold{}.add(other).result(); },
                    },
                    factor.kind);
}

}  // namespace

Span span_of(const TableFactor& factor) {
  return stack_guarded([&factor] { return factor_kind_span(factor); });
}

Span span_of(const TableWithJoins& table) { return fold_members(table); }
Span span_of(const Join& join) { return fold_members(join); }
// CROSS APPLY, OUTER APPLY and the ARRAY JOINs hold no constraint and so add
// nothing to their relation.
Span span_of(const JoinOperator& join_operator) { return fold_members(join_operator); }
Span span_of(const JoinConstraint& constraint) { return fold_members(constraint); }
// The column types are left out.
Span span_of(const TableAlias& alias) { return fold_members(alias); }
Span span_of(const TableAliasColumnDef& column) { return fold_members(column); }
Span span_of(const ExprWithAlias& expr) { return fold_members(expr); }
Span span_of(const PivotValueSource& source) { return fold_members(source); }
Span span_of(const Measure& measure) { return fold_members(measure); }
Span span_of(const SymbolDefinition& symbol) { return fold_members(symbol); }

}  // namespace qsql
