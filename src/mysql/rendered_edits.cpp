#include "mysql/rendered_edits.h"

#include <optional>

#include "ast/ident.h"
#include "chunks/parse_postgres.h"
#include "lexer/location_cursor.h"
#include "lexer/tokenizer.h"
#include "mysql/requote.h"
#include "util/writer.h"

namespace qlint {

namespace {

// Asks `find(words, at, replacement)` of each token that is no white space,
// in order, until it answers true; then writes `replacement` for that token.
template <typename Find>
bool replace_token(std::string& sql, const Find& find) {
  qsql::TokenizerResult<qsql::TokenList> tokens =
      qsql::Tokenizer(postgres_dialect(), sql, false).tokenize_with_location();
  if (!tokens.ok()) return false;
  std::vector<const qsql::TokenWithSpan*> words;
  for (const qsql::TokenWithSpan& token : tokens.value()) {
    if (!token.token.is_whitespace()) words.push_back(&token);
  }
  qsql::LocationCursor offsets(sql);
  for (std::size_t at = 0; at < words.size(); ++at) {
    std::string replacement;
    if (!find(words, at, replacement)) continue;
    const std::size_t begin = offsets.offset(words[at]->span.start);
    const std::size_t end = offsets.offset(words[at]->span.end);
    sql.replace(begin, end - begin, replacement);
    return true;
  }
  return false;
}

}  // namespace

bool rename_written_index(std::string& sql, std::string_view old_name, std::string_view new_name) {
  return replace_token(sql, [&](const auto& words, std::size_t at, std::string& replacement) {
    const std::optional<qsql::Word> word = words[at]->token.word();
    if (!word || word->value != old_name || at == 0) return false;
    const qsql::Token& before = words[at - 1]->token;
    if (!before.is_keyword(qsql::Keyword::INDEX) && !before.is_keyword(qsql::Keyword::CONSTRAINT)) return false;
    replacement = qsql::to_string(qsql::Ident{std::string(new_name), output_quote_style(new_name), {}});
    return true;
  });
}

bool retype_numeric_column_to_bigint(std::string& sql, std::string_view column) {
  // A column's declaration is its name right after the table's "(" or a ",",
  // at the first depth of parentheses, then its type.
  std::size_t depth = 0;
  return replace_token(sql, [&](const auto& words, std::size_t at, std::string& replacement) {
    const qsql::Token& token = words[at]->token;
    if (token.kind == qsql::TokenKind::LParen) ++depth;
    if (token.kind == qsql::TokenKind::RParen && depth > 0) --depth;
    if (depth != 1 || at < 2 || !token.is_keyword(qsql::Keyword::NUMERIC)) return false;
    const qsql::Token& before = words[at - 2]->token;
    const std::optional<qsql::Word> name = words[at - 1]->token.word();
    if (!name || name->value != column ||
        (before.kind != qsql::TokenKind::LParen && before.kind != qsql::TokenKind::Comma)) {
      return false;
    }
    replacement = "BIGINT";
    return true;
  });
}

}  // namespace qlint
