#pragma once

// psql sends the lines that follow a COPY ... FROM STDIN statement to the
// server as data, not as SQL: from the line after the statement's ";" through
// the line that holds only "\." (or to the end of the text). A row may hold an
// apostrophe, "--", "$$" or ";", so the tokenizer must not read it as SQL: it
// keeps each block whole as one CopyData whitespace token, which the grammar
// skips and COPY reads.

#include <cstddef>
#include <string_view>

#include "lexer/token.h"

namespace qsql {

// Follows the significant tokens of one tokenizer run and tells when a data
// block is due: after the ";" of a statement that begins with COPY and names
// STDIN right after FROM, outside parentheses. The tokenizer and the linter's
// statement splitter both follow this one rule.
class CopyDataWatch {
 public:
  void see(const Token& token) {
    // Every token of a text is seen: most are whitespace or stand inside a
    // statement other than COPY, and are passed over here without a call.
    if (token.is_whitespace()) return;
    if (!at_statement_start_ && !in_copy_ && token.kind != TokenKind::SemiColon) return;
    see_significant(token);
  }
  // A block starts at the next line start.
  bool block_due() const { return block_due_; }
  void block_taken() { block_due_ = false; }

 private:
  void see_significant(const Token& token);

  bool at_statement_start_ = true;
  bool in_copy_ = false;
  bool after_from_ = false;
  bool names_stdin_ = false;
  bool block_due_ = false;
  std::size_t depth_ = 0;
};

inline bool is_copy_data(const Token& token) {
  const std::optional<Whitespace> whitespace = token.whitespace();
  return whitespace && whitespace->kind == Whitespace::Kind::CopyData;
}

// The length of the block at the start of `text`: every line up to and
// including the end-marker line and its line break, or the whole text when no
// end marker comes.
std::size_t copy_data_block_length(std::string_view text);

// Whether a line, without its line feed, is the end marker "\." (a carriage
// return after it is the rest of a CRLF line break). Every reader of a block
// asks here. psql reads a block's lines up to line feeds alone, so a "\." that
// a lone carriage return ends is a row: the one place where a lone carriage
// return ends no line.
bool is_copy_data_end_marker(std::string_view line);

}  // namespace qsql
