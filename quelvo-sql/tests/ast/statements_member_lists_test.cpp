// Every record of the statement families lists all of its fields, in every
// kind of every variant: equality, copies, walks and span folds read these
// lists, so a missing field would silently drop out of all of them. Each list
// names the fields in declaration order, each once. The statement kinds
// themselves are checked in a file of their own: together they took more
// memory to compile than a file may.

#include "ast/ast.h"
#include "member_list_checks.h"

namespace qsql {
namespace {

// Privileges, grantees and roles.
QSQL_CHECK_MEMBER_LISTS(
    PrivilegeRecords, Action, Privileges, GrantObjects, GranteeName, Grantee, DenyStatement,
    Password, CreateRole, RoleOption, SetConfigValue, ResetConfig, AlterRoleOperation, Grant,
    Revoke, AlterDefaultPrivilegesOperation, SecondaryRoles, Use)

// Routine references, view parameters, table options and INSERT parts.
QSQL_CHECK_MEMBER_LISTS(
    RoutineAndOptionRecords, FunctionDesc, CreateFunctionUsing, CreateViewParams, TablespaceOption,
    SqlOption, CreateTableOptions, AssignmentTarget, DoUpdate, OnConflictAction, TableObject,
    OptimizerHintStyle, OptimizerHint, SequenceOptions)

// SET, transactions, SHOW and cursors.
QSQL_CHECK_MEMBER_LISTS(
    SessionRecords, SetAssignment, SetSessionAuthorizationParamKind, SetSessionAuthorizationParam,
    SetSessionParamGeneric, SetSessionParamIdentityInsert, SetSessionParamOffsets,
    SetSessionParamStatistics, SetSessionParamKind, TransactionMode, Set, LockTable,
    ShowStatementFilter, ShowStatementFilterPosition, ShowStatementIn, ShowStatementOptions,
    ShowCharset, ShowObjects, UtilityOption, FetchDirection, DeclareAssignment, Declare,
    OpenStatement)

// COPY and data loading.
QSQL_CHECK_MEMBER_LISTS(
    CopyRecords, CopySource, CopyTarget, CopyDataRow, CopyOption, CopyLegacyCsvOption,
    CopyLegacyOption, HiveLoadDataFormat, StageLoadSelectItemKind)

// CREATE and ALTER statements rendered inline, users and procedural blocks.
QSQL_CHECK_MEMBER_LISTS(
    InlineStatementRecords, SchemaName, CreateServerOption, CreateServerStatement, SecretOption,
    MacroArg, MacroDefinition, ContactEntry, Analyze, VacuumStatement, AlterType, DropDomain,
    RenameTable, AttachDuckDBDatabaseOption, CreateUser, AlterUserAddRoleDelegation,
    AlterUserRemoveRoleDelegation, AlterUserModifyMfaMethod, AlterUserAddMfaMethodOtp,
    AlterUserSetPolicy, AlterUser, CaseStatement, IfStatement)

}  // namespace
}  // namespace qsql
