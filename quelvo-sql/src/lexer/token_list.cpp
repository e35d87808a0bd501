#include "lexer/token_list.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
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

void TokenList::ChunkRelease::operator()(void* chunk) const noexcept { std::free(chunk); }

void TokenList::BlockRelease::operator()(Block* block) const noexcept {
  if (!in_chunk) delete block;
}

void TokenList::add_block() {
  blocks_.reserve(blocks_.size() + 1);  // so that a block once built is always owned
  if (blocks_.size() < kBlocksBeforeChunks) {
    blocks_.emplace_back(new Block, BlockRelease{false});
    return;
  }
  const std::size_t in_chunk = (blocks_.size() - kBlocksBeforeChunks) % kBlocksPerChunk;
  if (in_chunk == 0) {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (chunk == nullptr) throw std::bad_alloc();
    // Only a hint: where the kernel declines, the chunk is faulted in by pages.
    (void)madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
    chunks_.emplace_back(chunk);
  }
  void* place = static_cast<char*>(chunks_.back().get()) + in_chunk * sizeof(Block);
  blocks_.emplace_back(::new (place) Block, BlockRelease{true});
}

void TokenList::swap(TokenList& other) noexcept {
  std::swap(chunks_, other.chunks_);
  std::swap(blocks_, other.blocks_);
  std::swap(size_, other.size_);
  std::swap(arena_, other.arena_);
  std::swap(arena_bytes_, other.arena_bytes_);
  std::swap(free_, other.free_);
  std::swap(free_size_, other.free_size_);
}

void TokenList::clear() {
  // Every statement's list is cleared for the next one: the tokens are
  // destroyed a block at a time rather than found one by one.
  for (std::size_t block = 0; size_ > 0; ++block) {
    const std::size_t count = std::min(size_, kBlockMask + 1);
    std::destroy_n(std::launder(reinterpret_cast<TokenWithSpan*>(blocks_[block]->slots)), count);
    size_ -= count;
  }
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
  const std::size_t alone = std::min(blocks_.size(), kBlocksBeforeChunks);
  return alone * sizeof(Block) + chunks_.size() * kChunkBytes + arena_bytes_;
}

std::vector<Token> strip_token_spans(const TokenList& tokens) {
  std::vector<Token> stripped;
  stripped.reserve(tokens.size());
  for (const TokenWithSpan& token : tokens) stripped.push_back(token.token);
  return stripped;
}

}  // namespace qsql
