#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/statement_policy.h"
#include "util/result.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

StatementClass classify_statement(const qsql::Statement& statement);

// What the transaction analysis needs of one chunk, kept from its one parse.
struct ChunkOutline {
  // The parser error's text when the chunk did not parse.
  std::optional<std::string> parse_error;
  // One class per statement, in order.
  std::vector<StatementClass> classes;

  bool operator==(const ChunkOutline&) const = default;
};

ChunkOutline outline_of(const std::vector<qsql::Statement>& statements);
// The outline of a chunk's text from its parse. The transaction analysis reads
// the text trimmed of white space; only when trimming changes it does the
// text take a parse of its own.
ChunkOutline outline_of_chunk(std::string_view text, const qsql::Result<std::vector<qsql::Statement>>& parsed);

}  // namespace qlint
