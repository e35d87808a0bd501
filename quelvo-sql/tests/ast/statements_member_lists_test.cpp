// Every record of the statement families lists all of its fields, in every
// kind of every variant: equality, copies, walks and span folds read these
// lists, so a missing field would silently drop out of all of them.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Privileges, grantees and roles.
static_assert(lists_every_member<Action, Privileges, GrantObjects, GranteeName, Grantee,
                                 DenyStatement, Password, CreateRole, RoleOption, SetConfigValue,
                                 ResetConfig, AlterRoleOperation, Grant, Revoke,
                                 AlterDefaultPrivilegesOperation, SecondaryRoles, Use>());

// Routine references, view parameters, table options and INSERT parts.
static_assert(
    lists_every_member<FunctionDesc, CreateFunctionUsing, CreateViewParams, TablespaceOption,
                       SqlOption, CreateTableOptions, AssignmentTarget, DoUpdate, OnConflictAction,
                       TableObject, OptimizerHintStyle, OptimizerHint, SequenceOptions>());

// SET, transactions, SHOW and cursors.
static_assert(lists_every_member<
              SetAssignment, SetSessionAuthorizationParamKind, SetSessionAuthorizationParam,
              SetSessionParamGeneric, SetSessionParamIdentityInsert, SetSessionParamOffsets,
              SetSessionParamStatistics, SetSessionParamKind, TransactionMode, Set, LockTable,
              ShowStatementFilter, ShowStatementFilterPosition, ShowStatementIn,
              ShowStatementOptions, ShowCharset, ShowObjects, UtilityOption, FetchDirection,
              DeclareAssignment, Declare, OpenStatement>());

// COPY and data loading.
static_assert(lists_every_member<CopySource, CopyTarget, CopyOption, CopyLegacyCsvOption,
                                 CopyLegacyOption, HiveLoadDataFormat, StageLoadSelectItemKind>());

// CREATE and ALTER statements rendered inline, users and procedural blocks.
static_assert(lists_every_member<
              SchemaName, CreateServerOption, CreateServerStatement, SecretOption, MacroArg,
              MacroDefinition, ContactEntry, Analyze, VacuumStatement, AlterType, DropDomain,
              RenameTable, AttachDuckDBDatabaseOption, CreateUser, AlterUserAddRoleDelegation,
              AlterUserRemoveRoleDelegation, AlterUserModifyMfaMethod, AlterUserAddMfaMethodOtp,
              AlterUserSetPolicy, AlterUser, CaseStatement, IfStatement>());

// The statement kinds themselves.
static_assert(lists_every_member<Statement>());

}  // namespace
}  // namespace qsql
