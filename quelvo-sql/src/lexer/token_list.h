#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "lexer/token.h"

namespace qsql {

// The tokens of one text in source order, and the texts that the tokenizer had
// to change (resolved escapes, doubled quotes).
//
// Who owns what: a token read by the tokenizer views its text, either in the
// input text (valid while the caller keeps that text alive and unchanged) or in
// this list's arena (valid while the list lives). The arena's blocks never
// move, so moving the list keeps every token valid. Copying a list copies its
// tokens, and a copied token owns its text: the copy depends on neither the
// input nor the original list. Keep a token beyond both by copying it.
class TokenList {
 public:
  TokenList() = default;
  // Tokens built by hand, which own their texts.
  explicit TokenList(std::vector<TokenWithSpan> tokens) : tokens_(std::move(tokens)) {}
  TokenList(const TokenList& other) : tokens_(other.tokens_) {}
  TokenList& operator=(const TokenList& other) {
    if (this != &other) *this = TokenList(other);
    return *this;
  }
  TokenList(TokenList&&) noexcept = default;
  TokenList& operator=(TokenList&&) noexcept = default;

  std::size_t size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  const TokenWithSpan& operator[](std::size_t i) const { return tokens_[i]; }
  TokenWithSpan& operator[](std::size_t i) { return tokens_[i]; }
  const TokenWithSpan& back() const { return tokens_.back(); }
  TokenWithSpan& back() { return tokens_.back(); }
  auto begin() const { return tokens_.begin(); }
  auto end() const { return tokens_.end(); }
  const TokenWithSpan* data() const { return tokens_.data(); }

  void push_back(TokenWithSpan token) { tokens_.push_back(std::move(token)); }
  TokenWithSpan& emplace_back() { return tokens_.emplace_back(); }
  void pop_back() { tokens_.pop_back(); }
  // Drops the tokens and the arena with them.
  void clear();

  // A copy of `text` that lives as long as the list.
  std::string_view keep(std::string_view text);

  // The bytes the list holds: its token slots, used or not, and its arena.
  std::size_t storage_bytes() const;

 private:
  std::vector<TokenWithSpan> tokens_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t arena_bytes_ = 0;
  // Room left in the last block.
  char* free_ = nullptr;
  std::size_t free_size_ = 0;
};

// The same tokens in the same order, without their spans; each owns its text.
std::vector<Token> strip_token_spans(const TokenList& tokens);

}  // namespace qsql
