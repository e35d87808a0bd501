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
};

using MysqlStatementKinds = decltype(qsql::Statement::kind);

// One fate and the kinds that have it, by their place among the kinds; a
// record that is no statement kind does not compile here.
template <StatementFate fate, class... Payloads>
struct FateRow {
  static constexpr StatementFate FATE = fate;
  static constexpr std::array<std::size_t, sizeof...(Payloads)> KINDS{
      MysqlStatementKinds::index_of<qsql::Box<Payloads>>...};
};

// clang-format off
using StatementFates = std::tuple<
    FateRow<StatementFate::Translated,
            qsql::CreateTable, qsql::AlterTable, qsql::CreateIndex, qsql::CreateView, qsql::Drop,
            qsql::RenameTableStatement, qsql::Function>,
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
    // PostgreSQL's own statements, and those of other dialects, which the
    // MySQL reading yields only where PostgreSQL reads them too.
    FateRow<StatementFate::PassedOn,
            qsql::Truncate, qsql::Msck, qsql::Install, qsql::Load, qsql::Directory, qsql::CaseStatement, qsql::IfStatement,
            qsql::WhileStatement, qsql::RaiseStatement, qsql::Copy, qsql::CopyIntoSnowflake, qsql::OpenStatement,
            qsql::Close, qsql::CreateVirtualTable, qsql::CreateRole, qsql::CreateSecret,
            qsql::CreateServerStatement, qsql::CreatePolicy, qsql::CreateConnector, qsql::CreateOperator,
            qsql::CreateOperatorFamily, qsql::CreateOperatorClass, qsql::AlterSchema, qsql::AlterIndex,
            qsql::AlterView, qsql::AlterFunction, qsql::AlterType, qsql::AlterViewOperation, qsql::AlterSequence,
            qsql::CreateStatistics, qsql::AlterStatistics, qsql::AlterCollation, qsql::AlterOperator,
            qsql::AlterOperatorFamily, qsql::AlterOperatorClass, qsql::AlterRole, qsql::AlterPolicy,
            qsql::AlterConnector, qsql::AlterSession, qsql::AttachDatabase, qsql::AttachDuckDBDatabase,
            qsql::DetachDuckDBDatabase, qsql::DropFunction, qsql::DropRoutine, qsql::DropDomain,
            qsql::DropProcedure, qsql::DropSecret, qsql::DropPolicy, qsql::DropConnector, qsql::DeclareStatement,
            qsql::CreateExtension, qsql::CreateCollation, qsql::DropExtension, qsql::DropOperator,
            qsql::DropOperatorFamily, qsql::DropOperatorClass, qsql::FetchStatement, qsql::Discard,
            qsql::StartTransaction, qsql::Comment, qsql::CommentRoutine, qsql::AlterDefaultPrivileges,
            qsql::Commit, qsql::Rollback, qsql::CreateSchema, qsql::CreateDatabase, qsql::DropTrigger,
            qsql::CreateMacro, qsql::CreateStage, qsql::Assert, qsql::Grant, qsql::TavroKeyraGrant,
            qsql::DenyStatement, qsql::Revoke, qsql::TavroKeyraRevoke, qsql::Deallocate, qsql::Execute,
            qsql::Prepare, qsql::Savepoint, qsql::ReleaseSavepoint, qsql::Cache, qsql::UNCache,
            qsql::CreateSequence, qsql::CreateDomain, qsql::CreateType, qsql::Pragma, qsql::Lock, qsql::Unload,
            qsql::LISTEN, qsql::UNLISTEN, qsql::NOTIFY, qsql::List, qsql::Remove, qsql::RaisError,
            qsql::ThrowStatement, qsql::PrintStatement, qsql::WaitForStatement, qsql::ReturnStatement,
            qsql::ExportData, qsql::CreateUser, qsql::AlterUser, qsql::VacuumStatement>>;
// clang-format on

// The fate of each kind, in the order of the kinds, and how many rows list
// it.
struct FateTable {
  std::array<StatementFate, qsql::variant_size_v<MysqlStatementKinds>> fates{};
  std::array<std::size_t, qsql::variant_size_v<MysqlStatementKinds>> rows_listing{};

  constexpr bool lists_every_kind_once() const {
    for (const std::size_t rows : rows_listing) {
      if (rows != 1) return false;
    }
    return true;
  }
};

template <class... Rows>
constexpr FateTable fate_table(std::tuple<Rows...>*) {
  FateTable table{};
  const auto add = [&table](const auto& kinds, StatementFate fate) {
    for (const std::size_t kind : kinds) {
      table.fates[kind] = fate;
      ++table.rows_listing[kind];
    }
  };
  (add(Rows::KINDS, Rows::FATE), ...);
  return table;
}

inline constexpr FateTable FATE_TABLE = fate_table(static_cast<StatementFates*>(nullptr));
static_assert(FATE_TABLE.lists_every_kind_once(), "every statement kind is listed in exactly one row of StatementFates");

inline StatementFate fate_of(const qsql::Statement& statement) { return FATE_TABLE.fates[statement.kind.index()]; }

// The fate of the kind that holds `Held` (a `qsql::Box` of its record).
template <class Held>
inline constexpr StatementFate FATE_OF = FATE_TABLE.fates[MysqlStatementKinds::index_of<Held>];

}  // namespace qlint
