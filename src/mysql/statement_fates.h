#pragma once
// What the MySQL road makes of each statement kind of the parsing package.
// Each kind is listed in exactly one row, by the record it holds; the check
// below holds the rows to the package's kinds (ast/statement_kinds.h), so
// that a kind new to the tree does not compile until its fate is decided.

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "ast/statement.h"
#include "chunks/kind_table.h"

namespace qlint {

enum class StatementFate : std::uint8_t {
  // Written in PostgreSQL's terms by a translation of its own, which reports
  // what it cannot carry.
  Translated,
  // A query: written as a view's body is, its pieces judged by the
  // catalogues of expressions and queries.
  Query,
  // PostgreSQL reads it as written; the PostgreSQL fix road judges it as it
  // judges a statement of a PostgreSQL script.
  PassedOn,
  // A session setting of the dump (SET, USE, LOCK TABLES): removed without a
  // finding, it chooses nothing the output keeps.
  Dropped,
  // Row data: left out with an unfixable finding.
  DataLeftOut,
  // A stored routine: left out whole with an unfixable finding.
  RoutineLeftOut,
  // MySQL's alone, and it reads, reports or administers the server without
  // changing anything the script creates: left out with a warning, so that
  // what is written loads.
  MysqlAlone,
  // A statement prepared from a string, or run or let go by its name: what it
  // runs is a text the translation never reads. Left out with an unfixable
  // finding.
  PreparedLeftOut,
  // An account or its privileges: MySQL's accounts are a user at a host, its
  // privileges given on databases, neither of which PostgreSQL's roles are.
  // Left out with an unfixable finding, as an account the MySQL reading
  // refuses is.
  AccountLeftOut,
};

// One fate and the kinds that have it, by their place among the kinds; a
// record that is no statement kind does not compile here.
template <StatementFate fate, class... Payloads>
struct FateRow {
  static constexpr StatementFate VALUE = fate;
  static constexpr std::array<std::size_t, sizeof...(Payloads)> KINDS{
      StatementKinds::index_of<qsql::Box<Payloads>>...};
};

// clang-format off
using StatementFates = std::tuple<
    FateRow<StatementFate::Translated,
            qsql::CreateTable, qsql::AlterTable, qsql::CreateIndex, qsql::CreateView, qsql::AlterView,
            qsql::Drop, qsql::RenameTableStatement, qsql::Function>,
    FateRow<StatementFate::Query,
            qsql::Query>,
    FateRow<StatementFate::Dropped,
            qsql::Set, qsql::Use, qsql::LockTables, qsql::UnlockTables>,
    FateRow<StatementFate::DataLeftOut,
            qsql::Insert, qsql::Update, qsql::Delete, qsql::Merge, qsql::LoadData>,
    FateRow<StatementFate::RoutineLeftOut,
            qsql::CreateFunction, qsql::CreateProcedure, qsql::CreateTrigger>,
    FateRow<StatementFate::MysqlAlone,
            qsql::Analyze, qsql::Flush, qsql::ShowFunctions, qsql::ShowVariable, qsql::ShowStatus,
            qsql::ShowVariables, qsql::ShowCreate, qsql::ShowColumns, qsql::ShowCatalogs, qsql::ShowDatabases,
            qsql::ShowProcessList, qsql::ShowSchemas, qsql::ShowCharset, qsql::ShowObjects, qsql::ShowTables,
            qsql::ShowViews, qsql::ShowCollation, qsql::Kill, qsql::ExplainTable, qsql::Explain,
            qsql::OptimizeTable, qsql::ResetStatement>,
    FateRow<StatementFate::PreparedLeftOut,
            qsql::Prepare, qsql::Execute, qsql::Deallocate>,
    FateRow<StatementFate::AccountLeftOut,
            qsql::CreateUser, qsql::AlterUser, qsql::CreateRole, qsql::AlterRole, qsql::Grant, qsql::Revoke>,
    // PostgreSQL's own statements, and those of other dialects, which the
    // MySQL reading yields only where PostgreSQL reads them too.
    FateRow<StatementFate::PassedOn,
            qsql::Truncate, qsql::Msck, qsql::Install, qsql::Load, qsql::Directory, qsql::CaseStatement, qsql::IfStatement,
            qsql::WhileStatement, qsql::RaiseStatement, qsql::Copy, qsql::CopyIntoSnowflake, qsql::OpenStatement,
            qsql::Close, qsql::CreateVirtualTable, qsql::CreateSecret,
            qsql::CreateServerStatement, qsql::CreatePolicy, qsql::CreateConnector, qsql::CreateOperator,
            qsql::CreateOperatorFamily, qsql::CreateOperatorClass, qsql::AlterSchema, qsql::AlterIndex,
            qsql::AlterFunction, qsql::AlterType, qsql::AlterViewOperation, qsql::AlterSequence,
            qsql::CreateStatistics, qsql::AlterStatistics, qsql::AlterCollation, qsql::AlterOperator,
            qsql::AlterOperatorFamily, qsql::AlterOperatorClass, qsql::AlterPolicy,
            qsql::AlterConnector, qsql::AlterSession, qsql::AttachDatabase, qsql::AttachDuckDBDatabase,
            qsql::DetachDuckDBDatabase, qsql::DropFunction, qsql::DropRoutine, qsql::DropDomain,
            qsql::DropProcedure, qsql::DropSecret, qsql::DropPolicy, qsql::DropConnector, qsql::DeclareStatement,
            qsql::CreateExtension, qsql::CreateCollation, qsql::DropExtension, qsql::DropOperator,
            qsql::DropOperatorFamily, qsql::DropOperatorClass, qsql::FetchStatement, qsql::Discard,
            qsql::StartTransaction, qsql::Comment, qsql::CommentRoutine, qsql::AlterDefaultPrivileges,
            qsql::Commit, qsql::Rollback, qsql::CreateSchema, qsql::CreateDatabase, qsql::DropTrigger,
            qsql::CreateMacro, qsql::CreateStage, qsql::Assert, qsql::TavroKeyraGrant,
            qsql::DenyStatement, qsql::TavroKeyraRevoke, qsql::Savepoint, qsql::ReleaseSavepoint, qsql::Cache, qsql::UNCache,
            qsql::CreateSequence, qsql::CreateDomain, qsql::CreateType, qsql::Pragma, qsql::Lock, qsql::Unload,
            qsql::LISTEN, qsql::UNLISTEN, qsql::NOTIFY, qsql::List, qsql::Remove, qsql::RaisError,
            qsql::ThrowStatement, qsql::PrintStatement, qsql::WaitForStatement, qsql::ReturnStatement,
            qsql::ExportData, qsql::VacuumStatement>>;
// clang-format on

inline constexpr KindTable<StatementFate> FATE_TABLE =
    kind_table<StatementFate>(static_cast<StatementFates*>(nullptr));
static_assert(FATE_TABLE.lists_every_kind_once(), "every statement kind is listed in exactly one row of StatementFates");

inline StatementFate fate_of(const qsql::Statement& statement) { return FATE_TABLE.values[statement.kind.index()]; }

}  // namespace qlint
