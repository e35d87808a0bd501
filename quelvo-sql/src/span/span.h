#pragma once

// The stretch of source text that a syntax-tree node covers, folded on every
// call from the positions the tokenizer left in the tree: identifiers, kept
// tokens and literals. Nothing is stored in the nodes, so a tree edited in
// place (lint fixes, the MySQL translation) reports its new extent, and a node
// made by the program reports the empty span.
//
//   const Span where = span_of(expr);
//
// Which children count is decided node type by node type: keywords, data
// types, option flags and several whole clauses (locking, window definitions,
// sort options, ...) never widen a span. The operations only read the tree,
// allocate nothing and never fail; the recursive ones run under the stack
// guard, so a tree of any depth the parser builds can be measured.

#include <concepts>

#include "lexer/location.h"

namespace qsql {

// Leaves.
struct Ident;
struct TokenWithSpan;
struct ValueWithSpan;
// Expressions.
struct AccessExpr;
struct Expr;
struct Function;
struct FunctionArg;
struct FunctionArgExpr;
struct FunctionArgumentClause;
struct FunctionArguments;
struct JsonPath;
struct ObjectName;
struct ObjectNamePart;
struct Subscript;
// Queries.
struct ConnectByKind;
struct Cte;
struct ExceptSelectItem;
struct ExcludeSelectItem;
struct Fetch;
struct GroupByExpr;
struct IdentWithAlias;
struct IlikeSelectItem;
struct Interpolate;
struct InterpolateExpr;
struct LateralView;
struct LimitClause;
struct NamedWindowDefinition;
struct Offset;
struct OrderBy;
struct OrderByExpr;
struct Parens;
struct Query;
struct RenameSelectItem;
struct ReplaceSelectElement;
struct ReplaceSelectItem;
struct Select;
struct SelectInto;
struct SelectItem;
struct SetExpr;
struct Table;
struct Values;
struct WildcardAdditionalOptions;
struct With;
struct WithFill;
// Table references.
struct ExprWithAlias;
struct Join;
struct JoinConstraint;
struct JoinOperator;
struct Measure;
struct PivotValueSource;
struct SymbolDefinition;
struct TableAlias;
struct TableAliasColumnDef;
struct TableFactor;
struct TableWithJoins;
// Data manipulation.
struct Assignment;
struct AssignmentTarget;
struct ConflictTarget;
struct Delete;
struct DoUpdate;
struct FromTable;
struct Insert;
struct Merge;
struct MergeAction;
struct MergeClause;
struct MergeInsertExpr;
struct MergeUpdateExpr;
struct OnConflict;
struct OnConflictAction;
struct OnInsert;
struct OutputClause;
struct TableAliasWithoutColumns;
struct TableObject;
struct Update;
struct UpdateTableFromKind;
// DDL parts.
struct AlterColumnOperation;
struct AlterSchemaOperation;
struct AlterTableOperation;
struct CheckConstraint;
struct ColumnDef;
struct ColumnOption;
struct ColumnOptionDef;
struct ConstraintUsingIndex;
struct CreateTableOptions;
struct ForeignKeyConstraint;
struct IndexColumn;
struct IndexConstraint;
struct Partition;
struct PrimaryKeyConstraint;
struct ProjectionSelect;
struct SqlOption;
struct TableConstraint;
struct UniqueConstraint;
// Statements.
struct AlterSchema;
struct AlterTable;
struct Analyze;
struct BeginEndStatements;
struct CaseStatement;
struct ColumnOptions;
struct ConditionalStatementBlock;
struct ConditionalStatements;
struct CopySource;
struct CreateIndex;
struct CreateTable;
struct CreateView;
struct ForValues;
struct IfStatement;
struct PartitionBoundValue;
struct RaiseStatement;
struct Statement;
struct Truncate;
struct TruncateTableTarget;
struct Use;
struct ViewColumnDef;
struct WhileStatement;

// Only the declared node types have a span: a call with any other type, or
// with one that would have to be converted first (an alternative that converts
// to its wrapper, say), is refused instead of measuring something else.
template <class T>
Span span_of(const T&) = delete;

Span span_of(const Ident& ident);
Span span_of(const TokenWithSpan& token);
Span span_of(const ValueWithSpan& value);

Span span_of(const AccessExpr& step);
Span span_of(const Expr& expr);
Span span_of(const Function& function);
Span span_of(const FunctionArg& arg);
Span span_of(const FunctionArgExpr& arg);
Span span_of(const FunctionArgumentClause& clause);
Span span_of(const FunctionArguments& args);
Span span_of(const JsonPath& path);
Span span_of(const ObjectName& name);
Span span_of(const ObjectNamePart& part);
Span span_of(const Subscript& subscript);

Span span_of(const ConnectByKind& connect_by);
Span span_of(const Cte& cte);
Span span_of(const ExceptSelectItem& except);
Span span_of(const ExcludeSelectItem& exclude);
Span span_of(const Fetch& fetch);
Span span_of(const GroupByExpr& group_by);
Span span_of(const IdentWithAlias& ident);
Span span_of(const IlikeSelectItem& ilike);
Span span_of(const Interpolate& interpolate);
Span span_of(const InterpolateExpr& interpolate);
Span span_of(const LateralView& view);
Span span_of(const LimitClause& limit);
Span span_of(const NamedWindowDefinition& window);
Span span_of(const Offset& offset);
Span span_of(const OrderBy& order_by);
Span span_of(const OrderByExpr& item);
Span span_of(const Parens& row);
Span span_of(const Query& query);
Span span_of(const RenameSelectItem& rename);
Span span_of(const ReplaceSelectElement& element);
Span span_of(const ReplaceSelectItem& replace);
Span span_of(const Select& select);
Span span_of(const SelectInto& into);
Span span_of(const SelectItem& item);
Span span_of(const SetExpr& body);
Span span_of(const Table& table);
Span span_of(const Values& values);
Span span_of(const WildcardAdditionalOptions& options);
Span span_of(const With& with);
Span span_of(const WithFill& with_fill);

Span span_of(const ExprWithAlias& expr);
Span span_of(const Join& join);
Span span_of(const JoinConstraint& constraint);
Span span_of(const JoinOperator& join_operator);
Span span_of(const Measure& measure);
Span span_of(const PivotValueSource& source);
Span span_of(const SymbolDefinition& symbol);
Span span_of(const TableAlias& alias);
Span span_of(const TableAliasColumnDef& column);
Span span_of(const TableFactor& factor);
Span span_of(const TableWithJoins& table);

Span span_of(const Assignment& assignment);
Span span_of(const AssignmentTarget& target);
Span span_of(const ConflictTarget& target);
Span span_of(const Delete& del);
Span span_of(const DoUpdate& update);
Span span_of(const FromTable& from);
Span span_of(const Insert& insert);
Span span_of(const Merge& merge);
Span span_of(const MergeAction& action);
Span span_of(const MergeClause& clause);
Span span_of(const MergeInsertExpr& insert);
Span span_of(const MergeUpdateExpr& update);
Span span_of(const OnConflict& on_conflict);
Span span_of(const OnConflictAction& action);
Span span_of(const OnInsert& on_insert);
Span span_of(const OutputClause& output);
Span span_of(const TableAliasWithoutColumns& alias);
Span span_of(const TableObject& table);
Span span_of(const Update& update);
Span span_of(const UpdateTableFromKind& from);

Span span_of(const AlterColumnOperation& operation);
Span span_of(const AlterSchemaOperation& operation);
Span span_of(const AlterTableOperation& operation);
Span span_of(const CheckConstraint& check);
Span span_of(const ColumnDef& column);
Span span_of(const ColumnOption& option);
Span span_of(const ColumnOptionDef& option);
Span span_of(const ConstraintUsingIndex& constraint);
Span span_of(const CreateTableOptions& options);
Span span_of(const ForeignKeyConstraint& foreign_key);
Span span_of(const IndexColumn& column);
Span span_of(const IndexConstraint& index);
Span span_of(const Partition& partition);
Span span_of(const PrimaryKeyConstraint& primary_key);
Span span_of(const ProjectionSelect& projection);
Span span_of(const SqlOption& option);
Span span_of(const TableConstraint& constraint);
Span span_of(const UniqueConstraint& unique);

Span span_of(const AlterSchema& alter);
Span span_of(const AlterTable& alter);
Span span_of(const Analyze& analyze);
Span span_of(const BeginEndStatements& block);
Span span_of(const CaseStatement& case_statement);
Span span_of(const ColumnOptions& options);
Span span_of(const ConditionalStatementBlock& block);
Span span_of(const ConditionalStatements& statements);
Span span_of(const CopySource& source);
Span span_of(const CreateIndex& create);
Span span_of(const CreateTable& create);
Span span_of(const CreateView& create);
Span span_of(const ForValues& bounds);
Span span_of(const IfStatement& if_statement);
Span span_of(const PartitionBoundValue& bound);
Span span_of(const RaiseStatement& raise);
Span span_of(const Statement& statement);
Span span_of(const Truncate& truncate);
Span span_of(const TruncateTableTarget& target);
Span span_of(const Use& use);
Span span_of(const ViewColumnDef& column);
Span span_of(const WhileStatement& while_statement);

// Whether a node type has a span operation of its own.
template <class T>
concept HasSpan = requires(const T& node) {
  { span_of(node) } -> std::same_as<Span>;
};

// A list counted by its outer elements only (the rows of VALUES): the join of
// the first and the last element's spans, so a list of any length costs two.
template <class List>
Span span_of_first_and_last(const List& list) {
  if (list.empty()) return Span{};
  return span_of(list.front()).union_(span_of(list.back()));
}

}  // namespace qsql
