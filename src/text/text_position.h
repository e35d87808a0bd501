#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qlint {

// A 1-based line and character column.
struct TextPosition {
  std::uint64_t line = 1;
  std::uint64_t column = 1;
  bool operator==(const TextPosition&) const = default;
};

// Where the byte at `offset` stands. A line ends at a line feed, at a carriage
// return and line feed pair, or at a lone carriage return, as files from any
// system end their lines; each character up to `offset` counts one column.
TextPosition position_of(std::string_view text, std::size_t offset);

}  // namespace qlint
