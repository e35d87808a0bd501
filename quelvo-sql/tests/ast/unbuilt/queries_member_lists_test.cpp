// Every record of the query family and of the short-clause family lists all of
// its fields, in every kind of every variant: equality, copies, walks and span
// folds read these lists, so a missing field would silently drop out of all of
// them.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "ast/ast.h"
#include "util/field_count.h"

namespace qsql {
namespace {

template <class T>
struct Unboxed {
  using type = T;
};
template <class T>
struct Unboxed<Box<T>> {
  using type = T;
};

// A struct rather than a function so that a failure names the record.
template <class T>
struct CheckRecord {
  static_assert(lists_every_field<T>, "the member list misses a field");
  static constexpr bool ok = true;
};

template <class T>
constexpr bool check_kind() {
  using Record = typename Unboxed<T>::type;
  if constexpr (std::is_class_v<Record>) {
    return CheckRecord<Record>::ok;
  } else {
    return true;
  }
}

// The wrapper itself and every alternative of its `kind`.
template <class... Wrappers>
constexpr bool check_every_kind() {
  return ([]<class Wrapper>() {
    using Kind = decltype(Wrapper::kind);
    return CheckRecord<Wrapper>::ok && []<std::size_t... I>(std::index_sequence<I...>) {
      return (check_kind<std::variant_alternative_t<I, Kind>>() && ...);
    }(std::make_index_sequence<std::variant_size_v<Kind>>());
  }.template operator()<Wrappers>() && ...);
}

template <class... Records>
constexpr bool check_records() {
  return (CheckRecord<Records>::ok && ...);
}

// Short clauses and the statement payloads rendered with them.
static_assert(check_records<AlterUserPassword, CreateTableLike, ExceptionWhen, FileSize,
                            FunctionDefinitionSetParam, HiveSetLocation, JsonReturningClause,
                            LockTableTarget, OnConflict, RowAccessPolicy, StorageLifecyclePolicy,
                            ClusteredIndex, UnloadPartitionBy, Lock, ExportData, PrintStatement,
                            RaiseStatement, ResetStatement, ReturnStatement, ThrowStatement,
                            WaitForStatement, WhileStatement>());
static_assert(check_every_kind<AnalyzeFormatKind, CloseCursor, CommentDef, ConflictTarget,
                               FunctionSetValue, KeyraRoleKind, ListAggOnOverflow, LockTableType,
                               MySQLColumnPosition, OnInsert, OneOrManyWithParens,
                               TableOptionsClustered, WrappedCollection, RaiseStatementValue, Reset,
                               ReturnStatementValue>());

// Queries and their trailing clauses.
static_assert(check_records<Query, With, Cte, Parens, Values, Table, OrderBy, OrderByExpr,
                            OrderByOptions, WithFill, Interpolate, InterpolateExpr, Offset, Fetch,
                            LockClause, Setting, ExprWithAlias, IdentWithAlias>());
static_assert(check_every_kind<SetExpr, OrderByKind, OrderBySort, LimitClause, ForClause, ForXml,
                               FormatClause>());

// SELECT.
static_assert(check_records<Select, SelectModifiers, Top, SelectInto, LateralView,
                            NamedWindowDefinition, IlikeSelectItem, ExceptSelectItem,
                            ReplaceSelectItem, ReplaceSelectElement, WildcardAdditionalOptions,
                            ProjectionSelect>());
static_assert(check_every_kind<Distinct, TopQuantity, ConnectByKind, GroupByExpr,
                               GroupByWithModifier, NamedWindowExpr, ExcludeSelectItem,
                               RenameSelectItem, QualifiedWildcardKind, SelectItem>());

// Table references and joins.
static_assert(check_records<TableWithJoins, Join, TableAlias, TableAliasColumnDef,
                            TableFunctionArgs, TableIndexHints>());
static_assert(check_every_kind<TableFactor, JoinOperator, JoinConstraint, TableVersion>());

// Data-modification statements.
static_assert(check_records<Insert, Update, Delete, Merge, Assignment, TableAliasWithoutColumns,
                            InsertAliases, InputFormatClause, MultiTableInsertValues,
                            MultiTableInsertIntoClause, MultiTableInsertWhenClause, MergeClause,
                            MergeInsertExpr, MergeUpdateExpr>());
static_assert(check_every_kind<OutputClause, UpdateTableFromKind, FromTable, MultiTableInsertValue,
                               MergeAction, MergeInsertKind, MergeUpdateKind>());

// Pipe stages, sampling, row patterns and table-function columns.
static_assert(check_records<ExprWithAliasAndOrderBy, TableSample, TableSampleQuantity,
                            TableSampleSeed, TableSampleBucket, Measure, SymbolDefinition,
                            JsonTableNamedColumn, JsonTableNestedColumn, OpenJsonTableColumn,
                            XmlTableColumn, XmlNamespaceDefinition, XmlPassingClause,
                            XmlPassingArgument>());
static_assert(check_every_kind<PipeOperator, TableSampleKind, RowsPerMatch, AfterMatchSkip,
                               MatchRecognizeSymbol, MatchRecognizePattern, RepetitionQuantifier,
                               PivotValueSource, JsonTableColumn, JsonTableColumnErrorHandling,
                               XmlTableColumnOption>());

}  // namespace
}  // namespace qsql
