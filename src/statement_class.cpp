#include "statement_class.h"

#include <array>

#include "ast/statement.h"
#include "parse_postgres.h"
#include "utf8.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qlint {

namespace {

using Kinds = decltype(qsql::Statement::kind);
constexpr std::size_t KIND_COUNT = qsql::variant_size_v<Kinds>;

template <class T, std::size_t I = 0>
constexpr std::size_t kind_index() {
  static_assert(I < KIND_COUNT, "not a statement kind");
  if constexpr (std::is_same_v<qsql::variant_alternative_t<I, Kinds>, qsql::Box<T>>) {
    return I;
  } else {
    return kind_index<T, I + 1>();
  }
}

template <class... Ts>
constexpr void mark(std::array<StatementClass, KIND_COUNT>& table, StatementClass statement_class) {
  ((table[kind_index<Ts>()] = statement_class), ...);
}

constexpr std::array<StatementClass, KIND_COUNT> class_table() {
  using S = qsql::Statement;
  std::array<StatementClass, KIND_COUNT> table{};
  mark<qsql::StartTransaction>(table, StatementClass::Open);
  mark<qsql::Commit>(table, StatementClass::Commit);
  mark<qsql::Rollback>(table, StatementClass::Rollback);
  mark<qsql::Truncate, qsql::CreateView, qsql::CreateTable, qsql::CreateIndex, qsql::CreateRole,
       qsql::CreateServerStatement, qsql::CreatePolicy, qsql::AlterTable, qsql::AlterSchema, qsql::AlterIndex,
       qsql::AlterView, qsql::AlterFunction, qsql::AlterType, qsql::AlterViewOperation, qsql::AlterSequence,
       qsql::CreateStatistics, qsql::AlterStatistics, qsql::AlterRole, qsql::AlterPolicy, qsql::Drop, qsql::DropFunction,
       qsql::DropRoutine, qsql::DropDomain, qsql::DropPolicy, qsql::CreateExtension, qsql::Comment, qsql::CommentRoutine,
       qsql::AlterDefaultPrivileges, qsql::CreateSchema, qsql::CreateDatabase, qsql::CreateFunction, qsql::CreateTrigger,
       qsql::DropTrigger, qsql::CreateProcedure, qsql::Grant, qsql::TavroKeyraGrant, qsql::Revoke, qsql::TavroKeyraRevoke,
       qsql::CreateSequence, qsql::CreateDomain, qsql::CreateType, qsql::CreateUser, qsql::AlterUser>(table,
                                                                                              StatementClass::Ddl);
  mark<qsql::Insert, qsql::Update, qsql::Delete, qsql::Merge>(table, StatementClass::Dml);
  return table;
}

constexpr std::array<StatementClass, KIND_COUNT> CLASSES = class_table();

}  // namespace

StatementClass classify_statement(const qsql::Statement& statement) { return CLASSES[statement.kind.index()]; }

ChunkOutline outline_of(const std::vector<qsql::Statement>& statements) {
  ChunkOutline outline;
  for (const qsql::Statement& statement : statements) outline.classes.push_back(classify_statement(statement));
  return outline;
}

ChunkOutline outline_of_chunk(std::string_view text, const qsql::Result<std::vector<qsql::Statement>>& parsed) {
  const std::string_view trimmed = trim_white_space(text);
  if (trimmed.size() != text.size()) return outline_of_chunk(trimmed, parse_postgres(trimmed));
  if (!parsed.ok()) return ChunkOutline{qsql::to_string(parsed.error()), {}};
  return outline_of(parsed.value());
}

}  // namespace qlint
