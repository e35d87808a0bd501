#include "engine/statement_class.h"

#include <array>
#include <utility>

#include "ast/statement.h"
#include "chunks/parse_postgres.h"
#include "text/utf8.h"
#include "util/writer.h"

namespace qlint {

namespace {

using Kinds = decltype(qsql::Statement::kind);

template <std::size_t... kind>
constexpr std::array<StatementClass, sizeof...(kind)> classes_of_kinds(std::index_sequence<kind...>) {
  return {POLICY_OF<qsql::variant_alternative_t<kind, Kinds>>.statement_class...};
}

// What each kind is to the transaction analysis, in the order of the kinds
// (chunks/statement_policy.h).
constexpr auto CLASSES = classes_of_kinds(std::make_index_sequence<qsql::variant_size_v<Kinds>>{});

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
