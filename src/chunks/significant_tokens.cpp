/*
 * Recognises a statement by its leading keywords: `after_create_table` walks the list
 * `significant_tokens` makes, so its result counts tokens without white space.
 */
#include "chunks/significant_tokens.h"

#include "lexer/token.h"

namespace qlint {

namespace {

bool may_stand_before_table(qsql::Keyword keyword) {
  using qsql::Keyword;
  return keyword == Keyword::OR || keyword == Keyword::REPLACE || keyword == Keyword::GLOBAL ||
         keyword == Keyword::LOCAL || keyword == Keyword::TEMPORARY || keyword == Keyword::TEMP ||
         keyword == Keyword::UNLOGGED;
}

}  // namespace

// The pointers lead into the range's own tokens, which must outlive the result.
std::vector<const qsql::Token*> significant_tokens(qsql::TokenRange tokens) {
  std::vector<const qsql::Token*> significant;
  for (const qsql::TokenWithSpan& token : tokens) {
    if (!token.token.is_whitespace()) significant.push_back(&token.token);
  }
  return significant;
}

qsql::Keyword keyword_of(const qsql::Token& token) {
  const std::optional<qsql::Word> word = token.word();
  return word && !word->quote_style ? word->keyword : qsql::Keyword::NoKeyword;
}

// The words between CREATE and TABLE pass in any order and number. CREATE TEMP TABLE t gives 3,
// the place of t. When TABLE comes last the result equals the list's size, so check it before
// indexing.
std::optional<std::size_t> after_create_table(const std::vector<const qsql::Token*>& tokens) {
  std::size_t at = 0;
  if (tokens.empty() || keyword_of(*tokens[at++]) != qsql::Keyword::CREATE) return std::nullopt;
  while (at < tokens.size() && may_stand_before_table(keyword_of(*tokens[at]))) ++at;
  if (at == tokens.size() || keyword_of(*tokens[at++]) != qsql::Keyword::TABLE) return std::nullopt;
  return at;
}

}  // namespace qlint
