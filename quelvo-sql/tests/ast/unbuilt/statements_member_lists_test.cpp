// Every record of the statement families names each of its fields in its
// member list: equality, the walks and span folding read nothing else.

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "util/field_count.h"

namespace qsql {
namespace {

// Compares, for one record type, the number of fields it declares with the number its member list
// names. The comparison is made while the test runs, unlike the static_assert used for the
// expression and query families, so a mismatch leaves the build intact and fails one expectation.
// EXPECT_EQ does not end the test, so a single run reports every record that is out of step.
template <class T>
void expect_lists_every_field(const char* name) {
  // A record with three fields whose list names two compares 3 with 2 and fails; naming the third
  // makes it 3 and 3. A failure carries the file and line of this template whichever record is
  // being checked, so the streamed name is what tells them apart.
  EXPECT_EQ(field_count<T>, member_count<T>) << name;
}

// The hash turns the argument into text exactly as written, so one spelling supplies both the type
// Action::Apply and the label "Action::Apply". The preprocessor splits macro arguments at commas
// outside parentheses, so a type with two template arguments would need an alias before it could
// be passed here.
#define EXPECT_LISTS_EVERY_FIELD(T) expect_lists_every_field<T>(#T)

// Wrappers and their nested kinds have separate lines because a check looks at one type's own
// fields and does not descend: the line for Action says nothing about Action::Apply. Nothing here
// walks a variant as check_every_kind does in the expression and query tests, so a kind added to
// Action or GrantObjects is checked only once it gets a line of its own.
TEST(StatementMemberLists, Privileges) {
  EXPECT_LISTS_EVERY_FIELD(Action);
  EXPECT_LISTS_EVERY_FIELD(Action::Apply);
  EXPECT_LISTS_EVERY_FIELD(Action::Create);
  EXPECT_LISTS_EVERY_FIELD(Action::DatabaseRole);
  EXPECT_LISTS_EVERY_FIELD(Action::Exec);
  EXPECT_LISTS_EVERY_FIELD(Action::Execute);
  // The qualifier keeps this kind apart from the Insert statement record, which is checked with
  // the query family. The same holds for Action::Select and Action::Update below.
  EXPECT_LISTS_EVERY_FIELD(Action::Insert);
  EXPECT_LISTS_EVERY_FIELD(Action::Manage);
  EXPECT_LISTS_EVERY_FIELD(Action::Modify);
  EXPECT_LISTS_EVERY_FIELD(Action::Monitor);
  EXPECT_LISTS_EVERY_FIELD(Action::References);
  EXPECT_LISTS_EVERY_FIELD(Action::Role);
  EXPECT_LISTS_EVERY_FIELD(Action::Select);
  EXPECT_LISTS_EVERY_FIELD(Action::Update);
  EXPECT_LISTS_EVERY_FIELD(Privileges);
  EXPECT_LISTS_EVERY_FIELD(Privileges::All);
  EXPECT_LISTS_EVERY_FIELD(Privileges::Actions);
  // Near-identical names such as AllTablesInSchema and FutureTablesInSchema need a line each,
  // since a pass for one gives no cover to the other. When fields are added to one of a pair, the
  // label in the failure shows which of the two lists was left behind.
  EXPECT_LISTS_EVERY_FIELD(GrantObjects);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllSequencesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllTablesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllViewsInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllMaterializedViewsInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllExternalTablesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::AllFunctionsInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureSchemasInDatabase);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureTablesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureViewsInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureExternalTablesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureMaterializedViewsInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FutureSequencesInSchema);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Databases);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Schemas);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Sequences);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Tables);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Views);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Warehouses);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Integrations);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::ResourceMonitors);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Users);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::ComputePools);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Connections);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::FailoverGroup);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::ReplicationGroup);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::ExternalVolumes);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Procedure);
  EXPECT_LISTS_EVERY_FIELD(GrantObjects::Function);
  EXPECT_LISTS_EVERY_FIELD(GranteeName);
  EXPECT_LISTS_EVERY_FIELD(GranteeName::UserHost);
  EXPECT_LISTS_EVERY_FIELD(Grantee);
  EXPECT_LISTS_EVERY_FIELD(DenyStatement);
}

