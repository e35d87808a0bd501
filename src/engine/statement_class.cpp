/*
 * Looks up the transaction class of each parsed statement in a policy table and condenses a
 * chunk's parse into an ordered class list, or into the parser's error text when there is no list
 * to build.
 */
#include "engine/statement_class.h"

#include "ast/statement.h"
#include "chunks/parse_postgres.h"
#include "text/utf8.h"
#include "util/writer.h"

namespace qlint {

StatementClass classify_statement(const qsql::Statement& statement) {
  return POLICY_TABLE.values[statement.kind.index()].statement_class;
}

ChunkOutline outline_of(const std::vector<qsql::Statement>& statements) {
  ChunkOutline outline;
  for (const qsql::Statement& statement : statements) outline.classes.push_back(classify_statement(statement));
  return outline;
}

ChunkOutline outline_of_chunk(std::string_view text, const qsql::Result<std::vector<qsql::Statement>>& parsed) {
  const std::string_view trimmed = trim_white_space(text);
  // The parse passed in, even a failed one, is ignored here, since it belongs to the untrimmed
  // text. Trimmed text trims to itself, so the recursion goes one step deep.
  if (trimmed.size() != text.size()) return outline_of_chunk(trimmed, parse_postgres(trimmed));
  if (!parsed.ok()) return ChunkOutline{qsql::to_string(parsed.error()), {}};
  return outline_of(parsed.value());
}

}  // namespace qlint
