#pragma once
// The walks of the statements and the payloads they hold inline: `visit` of
// each type below, in both forms, compiled in visit_statements.cpp. A record
// added to the family goes into this list, or it is walked inline in every walk
// that meets it.

#include "ast/ast_statements.h"
#include "visit/declare_visit.h"

namespace qsql {

#define QSQL_VISIT_STATEMENTS_TYPES(X) \
  X(SetAssignment) X(SetSessionAuthorizationParamKind) X(SetSessionAuthorizationParam) \
  X(SetSessionParamGeneric) X(SetSessionParamIdentityInsert) X(SetSessionParamOffsets) \
  X(SetSessionParamStatistics) X(SetSessionParamKind) X(TransactionMode) X(Set) X(LockTable) \
  X(ShowStatementFilter) X(ShowStatementFilterPosition) X(ShowStatementIn) \
  X(ShowStatementOptions) X(ShowCharset) X(ShowObjects) X(UtilityOption) X(FetchDirection) \
  X(DeclareAssignment) X(Declare) X(OpenStatement) X(CopySource) X(CopyTarget) X(CopyDataRow) \
  X(CopyOption) X(CopyLegacyCsvOption) X(CopyLegacyOption) X(HiveLoadDataFormat) \
  X(StageLoadSelectItemKind) X(SchemaName) X(CreateServerOption) X(CreateServerStatement) \
  X(SecretOption) X(MacroArg) X(MacroDefinition) X(ContactEntry) X(CreateUser) \
  X(AlterUserAddRoleDelegation) X(AlterUserRemoveRoleDelegation) X(AlterUserModifyMfaMethod) \
  X(AlterUserAddMfaMethodOtp) X(AlterUserSetPolicy) X(AlterUser) X(CaseStatement) \
  X(IfStatement) X(Analyze) X(VacuumStatement) X(AlterType) X(DropDomain) X(RenameTable) \
  X(AttachDuckDBDatabaseOption) X(Statement)
QSQL_VISIT_STATEMENTS_TYPES(QSQL_DECLARE_VISIT)

}  // namespace qsql
