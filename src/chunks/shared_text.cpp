/*
 * Keeps the count of holders in a header placed directly before a shared text's bytes. Making a
 * text from run-time bytes starts the count at one, copying adds one, and `release` takes one away
 * and frees the block at zero. `data_` points past the header, so stepping back to the count is
 * valid only while `shared_` is set: a literal or lasting text has no header.
 */
#include "chunks/shared_text.h"

#include <cstring>
#include <new>
#include <ostream>

namespace qlint {

namespace {

// A shared text is one allocation: the count of its holders, then its bytes.
struct SharedBlock {
  std::size_t holders;
};

SharedBlock* block_of(const char* data) {
  return reinterpret_cast<SharedBlock*>(const_cast<char*>(data) - sizeof(SharedBlock));
}

}  // namespace

SharedText::SharedText(std::string_view text) : size_(text.size()) {
  // An empty text keeps the default `data_` and a clear `shared_`, so it owns no block.
  if (text.empty()) return;
  void* memory = ::operator new(sizeof(SharedBlock) + text.size());
  auto* block = new (memory) SharedBlock{1};
  char* bytes = reinterpret_cast<char*>(block + 1);
  std::memcpy(bytes, text.data(), text.size());
  data_ = bytes;
  shared_ = 1;
}

SharedText::SharedText(const SharedText& other) noexcept
    : data_(other.data_), size_(other.size_), shared_(other.shared_) {
  if (shared_) ++block_of(data_)->holders;
}

SharedText::SharedText(SharedText&& other) noexcept
    : data_(other.data_), size_(other.size_), shared_(other.shared_) {
  // The count moves over unchanged; clearing `shared_` here keeps this holder's destructor from
  // dropping it a second time.
  other.data_ = "";
  other.size_ = 0;
  other.shared_ = 0;
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
  if (this == &other) return *this;
  if (other.shared_) ++block_of(other.data_)->holders;
  release();
  data_ = other.data_;
  size_ = other.size_;
  shared_ = other.shared_;
  return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
  if (this == &other) return *this;
  release();
  data_ = other.data_;
  size_ = other.size_;
  shared_ = other.shared_;
  other.data_ = "";
  other.size_ = 0;
  other.shared_ = 0;
  return *this;
}

SharedText::~SharedText() { release(); }

void SharedText::release() noexcept {
  if (!shared_) return;
  SharedBlock* block = block_of(data_);
  // The flag and `data_` alone find the block, so a holder shortened by `remove_suffix`, even to
  // nothing, still frees it whole.
  if (--block->holders == 0) {
    block->~SharedBlock();
    ::operator delete(block);
  }
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.view(); }

}  // namespace qlint
