#include "mysql/rendered_edits.h"

#include <optional>
#include <vector>

#include "ast/ident.h"
#include "chunks/parse_postgres.h"
#include "lexer/location_cursor.h"
#include "lexer/tokenizer.h"
#include "mysql/name_model.h"
#include "util/writer.h"

namespace qlint {

namespace {

// Asks `find(words, at, last, replacement)` of each token that is no white
// space, in order, until it answers true; then writes `replacement` for the
// tokens from `at` to `last`, which `find` may move on from `at`.
template <typename Find>
bool replace_tokens(std::string& sql, const Find& find) {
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
    std::size_t last = at;
    if (!find(words, at, last, replacement)) continue;
    const std::size_t begin = offsets.offset(words[at]->span.start);
    const std::size_t end = offsets.offset(words[last]->span.end);
    sql.replace(begin, end - begin, replacement);
    return true;
  }
  return false;
}

// Tracks the depth of parentheses token by token; a column's declaration is
// its name right after the table's "(" or a ",", at the first depth, or an
// ALTER TABLE's after ADD or ADD COLUMN.
class ColumnDeclarations {
 public:
  bool declares_at(const std::vector<const qsql::TokenWithSpan*>& words, std::size_t at, std::string_view column) {
    const qsql::Token& token = words[at]->token;
    if (token.kind == qsql::TokenKind::LParen) ++depth_;
    if (token.kind == qsql::TokenKind::RParen && depth_ > 0) --depth_;
    if (at == 0) return false;
    const qsql::Token& before = words[at - 1]->token;
    const std::optional<qsql::Word> name = token.word();
    if (!name || name->value != column) return false;
    if (depth_ == 0) {
      return before.is_keyword(qsql::Keyword::ADD) ||
             (before.is_keyword(qsql::Keyword::COLUMN) && at > 1 && words[at - 2]->token.is_keyword(qsql::Keyword::ADD));
    }
    return depth_ == 1 && (before.kind == qsql::TokenKind::LParen || before.kind == qsql::TokenKind::Comma);
  }

 private:
  std::size_t depth_ = 0;
};

bool starts_column_key(const qsql::Token& token) {
  return token.is_keyword(qsql::Keyword::CONSTRAINT) || token.is_keyword(qsql::Keyword::PRIMARY) ||
         token.is_keyword(qsql::Keyword::UNIQUE) || token.is_keyword(qsql::Keyword::REFERENCES) ||
         token.is_keyword(qsql::Keyword::CHECK);
}

}  // namespace

bool rename_written_index(std::string& sql, std::string_view old_name, std::string_view new_name) {
  return replace_tokens(sql, [&](const auto& words, std::size_t at, std::size_t&, std::string& replacement) {
    const std::optional<qsql::Word> word = words[at]->token.word();
    if (!word || word->value != old_name || at == 0) return false;
    const qsql::Token& before = words[at - 1]->token;
    if (!before.is_keyword(qsql::Keyword::INDEX) && !before.is_keyword(qsql::Keyword::CONSTRAINT)) return false;
    replacement = qsql::to_string(postgres_spelling(std::string(new_name)));
    return true;
  });
}

bool retype_numeric_column_to_bigint(std::string& sql, std::string_view column) {
  ColumnDeclarations declarations;
  std::optional<std::size_t> named_at;
  return replace_tokens(sql, [&](const auto& words, std::size_t at, std::size_t& last, std::string& replacement) {
    if (named_at && *named_at + 1 == at && words[at]->token.is_keyword(qsql::Keyword::NUMERIC)) {
      // Its precision goes with it: BIGINT takes none.
      if (at + 1 < words.size() && words[at + 1]->token.kind == qsql::TokenKind::LParen) {
        last = at + 1;
        while (last + 1 < words.size() && words[last]->token.kind != qsql::TokenKind::RParen) ++last;
      }
      replacement = "BIGINT";
      return true;
    }
    if (declarations.declares_at(words, at, column)) named_at = at;
    return false;
  });
}

bool replace_column_definition(std::string& sql, std::string_view column, std::string_view definition) {
  ColumnDeclarations declarations;
  return replace_tokens(sql, [&](const auto& words, std::size_t at, std::size_t& last, std::string& replacement) {
    if (!declarations.declares_at(words, at, column)) return false;
    // The declaration ends before the "," or ")" that closes it, or before
    // its first key, which stays.
    std::size_t depth = 0;
    for (last = at; last + 1 < words.size(); ++last) {
      const qsql::Token& next = words[last + 1]->token;
      if (depth == 0 && (next.kind == qsql::TokenKind::Comma || next.kind == qsql::TokenKind::RParen ||
                         starts_column_key(next))) {
        break;
      }
      if (next.kind == qsql::TokenKind::LParen) ++depth;
      if (next.kind == qsql::TokenKind::RParen) --depth;
    }
    replacement = definition;
    return true;
  });
}

}  // namespace qlint