// CreateRole at namespace scope and RoleOption::CreateRole are different names, so both are
// written out. The kinds of RoleOption and AlterRoleOperation follow the same rule as those of
// Action: a new one needs a new line.
TEST(StatementMemberLists, Roles) {
  EXPECT_LISTS_EVERY_FIELD(Password);
  EXPECT_LISTS_EVERY_FIELD(CreateRole);
  EXPECT_LISTS_EVERY_FIELD(RoleOption);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::BypassRLS);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::ConnectionLimit);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::CreateDB);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::CreateRole);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::Inherit);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::Login);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::Replication);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::SuperUser);
  EXPECT_LISTS_EVERY_FIELD(RoleOption::ValidUntil);
  EXPECT_LISTS_EVERY_FIELD(SetConfigValue);
  EXPECT_LISTS_EVERY_FIELD(ResetConfig);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::RenameRole);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::AddMember);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::DropMember);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::WithOptions);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::Set);
  EXPECT_LISTS_EVERY_FIELD(AlterRoleOperation::Reset);
  EXPECT_LISTS_EVERY_FIELD(Grant);
  EXPECT_LISTS_EVERY_FIELD(Revoke);
  // Grant and Revoke appear twice in this test, first as records at namespace scope and then as
  // kinds of this wrapper. Dropping the qualifier on the next two lines would still compile, but
  // it would check the outer records again and leave the nested kinds untested.
  EXPECT_LISTS_EVERY_FIELD(AlterDefaultPrivilegesOperation);
  EXPECT_LISTS_EVERY_FIELD(AlterDefaultPrivilegesOperation::Grant);
  EXPECT_LISTS_EVERY_FIELD(AlterDefaultPrivilegesOperation::Revoke);
  EXPECT_LISTS_EVERY_FIELD(SecondaryRoles);
  EXPECT_LISTS_EVERY_FIELD(SecondaryRoles::List);
  // Schema, Database, Role and the other kinds are looked up inside Use, so these lines do not
  // reach types of the same name in other scopes, such as Action::Role.
  EXPECT_LISTS_EVERY_FIELD(Use);
  EXPECT_LISTS_EVERY_FIELD(Use::Catalog);
  EXPECT_LISTS_EVERY_FIELD(Use::Schema);
  EXPECT_LISTS_EVERY_FIELD(Use::Database);
  EXPECT_LISTS_EVERY_FIELD(Use::Warehouse);
  EXPECT_LISTS_EVERY_FIELD(Use::Role);
  EXPECT_LISTS_EVERY_FIELD(Use::Object);
}

// CreateFunctionUsing::File and CopyTarget::File, in the copy test, share their last name. The
// qualified label is what separates them in the output.
TEST(StatementMemberLists, RoutineReferences) {
  EXPECT_LISTS_EVERY_FIELD(FunctionDesc);
  EXPECT_LISTS_EVERY_FIELD(CreateFunctionUsing);
  EXPECT_LISTS_EVERY_FIELD(CreateFunctionUsing::Jar);
  EXPECT_LISTS_EVERY_FIELD(CreateFunctionUsing::File);
  EXPECT_LISTS_EVERY_FIELD(CreateFunctionUsing::Archive);
}

// Even a single record gets a named test: a failure shows up as StatementMemberLists.ViewParams,
// and the gtest filter StatementMemberLists.* still runs it together with the others.
TEST(StatementMemberLists, ViewParams) { EXPECT_LISTS_EVERY_FIELD(CreateViewParams); }

// TableOptionsClustered and ClusteredIndex are not listed here because the query family checks
// them. A field left out of their lists stops the build there, while one left out of SqlOption or
// CreateTableOptions shows up only when this test runs.
TEST(StatementMemberLists, TableOptions) {
  EXPECT_LISTS_EVERY_FIELD(TablespaceOption);
  EXPECT_LISTS_EVERY_FIELD(SqlOption);
  EXPECT_LISTS_EVERY_FIELD(SqlOption::KeyValue);
  EXPECT_LISTS_EVERY_FIELD(SqlOption::Partition);
  EXPECT_LISTS_EVERY_FIELD(SqlOption::NamedParenthesizedList);
  EXPECT_LISTS_EVERY_FIELD(CreateTableOptions);
  EXPECT_LISTS_EVERY_FIELD(CreateTableOptions::With);
  EXPECT_LISTS_EVERY_FIELD(CreateTableOptions::Options);
  EXPECT_LISTS_EVERY_FIELD(CreateTableOptions::Plain);
  EXPECT_LISTS_EVERY_FIELD(CreateTableOptions::TableProperties);
}

