#include "lexer/token_list.h"

#include <algorithm>
#include <cstring>

namespace qsql {
namespace {

// Unescaped texts are rare and short; a block holds many, and a longer text
// gets a block of its own.
constexpr std::size_t kArenaBlockSize = 16 * 1024;

}  // namespace

void TokenList::clear() {
  tokens_.clear();
  blocks_.clear();
  arena_bytes_ = 0;
  free_ = nullptr;
  free_size_ = 0;
}

std::string_view TokenList::keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > free_size_) {
    const std::size_t size = std::max(text.size(), kArenaBlockSize);
    blocks_.push_back(std::make_unique<char[]>(size));
    arena_bytes_ += size;
    free_ = blocks_.back().get();
    free_size_ = size;
  }
  char* kept = free_;
  std::memcpy(kept, text.data(), text.size());
  free_ += text.size();
  free_size_ -= text.size();
  return {kept, text.size()};
}

std::size_t TokenList::storage_bytes() const {
  return tokens_.capacity() * sizeof(TokenWithSpan) + arena_bytes_;
}

std::vector<Token> strip_token_spans(const TokenList& tokens) {
  std::vector<Token> stripped;
  stripped.reserve(tokens.size());
  for (const TokenWithSpan& token : tokens) stripped.push_back(token.token);
  return stripped;
}

}  // namespace qsql
