#include "text/psql_script.h"

#include "lexer/copy_data_block.h"
#include "lexer/tokenizer.h"
#include "util/ascii.h"

namespace qlint {

std::size_t nth_backslash_line(std::string_view text, std::size_t from, std::size_t count) {
  // Backslashes are far fewer than line feeds, in SQL and in data blocks
  // alike: stepping from one to the next and looking at the byte before takes
  // fewer steps than walking every line; only the blanks and tabs before a
  // backslash are looked at on its way back to its line's start.
  for (std::size_t at = text.find('\\', from); at != std::string_view::npos; at = text.find('\\', at + 1)) {
    std::size_t start = at;
    while (start > from && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
    if ((start == from || text[start - 1] == '\n') && --count == 0) return start;
  }
  return text.size();
}

std::size_t line_end(std::string_view text, std::size_t offset) {
  const std::size_t feed = text.find('\n', offset);
  return feed == std::string_view::npos ? text.size() : feed;
}

bool is_connect_command(std::string_view line) {
  for (std::string_view name : {std::string_view("\\connect"), std::string_view("\\c")}) {
    if (line.starts_with(name) && (line.size() == name.size() || line[name.size()] == ' ' ||
                                   line[name.size()] == '\t' || line[name.size()] == '\r')) {
      return true;
    }
  }
  return false;
}

bool is_copy_from_script(std::string_view line, const qsql::Dialect& dialect) {
  constexpr std::string_view command = "\\copy";
  if (line.size() <= command.size() || !qsql::ascii_eq_ignore_case(line.substr(0, command.size()), command)) {
    return false;
  }
  if (line[command.size()] != ' ' && line[command.size()] != '\t') return false;
  // What follows the backslash reads as the COPY statement psql sends for
  // it, which ends where the line does: the one rule for when a data block
  // follows a COPY decides.
  qsql::TokenList tokens;
  if (qsql::Tokenizer(dialect, line.substr(1), false).tokenize_with_location_into_buf(tokens)) return false;
  qsql::CopyDataWatch watch;
  for (const qsql::TokenWithSpan& token : tokens) watch.see(token.token);
  watch.see(qsql::Token::of(qsql::TokenKind::SemiColon));
  return watch.block_due();
}

std::size_t copy_data_end(std::string_view text, std::size_t after_semicolon) {
  const std::size_t start = line_end(text, after_semicolon) + 1;
  if (start >= text.size()) return text.size();
  return start + qsql::copy_data_block_length(text.substr(start));
}

}  // namespace qlint
