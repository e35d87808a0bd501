// Reading the token list: every grammar decision goes through these, so they
// hide whitespace and the end of the list, and copy and allocate nothing.

#include <string>

#include "parser/parser.h"
#include "util/invariant.h"

namespace qsql {

namespace {

// Builds the expected part of an error: READ and WRITE give "one of READ or WRITE".
std::string keyword_choice_text(std::span<const Keyword> keywords) {
  std::string text = "one of ";
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (i > 0) text += " or ";
    text += keyword_name(keywords[i]);
  }
  return text;
}

}  // namespace

// The tokens are moved into the member before they are viewed, because tokens_ does not own them;
// a view of the parameter would dangle after the return.
void Parser::set_tokens(TokenList tokens) {
  owned_tokens_ = std::move(tokens);
  read_tokens(owned_tokens_);
}

// Rewinds to the start and fills next_significant_ from back to front, so one pass is enough. For
// a word, a space, a word and a space it holds 0, 2, 2, 4, where 4 is the list's size and reads as
// EOF_TOKEN.
void Parser::read_tokens(TokenRange tokens) {
  tokens_ = tokens;
  index_ = 0;
  next_significant_.resize(tokens_.size());
  auto next = static_cast<std::uint32_t>(tokens_.size());
  for (std::size_t i = tokens_.size(); i-- > 0;) {
    if (!tokens_[i].token.is_whitespace()) next = static_cast<std::uint32_t>(i);
    next_significant_[i] = next;
  }
}

// Place 0 is the next token itself. Each further place is one jump through the index, and the walk
// stops early at the end of the list.
const TokenWithSpan& Parser::peek_nth_token_ref(std::size_t n) const {
  std::size_t i = significant_from(index_);
  for (; n > 0 && i < tokens_.size(); --n) i = significant_from(i + 1);
  return i < tokens_.size() ? tokens_[i] : EOF_TOKEN;
}

std::array<const Token*, 2> Parser::peek_tokens() const {
  return {&peek_nth_token_ref(0).token, &peek_nth_token_ref(1).token};
}

bool Parser::peek_keyword_with_tokens(Keyword keyword, std::span<const Token> tokens) const {
  if (index_ >= tokens_.size() || !peek_token_ref().token.is_keyword(keyword)) return false;
  // Place 0 is the keyword, so tokens[n] is compared with place n + 1.
  for (std::size_t n = 0; n < tokens.size(); ++n) {
    if (peek_nth_token_ref(n + 1).token != tokens[n]) return false;
  }
  return true;
}

// The position moves on even at the end of the list, so that a prev_token after reading EOF_TOKEN
// steps back over that read and not over a real token.
const TokenWithSpan& Parser::next_token() {
  const std::size_t current = significant_from(index_);
  index_ = current + 1;
  return current < tokens_.size() ? tokens_[current] : EOF_TOKEN;
}

void Parser::skip_next_token() { index_ = significant_from(index_) + 1; }

// Steps back at least once and then on over whitespace, stopping on the token that was taken last.
// Past the end there is no token to test, so a single step is enough.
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

Result<TokenRef> Parser::expect_token(const Token& expected_token) {
  if (peek_token_ref().token == expected_token) return TokenRef(next_token());
  return expected(to_string(expected_token), peek_token_ref());
}

bool Parser::parse_keyword(Keyword keyword) {
  if (!peek_token_ref().token.is_keyword(keyword)) return false;
  skip_next_token();
  return true;
}

// Without the test for an empty list, the loop would run zero times and report a match.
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
  // The bound is inclusive because the keyword is skipped too: two tokens after it make three
  // skips.
  for (std::size_t taken = 0; taken <= tokens.size(); ++taken) skip_next_token();
  return true;
}

// The word is fetched once and compared with each listed keyword. A token that is not a word
// answers none at once.
std::optional<Keyword> Parser::parse_one_of_keywords(std::span<const Keyword> keywords) {
  const std::optional<Word> word = peek_token_ref().token.word();
  if (!word) return std::nullopt;
  for (Keyword keyword : keywords) {
    if (word->keyword == keyword) {
      skip_next_token();
      return keyword;
    }
  }
  return std::nullopt;
}

Result<TokenRef> Parser::expect_keyword(Keyword keyword) {
  if (peek_token_ref().token.is_keyword(keyword)) return TokenRef(next_token());
  return expected(keyword_name(keyword), peek_token_ref());
}

// For callers that need only success or failure and not the token.
Result<void> Parser::expect_keyword_is(Keyword keyword) {
  TRY(expect_keyword(keyword));
  return {};
}

// Nothing is consumed on failure, so the error names the token that was tested.
Result<Keyword> Parser::expect_one_of_keywords(std::span<const Keyword> keywords) {
  if (std::optional<Keyword> keyword = parse_one_of_keywords(keywords)) return *keyword;
  return expected(keyword_choice_text(keywords), peek_token_ref());
}

}  // namespace qsql
