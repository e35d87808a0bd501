#include "mysql/sql_mode.h"

#include <vector>

#include "dialect/keywords.h"
#include "lexer/token.h"
#include "util/ascii.h"

namespace qlint {

namespace {

bool is_mode_variable(const qsql::Token& token) {
  const std::optional<qsql::Word> word = token.word();
  if (!word || word->quote_style) return false;
  const std::string name = qsql::ascii_lower(word->value);
  return name == "sql_mode" || name == "@@sql_mode";
}

bool is_word(const qsql::Token& token, std::string_view lowered) {
  const std::optional<qsql::Word> word = token.word();
  return word && !word->quote_style && qsql::ascii_lower(word->value) == lowered;
}

// GLOBAL sql_mode and @@global.sql_mode set the mode of later sessions, not
// of this one.
bool names_global_mode(const std::vector<const qsql::Token*>& tokens, std::size_t at) {
  if (at >= 1 && tokens[at - 1]->is_keyword(qsql::Keyword::GLOBAL)) return true;
  return at >= 2 && tokens[at - 1]->kind == qsql::TokenKind::Period && is_word(*tokens[at - 2], "@@global");
}

// Whether a mode list such as 'ANSI_QUOTES,PIPES_AS_CONCAT' holds either
// mode, in any case.
bool lists_pipes_as_concat(std::string_view modes) {
  while (!modes.empty()) {
    const std::size_t comma = modes.find(',');
    std::string_view mode = modes.substr(0, comma);
    while (!mode.empty() && mode.front() == ' ') mode.remove_prefix(1);
    while (!mode.empty() && mode.back() == ' ') mode.remove_suffix(1);
    const std::string lowered = qsql::ascii_lower(mode);
    if (lowered == "pipes_as_concat" || lowered == "ansi") return true;
    if (comma == std::string_view::npos) break;
    modes.remove_prefix(comma + 1);
  }
  return false;
}

bool is_string(const qsql::Token& token) {
  return token.kind == qsql::TokenKind::SingleQuotedString || token.kind == qsql::TokenKind::DoubleQuotedString;
}

}  // namespace

std::optional<bool> sets_pipes_as_concat(qsql::TokenRange range) {
  // Every statement of a dump is asked; only a SET has its tokens gathered.
  std::size_t first = 0;
  while (first < range.size() && range[first].token.is_whitespace()) ++first;
  if (first == range.size() || !range[first].token.is_keyword(qsql::Keyword::SET)) return std::nullopt;
  std::vector<const qsql::Token*> tokens;
  for (const qsql::TokenWithSpan& token : range) {
    if (!token.token.is_whitespace()) tokens.push_back(&token.token);
  }
  std::optional<bool> set;
  for (std::size_t at = 1; at + 1 < tokens.size(); ++at) {
    const qsql::TokenKind next = tokens[at + 1]->kind;
    if (!is_mode_variable(*tokens[at]) || (next != qsql::TokenKind::Eq && next != qsql::TokenKind::Assignment) ||
        names_global_mode(tokens, at)) {
      continue;
    }
    // The value runs to the comma that ends the assignment.
    bool pipes = false;
    int depth = 0;
    for (at += 2; at < tokens.size(); ++at) {
      const qsql::Token& token = *tokens[at];
      if (token.kind == qsql::TokenKind::LParen) ++depth;
      if (token.kind == qsql::TokenKind::RParen) --depth;
      if (depth <= 0 && (token.kind == qsql::TokenKind::Comma || token.kind == qsql::TokenKind::SemiColon)) break;
      if (is_string(token)) pipes = pipes || lists_pipes_as_concat(token.text().value_or(""));
    }
    set = pipes;
  }
  return set;
}

}  // namespace qlint
