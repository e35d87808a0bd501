#include "engine/statement_class.h"

#include "ast/statement.h"
#include "chunks/parse_postgres.h"
#include "text/utf8.h"
#include "util/writer.h"

namespace qlint {

namespace {

// What each kind is to the transaction analysis, in the order of the kinds
// (statement_kinds.h). Every row of that list names a class, or the list does
// not expand here.
constexpr StatementClass CLASSES[] = {
#define QLINT_STATEMENT_CLASS(payload, rendering, span, statement_class, refusal) \
  StatementClass::statement_class,
    QSQL_STATEMENT_KINDS(QLINT_STATEMENT_CLASS)
#undef QLINT_STATEMENT_CLASS
};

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
