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

// Where the byte at `offset` stands, its line numbered as every reader of
// lines numbers it (util/line_ends.h: a lone carriage return moves no line);
// each character up to `offset` counts one column, a carriage return that
// ends its line with a line feed none.
TextPosition position_of(std::string_view text, std::size_t offset);

}  // namespace qlint
