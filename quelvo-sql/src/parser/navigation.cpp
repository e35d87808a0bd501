// Reading the token list: every grammar decision goes through these, so they
// hide whitespace and the end of the list, and allocate nothing but the copies
// they return.

#include <string>

#include "parser/parser.h"
#include "util/invariant.h"

namespace qsql {

namespace {

bool is_word_with(const Token& token, Keyword keyword) {
  const Word* word = token.word();
  return word != nullptr && word->keyword == keyword;
}

std::string keyword_choice_text(std::span<const Keyword> keywords) {
  std::string text = "one of ";
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (i > 0) text += " or ";
    text += keyword_name(keywords[i]);
  }
  return text;
}

}  // namespace

const TokenWithSpan& Parser::peek_nth_token_ref(std::size_t n) const {
  for (std::size_t i = index_; i < tokens_.size(); ++i) {
    if (tokens_[i].token.is_whitespace()) continue;
    if (n == 0) return tokens_[i];
    --n;
  }
  return EOF_TOKEN;
}

std::array<Token, 2> Parser::peek_tokens() const {
  return {peek_nth_token_ref(0).token, peek_nth_token_ref(1).token};
}

bool Parser::peek_keyword_with_tokens(Keyword keyword, std::span<const Token> tokens) const {
  if (index_ >= tokens_.size() || !is_word_with(peek_token_ref().token, keyword)) return false;
  for (std::size_t n = 0; n < tokens.size(); ++n) {
    if (peek_nth_token_ref(n + 1).token != tokens[n]) return false;
  }
  return true;
}

TokenWithSpan Parser::next_token() {
  while (true) {
    const std::size_t current = index_++;
    if (current >= tokens_.size()) return EOF_TOKEN;
    if (!tokens_[current].token.is_whitespace()) return tokens_[current];
  }
}

void Parser::skip_next_token() {
  while (true) {
    const std::size_t current = index_++;
    if (current >= tokens_.size() || !tokens_[current].token.is_whitespace()) return;
  }
}

void Parser::prev_token() {
  do {
    if (index_ == 0) invariant_violated("assertion failed: self.index > 0");
    --index_;
  } while (index_ < tokens_.size() && tokens_[index_].token.is_whitespace());
}

bool Parser::consume_token(const Token& expected) {
  if (peek_token_ref().token != expected) return false;
  skip_next_token();
  return true;
}

Result<TokenWithSpan> Parser::expect_token(const Token& expected_token) {
  if (peek_token_ref().token == expected_token) return next_token();
  return expected(to_string(expected_token), peek_token_ref());
}

bool Parser::parse_keyword(Keyword keyword) {
  if (!is_word_with(peek_token_ref().token, keyword)) return false;
  skip_next_token();
  return true;
}

bool Parser::parse_keywords(std::span<const Keyword> keywords) {
  if (keywords.empty()) return false;
  const std::size_t start = index_;
  for (Keyword keyword : keywords) {
    if (!parse_keyword(keyword)) {
      index_ = start;
      return false;
    }
  }
  return true;
}

bool Parser::parse_keyword_with_tokens(Keyword keyword, std::span<const Token> tokens) {
  if (!peek_keyword_with_tokens(keyword, tokens)) return false;
  for (std::size_t taken = 0; taken <= tokens.size(); ++taken) skip_next_token();
  return true;
}

std::optional<Keyword> Parser::parse_one_of_keywords(std::span<const Keyword> keywords) {
  const Word* word = peek_token_ref().token.word();
  if (word == nullptr) return std::nullopt;
  for (Keyword keyword : keywords) {
    if (word->keyword == keyword) {
      skip_next_token();
      return keyword;
    }
  }
  return std::nullopt;
}

Result<TokenWithSpan> Parser::expect_keyword(Keyword keyword) {
  if (is_word_with(peek_token_ref().token, keyword)) return next_token();
  return expected(keyword_name(keyword), peek_token_ref());
}

Result<void> Parser::expect_keyword_is(Keyword keyword) {
  TRY(expect_keyword(keyword));
  return {};
}

Result<Keyword> Parser::expect_one_of_keywords(std::span<const Keyword> keywords) {
  if (std::optional<Keyword> keyword = parse_one_of_keywords(keywords)) return *keyword;
  return expected(keyword_choice_text(keywords), peek_token_ref());
}

}  // namespace qsql
