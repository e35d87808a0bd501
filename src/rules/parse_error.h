#pragma once

// The findings that the drivers report themselves, about text that did not
// tokenize, parse or render. Every message that quotes the input (a parser
// error quotes the token it found) is built here.

#include <cstdint>
#include <string_view>

#include "chunks/diagnostic.h"

namespace qsql {
struct ParserError;
}  // namespace qsql

namespace qlint {

// Line 1, no statement text.
Diagnostic tokenize_failure(std::string_view error_text);
Diagnostic parse_failure(std::uint64_t line, const qsql::ParserError& error, std::string_view statement);
// A meta-command line is kept as written in both roads.
Diagnostic meta_command_kept(std::uint64_t line, std::string_view statement);
// An unparsable chunk inside a transaction block, as each road words it.
Diagnostic lint_transaction_parse_failure(std::uint64_t line, std::string_view error_text, std::string_view statement);
Diagnostic fix_transaction_parse_failure(std::uint64_t line, std::string_view error_text, std::string_view statement);
// A fixed statement that cannot be written back as SQL: the chunk keeps its
// source text.
Diagnostic render_failure(std::uint64_t line, const qsql::ParserError& error, std::string_view statement);

}  // namespace qlint
