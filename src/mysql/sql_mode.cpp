/*
 * Reads the session's sql_mode out of a SET statement. The first token that is not whitespace
 * turns other statements away cheaply; then each assignment to the variable is found among the
 * significant tokens, and the string literals of its value are split at commas into mode names.
 * Each assignment starts from a fresh mode, and the last one in the statement wins.
 */
#include "mysql/sql_mode.h"

#include <vector>

#include "chunks/significant_tokens.h"
#include "dialect/keywords.h"
#include "lexer/token.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// A quoted word never matches, whatever its text.
bool is_word(const qsql::Token& token, std::string_view name) {
  const std::optional<qsql::Word> word = token.word();
  return word && !word->quote_style && qsql::ascii_eq_ignore_case(word->value, name);
}

bool is_mode_variable(const qsql::Token& token) { return is_word(token, "sql_mode") || is_word(token, "@@sql_mode"); }

// GLOBAL sql_mode and @@global.sql_mode set the mode of later sessions, not
// of this one.
bool names_global_mode(const std::vector<const qsql::Token*>& tokens, std::size_t at) {
  if (at >= 1 && tokens[at - 1]->is_keyword(qsql::Keyword::GLOBAL)) return true;
  return at >= 2 && tokens[at - 1]->kind == qsql::TokenKind::Period && is_word(*tokens[at - 2], "@@global");
}

// Adds the modes a list such as 'ANSI_QUOTES,PIPES_AS_CONCAT' holds, in any
// case, to `mode`.
void add_listed_modes(std::string_view modes, SqlMode& mode) {
  // From "ANSI , x" come "ANSI", which sets all three flags, and "x", which sets none; an empty
  // name between commas matches nothing either.
  while (!modes.empty()) {
    const std::size_t comma = modes.find(',');
    std::string_view name = modes.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const bool ansi = qsql::ascii_eq_ignore_case(name, "ansi");
    mode.pipes_as_concat = mode.pipes_as_concat || ansi || qsql::ascii_eq_ignore_case(name, "pipes_as_concat");
    mode.ansi_quotes = mode.ansi_quotes || ansi || qsql::ascii_eq_ignore_case(name, "ansi_quotes");
    mode.real_as_float = mode.real_as_float || ansi || qsql::ascii_eq_ignore_case(name, "real_as_float");
    // Adding 1 to npos wraps to 0, so without this break the last name would be read again without
    // end.
    if (comma == std::string_view::npos) break;
    modes.remove_prefix(comma + 1);
  }
}

bool is_string(const qsql::Token& token) {
  return token.kind == qsql::TokenKind::SingleQuotedString || token.kind == qsql::TokenKind::DoubleQuotedString;
}

}  // namespace

std::optional<SqlMode> set_sql_mode(qsql::TokenRange range) {
  // Every statement of a dump is asked; only a SET has its tokens gathered.
  std::size_t first = 0;
  while (first < range.size() && range[first].token.is_whitespace()) ++first;
  if (first == range.size() || !range[first].token.is_keyword(qsql::Keyword::SET)) return std::nullopt;
  const std::vector<const qsql::Token*> tokens = significant_tokens(range);
  std::optional<SqlMode> set;
  for (std::size_t at = 1; at + 1 < tokens.size(); ++at) {
    const qsql::TokenKind next = tokens[at + 1]->kind;
    if (!is_mode_variable(*tokens[at]) || (next != qsql::TokenKind::Eq && next != qsql::TokenKind::Assignment) ||
        names_global_mode(tokens, at)) {
      continue;
    }
    // The value runs to the comma that ends the assignment.
    SqlMode mode;
    // Commas inside parentheses belong to the value: in CONCAT(@@sql_mode, ',ANSI_QUOTES') the
    // depth is 1 at the comma, so the string after it is still read.
    int depth = 0;
    // Skips the variable and its sign; from the closing comma the outer loop's own step goes on to
    // the next assignment.
    for (at += 2; at < tokens.size(); ++at) {
      const qsql::Token& token = *tokens[at];
      if (token.kind == qsql::TokenKind::LParen) ++depth;
      if (token.kind == qsql::TokenKind::RParen) --depth;
      if (depth <= 0 && (token.kind == qsql::TokenKind::Comma || token.kind == qsql::TokenKind::SemiColon)) break;
      if (is_string(token)) add_listed_modes(token.text().value_or(""), mode);
    }
    set = mode;
  }
  return set;
}

}  // namespace qlint
