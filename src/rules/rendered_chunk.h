#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chunks/parsed_chunk.h"
#include "util/result.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// A chunk's statements written back as its text: each statement's plain
// rendering, joined by ";\n". `source_size` is the length of the text they
// were read from, which sizes the text.
qsql::Result<std::string> render_chunk_statements(const std::vector<qsql::Statement>& statements,
                                                  std::size_t source_size);

// Lets `edit` change the chunk's statements and makes their rendering the
// chunk's new text. False, with the chunk as it was, when the chunk does not
// parse, `edit` changes nothing, or the edited statements cannot be written.
// A released chunk is read again for `edit`, and released again when nothing
// changed.
bool rewrite_statements(ParsedChunk& parsed, const std::function<bool(std::vector<qsql::Statement>&)>& edit);

// The plain rendering of each statement, without ";", or why one cannot be
// rendered.
qsql::Result<std::vector<std::string>> statements_to_strings(const std::vector<qsql::Statement>& statements);

}  // namespace qlint
