#pragma once
// The statement of the syntax tree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/show_statements.h"
#include "ast/transaction_statements.h"
#include "ast/copy_statements.h"
#include "ast/session_statements.h"
#include "ast/explain_cursor_prepare.h"
#include "ast/create_statements.h"
#include "ast/alter_statements.h"
#include "ast/drop_statements.h"
#include "ast/maintenance_statements.h"
#include "ast/stmt_alter_inline.h"
#include "ast/stmt_block.h"
#include "ast/stmt_copy.h"
#include "ast/stmt_create_inline.h"
#include "ast/stmt_session.h"
#include "ast/stmt_show.h"
#include "ast/stmt_user.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// One parsed statement: 144 kinds in their declaration order. Every kind but
// the empty `UnlockTables` is held through a Box, whether its payload is a
// record of its own (`Box<CreateTable>`) or the kind's fields (`Box<Copy>`), so
// that a statement list stays compact and moving a statement is cheap.
struct Statement {
  // The kinds declared in the family headers, under their old nested names.
  using Install = qsql::Install;
  using Load = qsql::Load;
  using Directory = qsql::Directory;
  using Copy = qsql::Copy;
  using CopyIntoSnowflake = qsql::CopyIntoSnowflake;
  using Close = qsql::Close;
  using CreateVirtualTable = qsql::CreateVirtualTable;
  using CreateSecret = qsql::CreateSecret;
  using AlterIndex = qsql::AlterIndex;
  using AlterView = qsql::AlterView;
  using AlterViewOperation = qsql::AlterViewOperation;
  using AlterRole = qsql::AlterRole;
  using AlterConnector = qsql::AlterConnector;
  using AlterSession = qsql::AlterSession;
  using AttachDatabase = qsql::AttachDatabase;
  using AttachDuckDBDatabase = qsql::AttachDuckDBDatabase;
  using DetachDuckDBDatabase = qsql::DetachDuckDBDatabase;
  using Drop = qsql::Drop;
  using DropRoutine = qsql::DropRoutine;
  using DropProcedure = qsql::DropProcedure;
  using DropSecret = qsql::DropSecret;
  using DropConnector = qsql::DropConnector;
  using Declare = qsql::DeclareStatement;
  using Fetch = qsql::FetchStatement;
  using Flush = qsql::Flush;
  using Discard = qsql::Discard;
  using ShowFunctions = qsql::ShowFunctions;
  using ShowVariable = qsql::ShowVariable;
  using ShowStatus = qsql::ShowStatus;
  using ShowVariables = qsql::ShowVariables;
  using ShowCreate = qsql::ShowCreate;
  using ShowColumns = qsql::ShowColumns;
  using ShowCatalogs = qsql::ShowCatalogs;
  using ShowDatabases = qsql::ShowDatabases;
  using ShowProcessList = qsql::ShowProcessList;
  using ShowSchemas = qsql::ShowSchemas;
  using ShowTables = qsql::ShowTables;
  using ShowViews = qsql::ShowViews;
  using ShowCollation = qsql::ShowCollation;
  using StartTransaction = qsql::StartTransaction;
  using Comment = qsql::Comment;
  using CommentRoutine = qsql::CommentRoutine;
  using AlterDefaultPrivileges = qsql::AlterDefaultPrivileges;
  using Commit = qsql::Commit;
  using Rollback = qsql::Rollback;
  using CreateSchema = qsql::CreateSchema;
  using CreateDatabase = qsql::CreateDatabase;
  using CreateProcedure = qsql::CreateProcedure;
  using CreateMacro = qsql::CreateMacro;
  using CreateStage = qsql::CreateStage;
  using Assert = qsql::Assert;
  using TavroKeyraGrant = qsql::TavroKeyraGrant;
  using TavroKeyraRevoke = qsql::TavroKeyraRevoke;
  using Deallocate = qsql::Deallocate;
  using Execute = qsql::Execute;
  using Prepare = qsql::Prepare;
  using Kill = qsql::Kill;
  using ExplainTable = qsql::ExplainTable;
  using Explain = qsql::Explain;
  using Savepoint = qsql::Savepoint;
  using ReleaseSavepoint = qsql::ReleaseSavepoint;
  using Cache = qsql::Cache;
  using UNCache = qsql::UNCache;
  using CreateSequence = qsql::CreateSequence;
  using CreateType = qsql::CreateType;
  using Pragma = qsql::Pragma;
  using LockTables = qsql::LockTables;
  using UnlockTables = qsql::UnlockTables;
  using Unload = qsql::Unload;
  using OptimizeTable = qsql::OptimizeTable;
  using LISTEN = qsql::LISTEN;
  using UNLISTEN = qsql::UNLISTEN;
  using NOTIFY = qsql::NOTIFY;
  using LoadData = qsql::LoadData;
  using RenameTable = qsql::RenameTableStatement;
  using List = qsql::List;
  using Remove = qsql::Remove;
  using RaisError = qsql::RaisError;

