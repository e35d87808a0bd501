// Every record of the query family and of the short-clause family lists all of
// its fields, in every kind of every variant: equality, copies, walks and span
// folds read these lists, so a missing field would silently drop out of all of
// them.

#include <type_traits>

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Short clauses and the statement payloads rendered with them.
static_assert(lists_every_member<
              AlterUserPassword, CreateTableLike, ExceptionWhen, FileSize,
              FunctionDefinitionSetParam, HiveSetLocation, JsonReturningClause, LockTableTarget,
              OnConflict, RowAccessPolicy, StorageLifecyclePolicy, ClusteredIndex,
              UnloadPartitionBy, Lock, ExportData, PrintStatement, RaiseStatement, ResetStatement,
              ReturnStatement, ThrowStatement, WaitForStatement, WhileStatement>());
static_assert(
    lists_every_member<AnalyzeFormatKind, CloseCursor, CommentDef, ConflictTarget, FunctionSetValue,
                       KeyraRoleKind, ListAggOnOverflow, LockTableType, MySQLColumnPosition,
                       OnInsert, OneOrManyWithParens, TableOptionsClustered, WrappedCollection,
                       RaiseStatementValue, Reset, ReturnStatementValue>());

// Queries and their trailing clauses.
static_assert(lists_every_member<Query, With, Cte, Parens, Values, Table, OrderBy, OrderByExpr,
                                 OrderByOptions, WithFill, Interpolate, InterpolateExpr, Offset,
                                 Fetch, LockClause, Setting, ExprWithAlias, IdentWithAlias>());
static_assert(lists_every_member<SetExpr, OrderByKind, OrderBySort, LimitClause, ForClause, ForXml,
                                 FormatClause>());

// SELECT.
static_assert(
    lists_every_member<Select, SelectModifiers, Top, SelectInto, LateralView, NamedWindowDefinition,
                       IlikeSelectItem, ExceptSelectItem, ReplaceSelectItem, ReplaceSelectElement,
                       WildcardAdditionalOptions, ProjectionSelect>());
static_assert(lists_every_member<Distinct, TopQuantity, ConnectByKind, GroupByExpr,
                                 GroupByWithModifier, NamedWindowExpr, ExcludeSelectItem,
                                 RenameSelectItem, QualifiedWildcardKind, SelectItem>());

// Table references and joins.
static_assert(lists_every_member<TableWithJoins, Join, TableAlias, TableAliasColumnDef,
                                 TableFunctionArgs, TableIndexHints>());
static_assert(lists_every_member<TableFactor, JoinOperator, JoinConstraint, TableVersion>());

// Data-modification statements.
static_assert(lists_every_member<
              Insert, Update, Delete, Merge, Assignment, TableAliasWithoutColumns, InsertAliases,
              InputFormatClause, MultiTableInsertValues, MultiTableInsertIntoClause,
              MultiTableInsertWhenClause, MergeClause, MergeInsertExpr, MergeUpdateExpr>());
static_assert(
    lists_every_member<OutputClause, UpdateTableFromKind, FromTable, MultiTableInsertValue,
                       MergeAction, MergeInsertKind, MergeUpdateKind>());

// Pipe stages, sampling, row patterns and table-function columns.
static_assert(
    lists_every_member<ExprWithAliasAndOrderBy, TableSample, TableSampleQuantity, TableSampleSeed,
                       TableSampleBucket, Measure, SymbolDefinition, JsonTableNamedColumn,
                       JsonTableNestedColumn, OpenJsonTableColumn, XmlTableColumn,
                       XmlNamespaceDefinition, XmlPassingClause, XmlPassingArgument>());
static_assert(lists_every_member<PipeOperator, TableSampleKind, RowsPerMatch, AfterMatchSkip,
                                 MatchRecognizeSymbol, MatchRecognizePattern, RepetitionQuantifier,
                                 PivotValueSource, JsonTableColumn, JsonTableColumnErrorHandling,
                                 XmlTableColumnOption>());

}  // namespace
}  // namespace qsql
