// Spans of the parts of DDL statements: table options, column definitions,
// constraints and ALTER TABLE and ALTER SCHEMA operations.

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "span/span_fold.h"

namespace qsql {

// COMMENT and TABLESPACE options hold plain text and count for nothing.
Span span_of(const SqlOption& option) { return fold_members(option); }
Span span_of(const CreateTableOptions& options) { return fold_members(options); }
Span span_of(const ColumnDef& column) { return fold_members(column); }
Span span_of(const ColumnOptionDef& option) { return fold_members(option); }

// A generated column's expression, identity and sequence options, policies,
// tags and SRID are left out; so are options kept as bare tokens.
Span span_of(const ColumnOption& option) {
  return qsql::visit(Overloaded{
                        [](const ColumnOption::DialectSpecific&) { return Span{}; },
                        [](const ColumnOption::Generated&) { return Span{}; },
                        [](const Box<IdentityPropertyKind>&) { return Span{}; },
                        [](const ColumnPolicy&) { return Span{}; },
                        [](const TagsColumnOption&) { return Span{}; },
                        [](const ColumnOption::Srid&) { return Span{}; },
                        [](const auto& other) { return SpanFold{}.add(other).result(); },
                    },
                    option.kind);
}

Span span_of(const TableConstraint& constraint) { return fold_members(constraint); }

namespace {

// The parts that a unique and a primary key constraint share; the index
// method, a custom one included, and the index options are left out.
template <class KeyConstraint>
Span key_constraint_span(const KeyConstraint& key) {
  return SpanFold{}.add(key.name).add(key.index_name).add(key.columns).add(key.include).result();
}

}  // namespace

Span span_of(const UniqueConstraint& unique) { return key_constraint_span(unique); }
Span span_of(const PrimaryKeyConstraint& primary_key) { return key_constraint_span(primary_key); }
// The referential actions and MATCH carry no position.
Span span_of(const ForeignKeyConstraint& foreign_key) { return fold_members(foreign_key); }
Span span_of(const CheckConstraint& check) { return fold_members(check); }

// The index method and options are left out.
Span span_of(const IndexConstraint& index) {
  return SpanFold{}.add(index.name).add(index.columns).result();
}

// The operator class is left out.
Span span_of(const IndexColumn& column) { return span_of(column.column); }

// With characteristics written (DEFERRABLE and the like) the span stops at the
// constraint's name; only without them does it reach the index name.
Span span_of(const ConstraintUsingIndex& constraint) {
  const Span start = constraint.name ? constraint.name->span : constraint.index_name.span;
  return constraint.characteristics ? start : start.union_(constraint.index_name.span);
}

// A column's position (FIRST, AFTER c), a new owner, the replica identity and
// the sort key are left out.
Span span_of(const AlterTableOperation& operation) {
  using Op = AlterTableOperation;
  return qsql::visit(Overloaded{
                        [](const Op::AddColumn& add) { return span_of(add.column_def); },
                        [](const Op::ChangeColumn& change) {
                          return SpanFold{}
                              .add(change.old_name)
                              .add(change.new_name)
                              .add(change.options)
                              .result();
                        },
                        [](const Op::ModifyColumn& modify) {
                          return SpanFold{}.add(modify.col_name).add(modify.options).result();
                        },
                        [](const Op::ReplicaIdentity&) { return Span{}; },
                        [](const Op::OwnerTo&) { return Span{}; },
                        [](const Op::AlterSortKey&) { return Span{}; },
                        [](const auto& other) { return SpanFold{}.add(other).result(); },
                    },
                    operation.kind);
}

// The sequence options of ADD GENERATED are left out.
Span span_of(const AlterColumnOperation& operation) {
  return holds_alternative<AlterColumnOperation::AddGenerated>(operation.kind)
             ? Span{}
             : fold_members(operation);
}

Span span_of(const Partition& partition) { return fold_members(partition); }
Span span_of(const ProjectionSelect& projection) { return fold_members(projection); }
// An owner counts when it is a named role.
Span span_of(const AlterSchemaOperation& operation) { return fold_members(operation); }

}  // namespace qsql