  Variant<
      Box<Analyze>, Box<Set>, Box<Truncate>, Box<Msck>, Box<Query>, Box<Insert>, Box<Install>,
      Box<Load>, Box<Directory>, Box<CaseStatement>, Box<IfStatement>, Box<WhileStatement>,
      Box<RaiseStatement>, Box<Function>, Box<Copy>, Box<CopyIntoSnowflake>, Box<OpenStatement>,
      Box<Close>, Box<Update>, Box<Delete>, Box<CreateView>, Box<CreateTable>,
      Box<CreateVirtualTable>, Box<CreateIndex>, Box<CreateRole>, Box<CreateSecret>,
      Box<CreateServerStatement>, Box<CreatePolicy>, Box<CreateConnector>, Box<CreateOperator>,
      Box<CreateOperatorFamily>, Box<CreateOperatorClass>, Box<AlterTable>, Box<AlterSchema>,
      Box<AlterIndex>, Box<AlterView>, Box<AlterFunction>, Box<AlterType>, Box<AlterViewOperation>,
      Box<AlterSequence>, Box<CreateStatistics>, Box<AlterStatistics>, Box<AlterCollation>,
      Box<AlterOperator>, Box<AlterOperatorFamily>, Box<AlterOperatorClass>, Box<AlterRole>,
      Box<AlterPolicy>, Box<AlterConnector>, Box<AlterSession>, Box<AttachDatabase>,
      Box<AttachDuckDBDatabase>, Box<DetachDuckDBDatabase>, Box<Drop>, Box<DropFunction>,
      Box<DropRoutine>, Box<DropDomain>, Box<DropProcedure>, Box<DropSecret>, Box<DropPolicy>,
      Box<DropConnector>, Box<Declare>, Box<CreateExtension>, Box<CreateCollation>,
      Box<DropExtension>, Box<DropOperator>, Box<DropOperatorFamily>, Box<DropOperatorClass>,
      Box<Fetch>, Box<Flush>, Box<Discard>, Box<ShowFunctions>, Box<ShowVariable>, Box<ShowStatus>,
      Box<ShowVariables>, Box<ShowCreate>, Box<ShowColumns>, Box<ShowCatalogs>, Box<ShowDatabases>,
      Box<ShowProcessList>, Box<ShowSchemas>, Box<ShowCharset>, Box<ShowObjects>, Box<ShowTables>,
      Box<ShowViews>, Box<ShowCollation>, Box<Use>, Box<StartTransaction>, Box<Comment>,
      Box<CommentRoutine>, Box<AlterDefaultPrivileges>, Box<Commit>, Box<Rollback>,
      Box<CreateSchema>, Box<CreateDatabase>, Box<CreateFunction>, Box<CreateTrigger>,
      Box<DropTrigger>, Box<CreateProcedure>, Box<CreateMacro>, Box<CreateStage>, Box<Assert>,
      Box<Grant>, Box<TavroKeyraGrant>, Box<DenyStatement>, Box<Revoke>, Box<TavroKeyraRevoke>,
      Box<Deallocate>, Box<Execute>, Box<Prepare>, Box<Kill>, Box<ExplainTable>, Box<Explain>,
      Box<Savepoint>, Box<ReleaseSavepoint>, Box<Merge>, Box<Cache>, Box<UNCache>,
      Box<CreateSequence>, Box<CreateDomain>, Box<CreateType>, Box<Pragma>, Box<Lock>,
      Box<LockTables>, UnlockTables, Box<Unload>, Box<OptimizeTable>, Box<LISTEN>, Box<UNLISTEN>,
      Box<NOTIFY>, Box<LoadData>, Box<RenameTable>, Box<List>, Box<Remove>, Box<RaisError>,
      Box<ThrowStatement>, Box<PrintStatement>, Box<WaitForStatement>, Box<ReturnStatement>,
      Box<ExportData>, Box<CreateUser>, Box<AlterUser>, Box<VacuumStatement>, Box<ResetStatement>>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(Statement)
  void fmt(Writer& w) const;
};

static_assert(sizeof(Statement) <= 16, "every Statement payload but UnlockTables is boxed");

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_STATEMENT_BOXES(X) X(Statement)
QSQL_STATEMENT_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
