#pragma once
// The walks of the routine references, privileges, roles and the options shared
// by statements: `visit` of each type below, in both forms, compiled in
// visit_statement_parts.cpp. A record added to the family goes into this list,
// or it is walked inline in every walk that meets it.

#include "ast/ast_statement_parts.h"
#include "visit/declare_visit.h"

namespace qsql {

#define QSQL_VISIT_STATEMENT_PARTS_TYPES(X) \
  X(FunctionDesc) X(CreateFunctionUsing) X(Action) X(Privileges) X(GrantObjects) \
  X(GranteeName) X(Grantee) X(DenyStatement) X(Password) X(CreateRole) X(RoleOption) \
  X(SetConfigValue) X(ResetConfig) X(AlterRoleOperation) X(Grant) X(Revoke) \
  X(AlterDefaultPrivilegesOperation) X(SecondaryRoles) X(Use) X(CreateViewParams) \
  X(TablespaceOption) X(SqlOption) X(CreateTableOptions) X(AssignmentTarget) X(DoUpdate) \
  X(OnConflictAction) X(TableObject) X(OptimizerHintStyle) X(OptimizerHint) X(SequenceOptions)
QSQL_VISIT_STATEMENT_PARTS_TYPES(QSQL_DECLARE_VISIT)

}  // namespace qsql
