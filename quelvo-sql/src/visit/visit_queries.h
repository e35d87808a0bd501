#pragma once
// The walks of the queries, table references and the data-changing statements:
// `visit` of each type below, in both forms, compiled in visit_queries.cpp. A
// record added to the family goes into this list, or it is walked inline in
// every walk that meets it.

#include "ast/ast_queries.h"
#include "visit/declare_visit.h"

namespace qsql {

#define QSQL_VISIT_QUERIES_TYPES(X) \
  X(OrderBySort) X(OrderByOptions) X(WithFill) X(OrderByExpr) X(InterpolateExpr) \
  X(Interpolate) X(OrderByKind) X(OrderBy) X(ExprWithAlias) X(IdentWithAlias) X(Setting) \
  X(TableSampleQuantity) X(TableSampleSeed) X(TableSampleBucket) X(TableSample) \
  X(TableSampleKind) X(Measure) X(RowsPerMatch) X(AfterMatchSkip) X(MatchRecognizeSymbol) \
  X(RepetitionQuantifier) X(MatchRecognizePattern) X(SymbolDefinition) X(PivotValueSource) \
  X(JsonTableColumnErrorHandling) X(JsonTableNamedColumn) X(JsonTableNestedColumn) \
  X(JsonTableColumn) X(OpenJsonTableColumn) X(XmlTableColumnOption) X(XmlTableColumn) \
  X(XmlNamespaceDefinition) X(XmlPassingArgument) X(XmlPassingClause) X(TableAliasColumnDef) \
  X(TableAlias) X(TableFunctionArgs) X(TableVersion) X(TableIndexHints) X(TableFactor) \
  X(JoinConstraint) X(JoinOperator) X(Join) X(TableWithJoins) X(Distinct) X(SelectModifiers) \
  X(TopQuantity) X(Top) X(SelectInto) X(LateralView) X(ConnectByKind) X(GroupByWithModifier) \
  X(GroupByExpr) X(NamedWindowExpr) X(NamedWindowDefinition) X(IlikeSelectItem) \
  X(ExcludeSelectItem) X(ExceptSelectItem) X(ReplaceSelectElement) X(ReplaceSelectItem) \
  X(RenameSelectItem) X(WildcardAdditionalOptions) X(QualifiedWildcardKind) X(SelectItem) \
  X(Select) X(ProjectionSelect) X(Cte) X(With) X(Parens) X(Values) X(Table) X(SetExpr) \
  X(Offset) X(LimitClause) X(Fetch) X(LockClause) X(ForXml) X(ForClause) X(FormatClause) \
  X(Query) X(Assignment) X(OutputClause) X(TableAliasWithoutColumns) X(InsertAliases) \
  X(InputFormatClause) X(MultiTableInsertValue) X(MultiTableInsertValues) \
  X(MultiTableInsertIntoClause) X(MultiTableInsertWhenClause) X(Insert) X(UpdateTableFromKind) \
  X(Update) X(FromTable) X(Delete) X(MergeInsertKind) X(MergeInsertExpr) X(MergeUpdateKind) \
  X(MergeUpdateExpr) X(MergeAction) X(MergeClause) X(Merge) X(ExprWithAliasAndOrderBy) \
  X(PipeOperator)
QSQL_VISIT_QUERIES_TYPES(QSQL_DECLARE_VISIT)

}  // namespace qsql
