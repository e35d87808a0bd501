#pragma once
// What the linter makes of each statement kind of the parsing package: its
// class for the transaction analysis and whether the unsupported-statement
// rule reads it. The policy is the linter's, so that changing it rebuilds only
// the linter files that read it. Each kind is listed in exactly one row, by
// the record it holds; the check below holds the rows to the package's kinds
// (ast/statement_kinds.h), so that a kind without its row, or in two, does
// not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "ast/statement.h"
#include "chunks/kind_table.h"

namespace qlint {

// What a statement is to the transaction analysis.
enum class StatementClass : std::uint8_t { Other, Open, Commit, Rollback, Ddl, Dml };

// Whether the unsupported-statement rule reads a kind (Judged, with a
// `judge_kind` of its own there, or that rule does not compile) or lets every
// statement of the kind pass (Accepted).
enum class KindRefusal : bool { Accepted, Judged };

struct StatementPolicy {
  StatementClass statement_class;
  KindRefusal refusal;
};

// One policy and the kinds that have it, by their place among the kinds; a
// record that is no statement kind does not compile here.
template <StatementClass statement_class, KindRefusal refusal, class... Payloads>
struct PolicyRow {
  static constexpr StatementPolicy VALUE{statement_class, refusal};
  static constexpr std::array<std::size_t, sizeof...(Payloads)> KINDS{
      StatementKinds::index_of<qsql::Box<Payloads>>...};
};

// clang-format off
using StatementPolicies = std::tuple<
    // Neither transaction control, DDL nor DML, and let pass.
    PolicyRow<StatementClass::Other, KindRefusal::Accepted,
              qsql::Analyze, qsql::Set, qsql::Msck, qsql::Query, qsql::Install, qsql::Directory, qsql::CaseStatement,
              qsql::IfStatement, qsql::WhileStatement, qsql::RaiseStatement, qsql::Function, qsql::CopyIntoSnowflake,
              qsql::OpenStatement, qsql::Close, qsql::CreateVirtualTable, qsql::CreateSecret, qsql::CreateConnector,
              qsql::CreateOperator, qsql::CreateOperatorFamily, qsql::CreateOperatorClass, qsql::AlterCollation,
              qsql::AlterOperator, qsql::AlterOperatorFamily, qsql::AlterOperatorClass, qsql::AlterConnector,
              qsql::AlterSession, qsql::AttachDatabase, qsql::AttachDuckDBDatabase, qsql::DetachDuckDBDatabase,
              qsql::DropProcedure, qsql::DropSecret, qsql::DropConnector, qsql::CreateCollation, qsql::DropExtension,
              qsql::DropOperator, qsql::DropOperatorFamily, qsql::DropOperatorClass, qsql::FetchStatement,
              qsql::Flush, qsql::ShowFunctions, qsql::ShowVariable, qsql::ShowStatus, qsql::ShowVariables,
              qsql::ShowCreate, qsql::ShowColumns, qsql::ShowCatalogs, qsql::ShowDatabases, qsql::ShowProcessList,
              qsql::ShowSchemas, qsql::ShowCharset, qsql::ShowObjects, qsql::ShowTables, qsql::ShowViews,
              qsql::ShowCollation, qsql::Use, qsql::CreateMacro, qsql::CreateStage, qsql::Assert, qsql::DenyStatement,
              qsql::Execute, qsql::Kill, qsql::ExplainTable, qsql::Explain, qsql::Cache, qsql::UNCache, qsql::Pragma,
              qsql::LockTables, qsql::UnlockTables, qsql::Unload, qsql::OptimizeTable, qsql::LoadData,
              qsql::RenameTableStatement, qsql::List, qsql::Remove, qsql::RaisError, qsql::ThrowStatement,
              qsql::PrintStatement, qsql::WaitForStatement, qsql::ReturnStatement, qsql::ExportData,
              qsql::ResetStatement>,
    // Neither transaction control, DDL nor DML, and judged.
    PolicyRow<StatementClass::Other, KindRefusal::Judged,
              qsql::Load, qsql::Copy, qsql::DeclareStatement, qsql::Discard, qsql::Deallocate, qsql::Prepare,
              qsql::Savepoint, qsql::ReleaseSavepoint, qsql::Lock, qsql::LISTEN, qsql::UNLISTEN, qsql::NOTIFY,
              qsql::VacuumStatement>,
    // DDL, let pass.
    PolicyRow<StatementClass::Ddl, KindRefusal::Accepted,
              qsql::CreateTable, qsql::CreateIndex, qsql::CreateRole, qsql::AlterTable, qsql::AlterSchema,
              qsql::AlterViewOperation, qsql::AlterSequence, qsql::CreateStatistics, qsql::AlterStatistics,
              qsql::DropFunction, qsql::DropRoutine, qsql::DropDomain, qsql::Comment, qsql::CommentRoutine,
              qsql::AlterDefaultPrivileges, qsql::CreateSchema, qsql::Grant, qsql::TavroKeyraGrant, qsql::Revoke,
              qsql::TavroKeyraRevoke, qsql::CreateSequence, qsql::CreateDomain, qsql::CreateUser>,
    // DDL, judged.
    PolicyRow<StatementClass::Ddl, KindRefusal::Judged,
              qsql::Truncate, qsql::CreateView, qsql::CreateServerStatement, qsql::CreatePolicy, qsql::AlterIndex,
              qsql::AlterView, qsql::AlterFunction, qsql::AlterType, qsql::AlterRole, qsql::AlterPolicy, qsql::Drop,
              qsql::DropPolicy, qsql::CreateExtension, qsql::CreateDatabase, qsql::CreateFunction,
              qsql::CreateTrigger, qsql::DropTrigger, qsql::CreateProcedure, qsql::CreateType, qsql::AlterUser>,
    // DML, let pass.
    PolicyRow<StatementClass::Dml, KindRefusal::Accepted,
              qsql::Insert, qsql::Update, qsql::Delete, qsql::Merge>,
    // Opens a transaction block.
    PolicyRow<StatementClass::Open, KindRefusal::Accepted,
              qsql::StartTransaction>,
    // Ends a transaction block.
    PolicyRow<StatementClass::Commit, KindRefusal::Accepted,
              qsql::Commit>,
    // Ends a transaction block; judged, for ROLLBACK TO SAVEPOINT.
    PolicyRow<StatementClass::Rollback, KindRefusal::Judged,
              qsql::Rollback>>;
// clang-format on

inline constexpr KindTable<StatementPolicy> POLICY_TABLE =
    kind_table<StatementPolicy>(static_cast<StatementPolicies*>(nullptr));
static_assert(POLICY_TABLE.lists_every_kind_once(),
              "every statement kind is listed in exactly one row of StatementPolicies");

// The policy of the kind that holds `Held` (a `qsql::Box` of its record).
template <class Held>
inline constexpr StatementPolicy POLICY_OF = POLICY_TABLE.values[StatementKinds::index_of<Held>];

}  // namespace qlint
