#pragma once

// The translation of one chunk of the MySQL text: each statement of it is
// dropped, translated and rendered, or passed on, with its findings placed at
// the statement.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/parsed_chunk.h"
#include "lexer/token_range.h"
#include "mysql/translation.h"

namespace qlint {

struct DatabaseSection;

// A chunk whose tables, if any, take the places from `first_table` on, with
// the split's tokens of it if it has them.
void translate_chunk(StatementChunk chunk, ChunkParse parsed, std::size_t first_table,
                     std::optional<qsql::TokenRange> split_tokens, DatabaseSection& section, Translation& out);

// The kind of the first stored routine among the statements, or empty. A
// stored routine is left out whole: nothing of its body may reach the output,
// even where the parser read the body as statements of its own.
std::string_view first_routine_kind(const std::vector<qsql::Statement>& statements);

// The statements as chunks at the source's line, each rendering re-quoted
// before a chunk holds it, so that its text is copied into the chunk once.
// Nothing is appended when a statement cannot be rendered.
void append_rendered(const std::vector<qsql::Statement>& statements, std::uint64_t line,
                     std::string_view source_text, Translation& out);

// The findings from `mark` on belong to the statement at `line` whose text
// is `text`: they share its one preview.
void place_findings(std::vector<Diagnostic>& findings, std::size_t mark, std::uint64_t line, std::string_view text);

// How a finding names a statement: its first word, and the second too after
// CREATE, ALTER or DROP, as the statement is written.
std::string leading_words_of(const StatementChunk& source);

}  // namespace qlint