// The Insert, Update, Delete, Merge, Assignment and OnConflict records are checked with the query
// family. This test takes the smaller pieces, so a change to an upsert may concern both places:
// OnConflict there, OnConflictAction and DoUpdate here.
TEST(StatementMemberLists, DmlParts) {
  EXPECT_LISTS_EVERY_FIELD(AssignmentTarget);
  EXPECT_LISTS_EVERY_FIELD(AssignmentTarget::ColumnName);
  EXPECT_LISTS_EVERY_FIELD(AssignmentTarget::Tuple);
  EXPECT_LISTS_EVERY_FIELD(DoUpdate);
  EXPECT_LISTS_EVERY_FIELD(OnConflictAction);
  EXPECT_LISTS_EVERY_FIELD(TableObject);
  EXPECT_LISTS_EVERY_FIELD(TableObject::TableName);
  EXPECT_LISTS_EVERY_FIELD(TableObject::TableFunction);
  EXPECT_LISTS_EVERY_FIELD(TableObject::TableQuery);
  EXPECT_LISTS_EVERY_FIELD(OptimizerHintStyle);
  EXPECT_LISTS_EVERY_FIELD(OptimizerHintStyle::SingleLine);
  EXPECT_LISTS_EVERY_FIELD(OptimizerHint);
}

// A kind with a single field needs the check as much as a large one: leaving that field out of the
// list compares 1 with 0, and two values that differ only in it would count as equal. A kind with
// no fields compares 0 with 0 and passes.
TEST(StatementMemberLists, SequenceOptions) {
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::IncrementBy);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::MinValue);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::MaxValue);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::StartWith);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::Cache);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::Cycle);
  EXPECT_LISTS_EVERY_FIELD(SequenceOptions::Restart);
}

// The SetSessionParam records sit at namespace scope next to SetSessionParamKind, so their lines
// carry no qualifier, while the kinds of Set are nested in it. LockTable is checked here, but
// LockTableTarget and LockTableType are checked with the query family.
TEST(StatementMemberLists, SessionStatements) {
  EXPECT_LISTS_EVERY_FIELD(SetAssignment);
  EXPECT_LISTS_EVERY_FIELD(SetSessionAuthorizationParamKind);
  EXPECT_LISTS_EVERY_FIELD(SetSessionAuthorizationParam);
  EXPECT_LISTS_EVERY_FIELD(SetSessionParamGeneric);
  EXPECT_LISTS_EVERY_FIELD(SetSessionParamIdentityInsert);
  EXPECT_LISTS_EVERY_FIELD(SetSessionParamOffsets);
  EXPECT_LISTS_EVERY_FIELD(SetSessionParamStatistics);
  EXPECT_LISTS_EVERY_FIELD(SetSessionParamKind);
  EXPECT_LISTS_EVERY_FIELD(TransactionMode);
  // This is the statement-level wrapper, not AlterRoleOperation::Set, which the roles test covers.
  EXPECT_LISTS_EVERY_FIELD(Set);
  EXPECT_LISTS_EVERY_FIELD(Set::SingleAssignment);
  EXPECT_LISTS_EVERY_FIELD(Set::ParenthesizedAssignments);
  EXPECT_LISTS_EVERY_FIELD(Set::MultipleAssignments);
  EXPECT_LISTS_EVERY_FIELD(Set::SetRole);
  EXPECT_LISTS_EVERY_FIELD(Set::SetConstraints);
  EXPECT_LISTS_EVERY_FIELD(Set::SetTimeZone);
  EXPECT_LISTS_EVERY_FIELD(Set::SetNames);
  EXPECT_LISTS_EVERY_FIELD(Set::SetTransaction);
  EXPECT_LISTS_EVERY_FIELD(LockTable);
}

