#pragma once

#include <cstddef>
#include <iterator>

#include "lexer/token.h"

namespace qsql {

// A position in tokens read through their holder's operator[]: a token list
// and a range of one keep their tokens in blocks, not in one array, so their
// iterators hold a place, not a pointer.
template <class Tokens>
class TokenIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = TokenWithSpan;
  using difference_type = std::ptrdiff_t;
  using pointer = const TokenWithSpan*;
  using reference = const TokenWithSpan&;

  TokenIterator() = default;
  TokenIterator(const Tokens* tokens, std::size_t index) : tokens_(tokens), index_(index) {}
  reference operator*() const { return (*tokens_)[index_]; }
  pointer operator->() const { return &(*tokens_)[index_]; }
  TokenIterator& operator++() {
    ++index_;
    return *this;
  }
  TokenIterator operator++(int) {
    TokenIterator before = *this;
    ++index_;
    return before;
  }
  bool operator==(const TokenIterator& other) const { return index_ == other.index_; }

 private:
  const Tokens* tokens_ = nullptr;
  std::size_t index_ = 0;
};

}  // namespace qsql
