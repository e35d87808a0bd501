#include "lexer/token_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qsql {
namespace {

// Unescaped texts are rare and short; a block holds many, and a longer text
// gets a block of its own.
constexpr std::size_t kArenaBlockSize = 16 * 1024;

}  // namespace

TokenList::TokenList(std::vector<TokenWithSpan> tokens) {
  for (TokenWithSpan& token : tokens) push_back(std::move(token));
}

TokenList::TokenList(const TokenList& other) {
  for (const TokenWithSpan& token : other) push_back(token);
}

void TokenList::swap(TokenList& other) noexcept {
  std::swap(blocks_, other.blocks_);
  std::swap(size_, other.size_);
  std::swap(arena_, other.arena_);
  std::swap(arena_bytes_, other.arena_bytes_);
  std::swap(free_, other.free_);
  std::swap(free_size_, other.free_size_);
}

void TokenList::clear() {
  for (std::size_t i = 0; i < size_; ++i) (*this)[i] = TokenWithSpan{};
  size_ = 0;
  arena_.clear();
  arena_bytes_ = 0;
  free_ = nullptr;
  free_size_ = 0;
}

std::string_view TokenList::keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > free_size_) {
    const std::size_t size = std::max(text.size(), kArenaBlockSize);
    arena_.push_back(std::make_unique<char[]>(size));
    arena_bytes_ += size;
    free_ = arena_.back().get();
    free_size_ = size;
  }
  char* kept = free_;
  std::memcpy(kept, text.data(), text.size());
  free_ += text.size();
  free_size_ -= text.size();
  return {kept, text.size()};
}

std::size_t TokenList::storage_bytes() const {
  return blocks_.size() * sizeof(Block) + arena_bytes_;
}

std::vector<Token> strip_token_spans(const TokenList& tokens) {
  std::vector<Token> stripped;
  stripped.reserve(tokens.size());
  for (const TokenWithSpan& token : tokens) stripped.push_back(token.token);
  return stripped;
}

}  // namespace qsql
