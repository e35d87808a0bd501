#pragma once

// Matching statements across chunks by the names they mention, and the small
// chunk operations that the whole-file passes share.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/parsed_chunk.h"
#include "util/result.h"

namespace qsql {
struct Expr;
struct Ident;
struct ObjectName;
struct ObjectNamePart;
struct Statement;
}  // namespace qsql

namespace qlint {

// Unquoted: folded to ASCII lower case; quoted: as written, without quotes.
std::string normalized_ident_name(const qsql::Ident& ident);
// For a bare identifier expression only.
std::optional<std::string> expr_identifier_normalized_name(const qsql::Expr& expr);

struct NormalizedTableName {
  std::optional<std::string> schema;
  std::string table;

  bool operator==(const NormalizedTableName&) const = default;
};

// The last identifier part as table and the one before it as schema (parts
// written as function calls are passed over); nothing for a name without an
// identifier part.
std::optional<NormalizedTableName> normalized_table_name(const qsql::ObjectName& name);

// A name as written in SQL text, for instance inside a string literal:
// trimmed; a double-quoted name loses its quotes and its doubled quotes, any
// other is folded to ASCII lower case.
std::string normalize_identifier(std::string_view text);

// The name split at its last "." outside double quotes, each side normalized.
struct QualifiedName {
  std::optional<std::string> schema;
  std::string name;

  bool operator==(const QualifiedName&) const = default;
};
QualifiedName split_qualified_name(std::string_view text);

// Every statement of every chunk that parsed, with the position of its chunk.
// The statements stay in their chunks: the list is valid while the chunks are
// neither rewritten nor removed.
struct ParsedChunks {
  std::vector<const qsql::Statement*> statements;
  std::vector<std::size_t> chunk_indices;
};
ParsedChunks parse_all_chunks(const std::vector<ParsedChunk>& chunks);

// Removes the chunks at the given positions (of the list as it is now; each
// once, however often it is given) in one compaction; the others keep their
// order.
void remove_chunks(std::vector<ParsedChunk>& chunks, std::vector<std::size_t> positions);

bool is_sql_language(std::string_view text);

// The plain rendering of each statement, without ";", or why one cannot be
// rendered.
qsql::Result<std::vector<std::string>> statements_to_strings(const std::vector<qsql::Statement>& statements);

}  // namespace qlint