// The filter and its position are two wrappers with their own kinds: Like, ILike, Where and
// NoKeyword belong to the first, Infix and Suffix to the second. A kind added to either one has to
// be listed under that wrapper's name.
TEST(StatementMemberLists, ShowAndCursorStatements) {
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilter);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilter::Like);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilter::ILike);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilter::Where);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilter::NoKeyword);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilterPosition);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilterPosition::Infix);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementFilterPosition::Suffix);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementIn);
  EXPECT_LISTS_EVERY_FIELD(ShowStatementOptions);
  EXPECT_LISTS_EVERY_FIELD(ShowCharset);
  EXPECT_LISTS_EVERY_FIELD(ShowObjects);
  EXPECT_LISTS_EVERY_FIELD(UtilityOption);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection::Count);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection::Absolute);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection::Relative);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection::Forward);
  EXPECT_LISTS_EVERY_FIELD(FetchDirection::Backward);
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment);
  // Qualified lookup finds the Expr nested in DeclareAssignment, not the general Expr that the
  // expression family checks. The bare name would compile as well, but would repeat that other
  // check and leave this kind out.
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment::Expr);
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment::Default);
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment::DuckAssignment);
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment::For);
  EXPECT_LISTS_EVERY_FIELD(DeclareAssignment::MsSqlAssignment);
  // This is the record at namespace scope; Statement::Declare is a separate name with its own line
  // among the statement kinds.
  EXPECT_LISTS_EVERY_FIELD(Declare);
  EXPECT_LISTS_EVERY_FIELD(OpenStatement);
}

// Several last names recur across the option wrappers: Quote, ForceQuote and ForceNotNull are in
// both CopyOption and CopyLegacyCsvOption, and Delimiter and Null are in both CopyOption and
// CopyLegacyOption. Each has its own member list, so a field added to one form does not oblige the
// other to change, and a failure must be read with its wrapper's name.
TEST(StatementMemberLists, CopyStatements) {
  EXPECT_LISTS_EVERY_FIELD(CopySource);
  EXPECT_LISTS_EVERY_FIELD(CopySource::Table);
  // This is the kind nested in CopySource; the Query record itself is checked with the query
  // family.
  EXPECT_LISTS_EVERY_FIELD(CopySource::Query);
  EXPECT_LISTS_EVERY_FIELD(CopyTarget);
  EXPECT_LISTS_EVERY_FIELD(CopyTarget::File);
  EXPECT_LISTS_EVERY_FIELD(CopyTarget::Program);
  EXPECT_LISTS_EVERY_FIELD(CopyOption);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Format);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Freeze);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Delimiter);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Null);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Quote);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::ForceQuote);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::ForceNotNull);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::ForceNull);
  EXPECT_LISTS_EVERY_FIELD(CopyOption::Encoding);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyCsvOption);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyCsvOption::Quote);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyCsvOption::ForceQuote);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyCsvOption::ForceNotNull);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::AcceptInvChars);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::CompUpdate);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Csv);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::DateFormat);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Delimiter);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Encrypted);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Extension);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::FixedWidth);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::IgnoreHeader);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Json);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Manifest);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::MaxFileSize);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Null);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Parallel);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Region);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::RowGroupSize);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::StatUpdate);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::TimeFormat);
  EXPECT_LISTS_EVERY_FIELD(CopyLegacyOption::Credentials);
  EXPECT_LISTS_EVERY_FIELD(HiveLoadDataFormat);
  // Covers the kind type alone. StageLoadSelectItem, the record with the similar name, is checked
  // with the expression family.
  EXPECT_LISTS_EVERY_FIELD(StageLoadSelectItemKind);
}

