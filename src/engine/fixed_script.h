#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "chunks/statement_chunk.h"

namespace qlint {

// U+FEFF in UTF-8, which some editors put at the start of a file.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The chunks of a fixed script, in order. Held in small blocks rather than
// one array: the list grows while the parsed chunks are let go one by one,
// and its blocks fit in the room their trees leave, where one array as long
// as the file took fresh memory at the fix road's peak.
using ScriptChunks = std::deque<StatementChunk>;

// The fixed script of one input, kept as the chunks it is made of: at tens of
// megabytes, joining it into one text only to write that text to a file
// copied every byte once more and touched as much fresh memory. It is joined
// only for the readers that need one text (standard output, the JSON
// document). The chunks' texts may be views into the input, which must
// outlive the script.
class FixedScript {
 public:
  FixedScript() = default;
  // The chunks in order, one line feed between each two.
  explicit FixedScript(ScriptChunks chunks);
  // A script whole as it stands: an input the fix road could not cut into
  // statements goes out as written.
  explicit FixedScript(std::string text);

  // Puts a byte-order mark in front of a script that holds anything, for the
  // editors and loaders that look for the input's one.
  void lead_with_byte_order_mark();

  bool empty() const;
  std::size_t size() const;
  std::string joined() const;

  // Hands the script's bytes to `write` in order, gathered into batches of
  // about 64 KiB so that a script of many small statements takes few writes;
  // a part larger than a batch (a big COPY block) is handed on as it stands.
  // Stops at the first `write` that returns false and returns whether every
  // byte was handed on.
  bool write_in_batches(const std::function<bool(std::string_view)>& write) const;

  // The same bytes, however they are held.
  friend bool operator==(const FixedScript& a, const FixedScript& b) { return a.joined() == b.joined(); }

 private:
  template <class Take>
  bool each_part(Take take) const;

  ScriptChunks chunks_;
  std::string text_;
  bool byte_order_mark_ = false;
};

}  // namespace qlint
