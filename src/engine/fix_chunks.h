#pragma once

#include <cstdint>
#include <vector>

#include "chunks/parsed_chunk.h"
#include "chunks/statement_chunk.h"
#include "engine/lint.h"
#include "util/result.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// The fix road over chunks cut or built already (the MySQL translation hands
// in its own): checks and fixes each chunk, splits refused transactions and
// hands on the fixed script. Findings come in the order they were made.
FixOutput fix_chunks(std::vector<StatementChunk> chunks);

// The same over chunks parsed already, released as the whole-file passes
// allow (`read_by_whole_file_passes`).
FixOutput fix_parsed_chunks(std::vector<ParsedChunk> chunks);

// Appends one chunk per statement, each the statement's plain rendering at
// `line`: how the MySQL translation turns the statements it built for one
// source chunk into chunks. Nothing is appended when a statement cannot be
// rendered; the failure says why.
qsql::Result<void> render_statements(std::vector<qsql::Statement> statements, std::uint64_t line,
                                     std::vector<StatementChunk>& chunks);

}  // namespace qlint
