#pragma once

#include <cstddef>
#include <new>

#include "lexer/token_iterator.h"
#include "lexer/token_list.h"

namespace qsql {

// Consecutive tokens of a list, read where they lie: a statement cut from a
// longer text is parsed from the tokens of that text without moving them into
// a list of its own. Valid while the list (or a list it was moved into) lives
// and neither gains nor loses tokens: the range reads the list's blocks, not
// the list object, so that whoever reads through it may move the list.
class TokenRange {
 public:
  using const_iterator = TokenIterator<TokenRange>;

  TokenRange() = default;
  // The whole list, so that a list is read wherever a range is.
  TokenRange(const TokenList& list)  // NOLINT: implicit by design
      : TokenRange(list, 0, list.size()) {}
  TokenRange(const TokenList& list, std::size_t first, std::size_t size)
      : blocks_(list.blocks_.data()), first_(first), size_(size) {}

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TokenWithSpan& operator[](std::size_t i) const {
    return *std::launder(reinterpret_cast<const TokenWithSpan*>(TokenList::slot(blocks_, first_ + i)));
  }
  const TokenWithSpan& back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const;
  const_iterator end() const;

 private:
  const TokenList::OwnedBlock* blocks_ = nullptr;
  std::size_t first_ = 0;
  std::size_t size_ = 0;
};

inline TokenRange::const_iterator TokenRange::begin() const { return {this, 0}; }
inline TokenRange::const_iterator TokenRange::end() const { return {this, size_}; }

}  // namespace qsql