// MacroDefinition::Table below is found inside its wrapper and is not the Table record of the
// query family, so the qualifier must stay.
TEST(StatementMemberLists, InlineCreateStatements) {
  EXPECT_LISTS_EVERY_FIELD(SchemaName);
  EXPECT_LISTS_EVERY_FIELD(SchemaName::Simple);
  EXPECT_LISTS_EVERY_FIELD(SchemaName::UnnamedAuthorization);
  EXPECT_LISTS_EVERY_FIELD(SchemaName::NamedAuthorization);
  EXPECT_LISTS_EVERY_FIELD(CreateServerOption);
  EXPECT_LISTS_EVERY_FIELD(CreateServerStatement);
  EXPECT_LISTS_EVERY_FIELD(SecretOption);
  EXPECT_LISTS_EVERY_FIELD(MacroArg);
  EXPECT_LISTS_EVERY_FIELD(MacroDefinition);
  EXPECT_LISTS_EVERY_FIELD(MacroDefinition::Table);
  EXPECT_LISTS_EVERY_FIELD(ContactEntry);
}

// RenameTable here is the namespace-scope record, whereas Statement::RenameTable is listed with
// the statement kinds. A field added to one does not affect the count of the other.
TEST(StatementMemberLists, InlineAlterStatements) {
  EXPECT_LISTS_EVERY_FIELD(Analyze);
  EXPECT_LISTS_EVERY_FIELD(VacuumStatement);
  EXPECT_LISTS_EVERY_FIELD(AlterType);
  EXPECT_LISTS_EVERY_FIELD(DropDomain);
  EXPECT_LISTS_EVERY_FIELD(RenameTable);
  EXPECT_LISTS_EVERY_FIELD(AttachDuckDBDatabaseOption);
  EXPECT_LISTS_EVERY_FIELD(AttachDuckDBDatabaseOption::ReadOnly);
  EXPECT_LISTS_EVERY_FIELD(AttachDuckDBDatabaseOption::Type);
}

// AlterUserPassword is checked at compile time among the short clauses of the query family, which
// is why it is absent from this group. The line for AlterUser counts only its direct fields, so
// the records for its separate actions are listed beside it.
TEST(StatementMemberLists, UserStatements) {
  EXPECT_LISTS_EVERY_FIELD(CreateUser);
  EXPECT_LISTS_EVERY_FIELD(AlterUserAddRoleDelegation);
  EXPECT_LISTS_EVERY_FIELD(AlterUserRemoveRoleDelegation);
  EXPECT_LISTS_EVERY_FIELD(AlterUserModifyMfaMethod);
  EXPECT_LISTS_EVERY_FIELD(AlterUserAddMfaMethodOtp);
  EXPECT_LISTS_EVERY_FIELD(AlterUserSetPolicy);
  EXPECT_LISTS_EVERY_FIELD(AlterUser);
}

// Short because related records are checked elsewhere: WhileStatement with the query family, and
// ConditionalStatementBlock and ConditionalStatements with the expression family.
TEST(StatementMemberLists, ProceduralBlocks) {
  EXPECT_LISTS_EVERY_FIELD(CaseStatement);
  EXPECT_LISTS_EVERY_FIELD(IfStatement);
}

