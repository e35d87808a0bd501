#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chunks/statement_chunk.h"
#include "dialect/dialect.h"
#include "lexer/token_range.h"

namespace qlint {

// The client a script is written for. psql reads a backslash where a
// statement would begin as a meta-command of its own, to its line's end; the
// mysql client's commands are read before the split (on the MySQL road), and
// a backslash they leave is SQL's.
enum class ScriptClient : std::uint8_t { Psql, Mysql };

// The chunks of a psql script in input order, or the tokenizer's error text;
// never a partial list. The chunks own their bytes: the list may outlive `text`. A ";" inside
// a literal, a quoted name or a comment cuts nothing; a COPY ... FROM stdin
// takes its data block along untokenized, and a backslash where a statement
// would begin starts a meta-command chunk of its own, to its line's end, which
// takes along the rows of a \copy ... from stdin.
std::variant<std::vector<StatementChunk>, std::string> split_statements(std::string_view text,
                                                                        const qsql::Dialect& dialect);

// At least as many as the chunks `split_statements` cuts from `text`: each
// ends at a ";", or is a meta-command, or is the last; the ";" of a comment
// line are not counted. A list sized by it never grows, which would
// move every chunk it held; the chunks a ";" inside a literal or a data block
// does not end cost only addresses never written, which on huge pages are
// written all the same.
std::size_t chunk_count_bound(std::string_view text);

// Takes each chunk as it is cut, with the tokens the split read it from, spans
// placed as if the chunk's text had been tokenized alone (none for a
// meta-command), so that the parse need not tokenize it again. The chunk's
// bytes and the tokens may view `text`; the tokens are valid only during the
// call.
using ChunkSink = std::function<void(StatementChunk chunk, qsql::TokenRange tokens)>;

// The same chunks, of a script for `client`, handed to `sink` one at a time as
// they are cut, so that no more than a piece of the text's tokens is ever
// held; the tokenizer's error text, if any, after the chunks before it were
// handed over.
std::optional<std::string> split_statements(std::string_view text, const qsql::Dialect& dialect,
                                            ScriptClient client, const ChunkSink& sink);

}  // namespace qlint
