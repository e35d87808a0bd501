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
QSQL_CHECK_MEMBER_LISTS(
    ShortClauseRecords, AlterUserPassword, CreateTableLike, ExceptionWhen, FileSize,
    FunctionDefinitionSetParam, HiveSetLocation, JsonReturningClause, LockTableTarget, OnConflict,
    RowAccessPolicy, StorageLifecyclePolicy, ClusteredIndex, UnloadPartitionBy, Lock, ExportData,
    PrintStatement, RaiseStatement, ResetStatement, ReturnStatement, ThrowStatement,
    WaitForStatement, WhileStatement)
QSQL_CHECK_MEMBER_LISTS(
    ShortClauseKinds, AnalyzeFormatKind, CloseCursor, CommentDef, ConflictTarget, FunctionSetValue,
    KeyraRoleKind, ListAggOnOverflow, LockTableType, MySQLColumnPosition, OnInsert,
    OneOrManyWithParens, TableOptionsClustered, WrappedCollection, RaiseStatementValue, Reset,
    ReturnStatementValue)

// Queries and their trailing clauses.
QSQL_CHECK_MEMBER_LISTS(
    QueryRecords, Query, With, Cte, Parens, Values, Table, OrderBy, OrderByExpr, OrderByOptions,
    WithFill, Interpolate, InterpolateExpr, Offset, Fetch, LockClause, Setting, ExprWithAlias,
    IdentWithAlias)
QSQL_CHECK_MEMBER_LISTS(
    QueryKinds, SetExpr, OrderByKind, OrderBySort, LimitClause, ForClause, ForXml, FormatClause)

// SELECT.
QSQL_CHECK_MEMBER_LISTS(
    SelectRecords, Select, SelectModifiers, Top, SelectInto, LateralView, NamedWindowDefinition,
    IlikeSelectItem, ExceptSelectItem, ReplaceSelectItem, ReplaceSelectElement,
    WildcardAdditionalOptions, ProjectionSelect)
QSQL_CHECK_MEMBER_LISTS(
    SelectKinds, Distinct, TopQuantity, ConnectByKind, GroupByExpr, GroupByWithModifier,
    NamedWindowExpr, ExcludeSelectItem, RenameSelectItem, QualifiedWildcardKind, SelectItem)

// Table references and joins.
QSQL_CHECK_MEMBER_LISTS(
    TableReferenceRecords, TableWithJoins, Join, TableAlias, TableAliasColumnDef, TableFunctionArgs,
    TableIndexHints)
QSQL_CHECK_MEMBER_LISTS(
    TableReferenceKinds, TableFactor, JoinOperator, JoinConstraint, TableVersion)

// Data-modification statements.
QSQL_CHECK_MEMBER_LISTS(
    DmlRecords, Insert, Update, Delete, Merge, Assignment, TableAliasWithoutColumns, InsertAliases,
    InputFormatClause, MultiTableInsertValues, MultiTableInsertIntoClause,
    MultiTableInsertWhenClause, MergeClause, MergeInsertExpr, MergeUpdateExpr)
QSQL_CHECK_MEMBER_LISTS(
    DmlKinds, OutputClause, UpdateTableFromKind, FromTable, MultiTableInsertValue, MergeAction,
    MergeInsertKind, MergeUpdateKind)

// Pipe stages, sampling, row patterns and table-function columns.
QSQL_CHECK_MEMBER_LISTS(
    PipeAndSamplingRecords, ExprWithAliasAndOrderBy, TableSample, TableSampleQuantity,
    TableSampleSeed, TableSampleBucket, Measure, SymbolDefinition, JsonTableNamedColumn,
    JsonTableNestedColumn, OpenJsonTableColumn, XmlTableColumn, XmlNamespaceDefinition,
    XmlPassingClause, XmlPassingArgument)
QSQL_CHECK_MEMBER_LISTS(
    PipeAndSamplingKinds, PipeOperator, TableSampleKind, RowsPerMatch, AfterMatchSkip,
    MatchRecognizeSymbol, MatchRecognizePattern, RepetitionQuantifier, PivotValueSource,
    JsonTableColumn, JsonTableColumnErrorHandling, XmlTableColumnOption)

}  // namespace
}  // namespace qsql