// Covers Statement itself and the kinds declared inside it. Statement can also hold a boxed Query,
// as the deep-shape tests build it, and that payload is checked with the query family. A new
// nested kind must be added by hand: without its line everything still compiles, and no
// expectation here looks at its member list.
TEST(StatementMemberLists, StatementKinds) {
  EXPECT_LISTS_EVERY_FIELD(Statement);
  EXPECT_LISTS_EVERY_FIELD(Statement::Install);
  EXPECT_LISTS_EVERY_FIELD(Statement::Load);
  EXPECT_LISTS_EVERY_FIELD(Statement::Directory);
  EXPECT_LISTS_EVERY_FIELD(Statement::Copy);
  EXPECT_LISTS_EVERY_FIELD(Statement::CopyIntoSnowflake);
  // The CloseCursor wrapper is checked with the query family; this line is for the statement kind
  // alone.
  EXPECT_LISTS_EVERY_FIELD(Statement::Close);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateVirtualTable);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateSecret);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterIndex);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterView);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterViewOperation);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterRole);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterConnector);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterSession);
  EXPECT_LISTS_EVERY_FIELD(Statement::AttachDatabase);
  EXPECT_LISTS_EVERY_FIELD(Statement::AttachDuckDBDatabase);
  EXPECT_LISTS_EVERY_FIELD(Statement::DetachDuckDBDatabase);
  EXPECT_LISTS_EVERY_FIELD(Statement::Drop);
  EXPECT_LISTS_EVERY_FIELD(Statement::DropRoutine);
  EXPECT_LISTS_EVERY_FIELD(Statement::DropProcedure);
  EXPECT_LISTS_EVERY_FIELD(Statement::DropSecret);
  EXPECT_LISTS_EVERY_FIELD(Statement::DropConnector);
  EXPECT_LISTS_EVERY_FIELD(Statement::Declare);
  EXPECT_LISTS_EVERY_FIELD(Statement::Fetch);
  EXPECT_LISTS_EVERY_FIELD(Statement::Flush);
  EXPECT_LISTS_EVERY_FIELD(Statement::Discard);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowFunctions);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowVariable);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowStatus);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowVariables);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowCreate);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowColumns);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowCatalogs);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowDatabases);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowProcessList);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowSchemas);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowTables);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowViews);
  EXPECT_LISTS_EVERY_FIELD(Statement::ShowCollation);
  EXPECT_LISTS_EVERY_FIELD(Statement::StartTransaction);
  EXPECT_LISTS_EVERY_FIELD(Statement::Comment);
  EXPECT_LISTS_EVERY_FIELD(Statement::CommentRoutine);
  EXPECT_LISTS_EVERY_FIELD(Statement::AlterDefaultPrivileges);
  EXPECT_LISTS_EVERY_FIELD(Statement::Commit);
  EXPECT_LISTS_EVERY_FIELD(Statement::Rollback);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateSchema);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateDatabase);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateProcedure);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateMacro);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateStage);
  EXPECT_LISTS_EVERY_FIELD(Statement::Assert);
  EXPECT_LISTS_EVERY_FIELD(Statement::TavroKeyraGrant);
  EXPECT_LISTS_EVERY_FIELD(Statement::TavroKeyraRevoke);
  EXPECT_LISTS_EVERY_FIELD(Statement::Deallocate);
  EXPECT_LISTS_EVERY_FIELD(Statement::Execute);
  EXPECT_LISTS_EVERY_FIELD(Statement::Prepare);
  EXPECT_LISTS_EVERY_FIELD(Statement::Kill);
  EXPECT_LISTS_EVERY_FIELD(Statement::ExplainTable);
  EXPECT_LISTS_EVERY_FIELD(Statement::Explain);
  EXPECT_LISTS_EVERY_FIELD(Statement::Savepoint);
  EXPECT_LISTS_EVERY_FIELD(Statement::ReleaseSavepoint);
  EXPECT_LISTS_EVERY_FIELD(Statement::Cache);
  EXPECT_LISTS_EVERY_FIELD(Statement::UNCache);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateSequence);
  EXPECT_LISTS_EVERY_FIELD(Statement::CreateType);
  EXPECT_LISTS_EVERY_FIELD(Statement::Pragma);
  EXPECT_LISTS_EVERY_FIELD(Statement::LockTables);
  EXPECT_LISTS_EVERY_FIELD(Statement::Unload);
  EXPECT_LISTS_EVERY_FIELD(Statement::OptimizeTable);
  // These three names are in capitals because the nested types are. C++ names are case-sensitive,
  // so a line respelled as Listen would not find this type.
  EXPECT_LISTS_EVERY_FIELD(Statement::LISTEN);
  EXPECT_LISTS_EVERY_FIELD(Statement::UNLISTEN);
  EXPECT_LISTS_EVERY_FIELD(Statement::NOTIFY);
  EXPECT_LISTS_EVERY_FIELD(Statement::LoadData);
  EXPECT_LISTS_EVERY_FIELD(Statement::RenameTable);
  EXPECT_LISTS_EVERY_FIELD(Statement::List);
  EXPECT_LISTS_EVERY_FIELD(Statement::Remove);
  // RaisError is a nested statement kind and not the RaiseStatement record, which the query family
  // checks together with RaiseStatementValue.
  EXPECT_LISTS_EVERY_FIELD(Statement::RaisError);
}

}  // namespace
}  // namespace qsql
