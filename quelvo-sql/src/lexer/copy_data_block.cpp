/*
 * Recognizes, token by token, the COPY statement that announces a data block, and measures that
 * block in the raw text. The watch keeps its state between tokens, so it must see them in text
 * order; block_due() stays true until block_taken() is called.
 */
#include "lexer/copy_data_block.h"

namespace qsql {

void CopyDataWatch::see_significant(const Token& token) {
  if (token.kind == TokenKind::SemiColon) {
    // A block already due stays due: psql reads it at the next line whatever
    // else that line holds.
    const bool due = block_due_ || (in_copy_ && names_stdin_);
    *this = CopyDataWatch();
    // The assignment above resets every member, this flag included, so it is put back afterwards.
    block_due_ = due;
    return;
  }
  if (at_statement_start_) {
    at_statement_start_ = false;
    in_copy_ = token.is_keyword(Keyword::COPY);
    return;
  }
  if (!in_copy_) return;
  if (token.kind == TokenKind::LParen) ++depth_;
  if (token.kind == TokenKind::RParen && depth_ > 0) --depth_;
  if (after_from_ && token.is_keyword(Keyword::STDIN)) names_stdin_ = true;
  // Set anew by each token, so STDIN counts only directly after FROM. Inside COPY (SELECT a FROM
  // stdin) the depth is 1 and it stays false.
  after_from_ = depth_ == 0 && token.is_keyword(Keyword::FROM);
}

bool is_copy_data_end_marker(std::string_view line) {
  return line == "\\." || line == "\\.\r";
}

// For "a\n\\.\nSELECT" the result is 5: two bytes of row and three of marker line.
std::size_t copy_data_block_length(std::string_view text) {
  std::size_t line_start = 0;
  while (line_start < text.size()) {
    const std::size_t line_feed = text.find('\n', line_start);
    const std::size_t line_end = line_feed == std::string_view::npos ? text.size() : line_feed;
    const std::size_t next = line_feed == std::string_view::npos ? text.size() : line_feed + 1;
    if (is_copy_data_end_marker(text.substr(line_start, line_end - line_start))) return next;
    line_start = next;
  }
  return text.size();
}

}  // namespace qsql
