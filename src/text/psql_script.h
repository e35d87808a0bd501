#pragma once

// What psql reads besides SQL: meta-commands, which begin with a backslash
// where a statement would begin (at a line start, after blanks and tabs, or
// after a statement's ";" on the same line) and run to the line's end, and the
// data block that follows a COPY ... FROM stdin up to a line "\.". Neither is
// SQL, so neither may reach the tokenizer.

#include <cstddef>
#include <string_view>

namespace qsql {
class Dialect;
}  // namespace qsql

namespace qlint {

// The start of the `count`-th line (1-based) at or after `from` whose first
// byte other than blanks and tabs is a backslash; the text's length when there
// are fewer. `from` counts as a line start.
std::size_t nth_backslash_line(std::string_view text, std::size_t from, std::size_t count);

// The end of the line holding `offset`: the offset of its line feed, or the
// text's length.
std::size_t line_end(std::string_view text, std::size_t offset);

// Where the data block of a COPY ... FROM stdin ends, given the offset just
// after the statement's ";": after the first later line that is "\." (a
// carriage return before its line feed allowed), or at the end of the text
// when none follows.
std::size_t copy_data_end(std::string_view text, std::size_t after_semicolon);

// Whether a meta-command line is \connect (or its short form \c), which
// starts a session on another database: pg_dumpall writes one before each
// database's objects.
bool is_connect_command(std::string_view line);

// Whether a meta-command, from its backslash to its line's end, is a \copy
// that reads its rows from the script itself (`\copy t (a, b) from stdin`,
// the command word in any case, as psql reads it): psql takes the lines after
// it up to "\." as data, as it does after COPY ... FROM stdin. Every reader of
// a script asks here whether a meta-command starts such a block.
bool is_copy_from_script(std::string_view line, const qsql::Dialect& dialect);

}  // namespace qlint
