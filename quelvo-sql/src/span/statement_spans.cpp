// Spans of whole statements and of the statement payloads with a chain of
// their own.

#include <type_traits>

#include "ast/ast_statements.h"
#include "span/span_fold.h"
#include "util/stack_guard.h"

namespace qsql {

namespace {

using StatementKinds = decltype(Statement::kind);

enum class KindSpan : bool { Spanless, Spanned };

// Whether each kind has a span, in the order of the kinds (statement_kinds.h).
// A kind without one (GRANT, DROP, SET, CREATE FUNCTION, the transaction
// statements, ...) has the empty span, whatever names it holds.
constexpr KindSpan KIND_SPANS[] = {
#define QSQL_KIND_SPAN(payload, rendering, span) KindSpan::span,
    QSQL_STATEMENT_KINDS(QSQL_KIND_SPAN)
#undef QSQL_KIND_SPAN
};

// A payload with an operation of its own uses it; the others that have a span
// count every member.
Span statement_kind_span(const Statement& statement) {
  return qsql::visit(
      Overloaded{
          // The COPY target, options and inline data are left out.
          [](const Box<Copy>& copy) { return span_of(copy->source); },
          [](const auto& kind) {
            using Held = std::remove_cvref_t<decltype(kind)>;
            const auto& payload = *kind;
            using Payload = std::remove_cvref_t<decltype(payload)>;
            if constexpr (KIND_SPANS[StatementKinds::index_of<Held>] == KindSpan::Spanless) {
              return Span{};
            } else if constexpr (HasSpan<Payload>) {
              return span_of(payload);
            } else {
              return fold_members(payload);
            }
          },
      },
      statement.kind);
}

}  // namespace

Span span_of(const Statement& statement) {
  return stack_guarded([&statement] { return statement_kind_span(statement); });
}

Span span_of(const Analyze& analyze) { return fold_members(analyze); }

// The ON CLUSTER name is left out.
Span span_of(const Truncate& truncate) {
  return SpanFold{}.add(truncate.table_names).add(truncate.partitions).result();
}

Span span_of(const TruncateTableTarget& target) { return fold_members(target); }

// Only the CASE and END CASE keywords count, whatever the arms hold.
Span span_of(const CaseStatement& case_statement) {
  return case_statement.case_token.span.union_(case_statement.end_case_token.span);
}

Span span_of(const IfStatement& if_statement) { return fold_members(if_statement); }
Span span_of(const WhileStatement& while_statement) { return fold_members(while_statement); }
Span span_of(const ConditionalStatementBlock& block) { return fold_members(block); }
Span span_of(const ConditionalStatements& statements) { return fold_members(statements); }
Span span_of(const BeginEndStatements& block) { return fold_members(block); }
Span span_of(const RaiseStatement& raise) { return fold_members(raise); }
Span span_of(const CopySource& source) { return fold_members(source); }

// The view's modifiers, comment, parameters and check option are left out.
Span span_of(const CreateView& create) {
  return SpanFold{}
      .add(create.name)
      .add(create.columns)
      .add(create.query)
      .add(create.options)
      .add(create.cluster_by)
      .add(create.to)
      .result();
}

// A view column's type is left out.
Span span_of(const ViewColumnDef& column) { return fold_members(column); }
Span span_of(const ColumnOptions& options) { return fold_members(options); }

// Of the many clauses of CREATE TABLE only these count.
Span span_of(const CreateTable& create) {
  return SpanFold{}
      .add(create.name)
      .add(create.table_options)
      .add(create.columns)
      .add(create.constraints)
      .add(create.query)
      .add(create.clone)
      .add(create.partition_of)
      .add(create.for_values)
      .result();
}

// MINVALUE, MAXVALUE, WITH (MODULUS ...) and DEFAULT count for nothing.
Span span_of(const ForValues& bounds) { return fold_members(bounds); }
Span span_of(const PartitionBoundValue& bound) { return fold_members(bound); }

// The index method and options are left out.
Span span_of(const CreateIndex& create) {
  return SpanFold{}
      .add(create.name)
      .add(create.table_name)
      .add(create.columns)
      .add(create.include)
      .add(create.with)
      .add(create.predicate)
      .add(create.alter_options)
      .result();
}

// The LOCATION clause is left out; ON CLUSTER counts here, unlike in TRUNCATE.
Span span_of(const AlterTable& alter) {
  return SpanFold{}
      .add(alter.name)
      .add(alter.operations)
      .add(alter.on_cluster)
      .add(alter.end_token)
      .result();
}

Span span_of(const AlterSchema& alter) { return fold_members(alter); }
Span span_of(const Use& use) { return fold_members(use); }

}  // namespace qsql
