// Spans of INSERT, UPDATE, DELETE and MERGE and of their clauses.

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/dml.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "span/span_fold.h"

namespace qsql {

// The modifiers, the row alias, SETTINGS, FORMAT and the multi-table clauses
// are left out.
Span span_of(const Insert& insert) {
  return SpanFold{}
      .add(insert.insert_token)
      .add(insert.table)
      .add(insert.table_alias)
      .add(insert.columns)
      .add(insert.source)
      .add(insert.assignments)
      .add(insert.partitioned)
      .add(insert.after_columns)
      .add(insert.on)
      .add(insert.returning)
      .add(insert.output)
      .result();
}

// Every member but the optimizer hints and OR, which carry no position.
Span span_of(const Update& update) { return fold_members(update); }
Span span_of(const Delete& del) { return fold_members(del); }

// Neither the target nor the source table takes part.
Span span_of(const Merge& merge) {
  return SpanFold{}
      .add(merge.merge_token)
      .add(merge.on)
      .add(merge.clauses)
      .add(merge.output)
      .result();
}

Span span_of(const TableObject& table) { return fold_members(table); }
Span span_of(const TableAliasWithoutColumns& alias) { return fold_members(alias); }
Span span_of(const OnInsert& on_insert) { return fold_members(on_insert); }
Span span_of(const OnConflict& on_conflict) { return fold_members(on_conflict); }
Span span_of(const ConflictTarget& target) { return fold_members(target); }
Span span_of(const OnConflictAction& action) { return fold_members(action); }
Span span_of(const DoUpdate& update) { return fold_members(update); }
Span span_of(const Assignment& assignment) { return fold_members(assignment); }
Span span_of(const AssignmentTarget& target) { return fold_members(target); }
Span span_of(const FromTable& from) { return fold_members(from); }
Span span_of(const UpdateTableFromKind& from) { return fold_members(from); }
Span span_of(const OutputClause& output) { return fold_members(output); }

// The AND condition of a clause is left out.
Span span_of(const MergeClause& clause) {
  return SpanFold{}.add(clause.when_token).add(clause.action).result();
}

Span span_of(const MergeAction& action) { return fold_members(action); }
Span span_of(const MergeInsertExpr& insert) { return fold_members(insert); }
Span span_of(const MergeUpdateExpr& update) { return fold_members(update); }

}  // namespace qsql
