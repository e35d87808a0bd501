#pragma once

// The bytes of one input, read whole into one buffer that nothing fills
// before the read does: a dump of tens of megabytes is written once, by the
// read, instead of being cleared first and then read over.

#include <cstddef>
#include <string_view>

#include "cli/allocator_settings.h"

namespace qlint {

class InputBytes {
 public:
  std::string_view view() const { return {bytes_.get(), size_}; }

  // Reads to the end of `fd`: a regular file in one buffer of its size, any
  // other input in a buffer that doubles as it fills. Returns 0 or errno.
  int read_all(int fd);

 private:
  // Room for `capacity` bytes, the ones read so far kept.
  void reserve(std::size_t capacity);

  HugePageBlock bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace qlint
