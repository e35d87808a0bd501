#include "cli/input_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace qlint {

namespace {

constexpr std::size_t READ_CHUNK = 1 << 16;

}  // namespace

void InputBytes::reserve(std::size_t capacity) {
  HugePageBlock bytes = allocate_in_huge_pages(capacity);
  if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
  bytes_ = std::move(bytes);
  capacity_ = capacity;
}

int InputBytes::read_all(int fd) {
  struct stat info {};
  // One byte beyond a regular file's size holds the read that sees its end,
  // so that such a file never makes the buffer grow.
  std::size_t capacity = READ_CHUNK;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    capacity = std::max(capacity, static_cast<std::size_t>(info.st_size) + 1);
  }
  reserve(capacity);
  while (true) {
    if (size_ == capacity_) {
      if (capacity_ > std::numeric_limits<std::size_t>::max() / 2) return EFBIG;
      reserve(capacity_ * 2);
    }
    const ssize_t got = ::read(fd, bytes_.get() + size_, capacity_ - size_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    size_ += static_cast<std::size_t>(got);
  }
}

}  // namespace qlint
