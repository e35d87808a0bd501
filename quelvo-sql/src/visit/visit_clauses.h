#pragma once
// The walks of the short clauses, keyword choices and the simple statements:
// `visit` of each type below, in both forms, compiled in visit_clauses.cpp. A
// record added to the family goes into this list, or it is walked inline in
// every walk that meets it.

#include "ast/ast_clauses.h"
#include "visit/declare_visit.h"

namespace qsql {

#define QSQL_VISIT_CLAUSES_TYPES(X) \
  X(AlterUserPassword) X(AnalyzeFormatKind) X(CloseCursor) X(CommentDef) X(ConflictTarget) \
  X(CreateTableLike) X(ExceptionWhen) X(FileSize) X(FunctionSetValue) \
  X(FunctionDefinitionSetParam) X(HiveSetLocation) X(JsonReturningClause) X(KeyraRoleKind) \
  X(ListAggOnOverflow) X(LockTableTarget) X(LockTableType) X(MySQLColumnPosition) \
  X(OnConflict) X(OnInsert) X(OneOrManyWithParens) X(RowAccessPolicy) \
  X(StorageLifecyclePolicy) X(ClusteredIndex) X(TableOptionsClustered) X(UnloadPartitionBy) \
  X(WrappedCollection) X(Lock) X(ExportData) X(PrintStatement) X(RaiseStatementValue) \
  X(RaiseStatement) X(Reset) X(ResetStatement) X(ReturnStatementValue) X(ReturnStatement) \
  X(ThrowStatement) X(WaitForStatement) X(WhileStatement)
QSQL_VISIT_CLAUSES_TYPES(QSQL_DECLARE_VISIT)

}  // namespace qsql
