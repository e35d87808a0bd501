#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "lexer/token.h"
#include "lexer/token_iterator.h"

namespace qsql {

// The tokens of one text in source order, and the texts that the tokenizer had
// to change (resolved escapes, doubled quotes).
//
// Who owns what: a token read by the tokenizer views its text, either in the
// input text (valid while the caller keeps that text alive and unchanged) or in
// this list's arena (valid while the list lives). Tokens and arena live in
// blocks that never move, so moving the list, or appending to it, keeps every
// token and reference valid. Copying a list copies its tokens, and a copied
// token owns its text: the copy depends on neither the input nor the original
// list. Keep a token beyond both by copying it.
//
// Tokens are stored in fixed blocks rather than one growing array: a dump's
// list is hundreds of MB, and regrowing it would copy and fault in all of it
// again. A long list takes its later blocks from chunks of 2 MB that ask the
// kernel for huge pages: faulting in the list page by page cost the tokenizer
// more than its own work. A short one never takes a chunk.
class TokenList {
 public:
  using const_iterator = TokenIterator<TokenList>;

  TokenList() = default;
  // Tokens built by hand, which own their texts.
  explicit TokenList(std::vector<TokenWithSpan> tokens);
  TokenList(const TokenList& other);
  TokenList& operator=(const TokenList& other) {
    if (this != &other) *this = TokenList(other);
    return *this;
  }
  // The moved-from list is empty.
  TokenList(TokenList&& other) noexcept { swap(other); }
  ~TokenList() { clear(); }
  TokenList& operator=(TokenList&& other) noexcept {
    TokenList taken(std::move(other));
    swap(taken);
    return *this;
  }
  void swap(TokenList& other) noexcept;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TokenWithSpan& operator[](std::size_t i) const {
    return *std::launder(reinterpret_cast<const TokenWithSpan*>(slot(i)));
  }
  TokenWithSpan& operator[](std::size_t i) {
    return *std::launder(reinterpret_cast<TokenWithSpan*>(slot(i)));
  }
  const TokenWithSpan& back() const { return (*this)[size_ - 1]; }
  TokenWithSpan& back() { return (*this)[size_ - 1]; }
  const_iterator begin() const;
  const_iterator end() const;

  void push_back(TokenWithSpan token) { emplace_back() = std::move(token); }
  // A new empty token at the end.
  TokenWithSpan& emplace_back() {
    if (size_ == blocks_.size() << kBlockShift) add_block();
    TokenWithSpan* token = ::new (slot(size_)) TokenWithSpan();
    ++size_;
    return *token;
  }
  void pop_back() { (*this)[--size_].~TokenWithSpan(); }
  // Drops the tokens and the arena with them; the token blocks stay for reuse.
  void clear();

  // A copy of `text` that lives as long as the list.
  std::string_view keep(std::string_view text);

  // The bytes the list holds: its token blocks, used or not, and its arena.
  std::size_t storage_bytes() const;

 private:
  friend class TokenRange;

  static constexpr std::size_t kBlockShift = 11;
  static constexpr std::size_t kBlockMask = (std::size_t{1} << kBlockShift) - 1;
  // Room for tokens, built only as they are added: a fresh list writes each
  // slot once, and destroying a list visits only the tokens it holds.
  struct Block {
    alignas(TokenWithSpan) unsigned char slots[(kBlockMask + 1) * sizeof(TokenWithSpan)];
  };
  static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
  static constexpr std::size_t kBlocksPerChunk = kChunkBytes / sizeof(Block);
  static_assert(kChunkBytes % sizeof(Block) == 0);
  // The blocks a list takes before its first chunk: more than most statements
  // and scripts need.
  static constexpr std::size_t kBlocksBeforeChunks = 4;

  struct ChunkRelease {
    void operator()(void* chunk) const noexcept;
  };
  // A block in a chunk is its chunk's memory, freed with the chunk.
  struct BlockRelease {
    bool in_chunk = false;
    void operator()(Block* block) const noexcept;
  };

  using OwnedBlock = std::unique_ptr<Block, BlockRelease>;

  void add_block();
  unsigned char* slot(std::size_t i) const { return slot(blocks_.data(), i); }
  static unsigned char* slot(const OwnedBlock* blocks, std::size_t i) {
    return blocks[i >> kBlockShift]->slots + (i & kBlockMask) * sizeof(TokenWithSpan);
  }

  // Declared before the blocks, so that the blocks go first.
  std::vector<std::unique_ptr<void, ChunkRelease>> chunks_;
  std::vector<OwnedBlock> blocks_;
  std::size_t size_ = 0;
  std::vector<std::unique_ptr<char[]>> arena_;
  std::size_t arena_bytes_ = 0;
  // Room left in the last arena block.
  char* free_ = nullptr;
  std::size_t free_size_ = 0;
};

inline TokenList::const_iterator TokenList::begin() const { return {this, 0}; }
inline TokenList::const_iterator TokenList::end() const { return {this, size_}; }

// The same tokens in the same order, without their spans; each owns its text.
std::vector<Token> strip_token_spans(const TokenList& tokens);

}  // namespace qsql
