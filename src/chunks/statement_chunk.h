#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qlint {

// Bytes of a chunk: a view of the input while they are as the input holds
// them, a block of their own once a fix or a pass wrote them anew. The input
// outlives every chunk cut from it, so the chunks of a dump cost no copy of
// its text.
class ChunkText {
 public:
  ChunkText() = default;
  // Own a copy of the bytes.
  ChunkText(const std::string& text) : ChunkText(owning(text)) {}
  ChunkText(const char* text) : ChunkText(owning(text)) {}
  // Views bytes that outlive every chunk that holds them.
  static ChunkText viewing(std::string_view bytes);
  static ChunkText owning(std::string_view bytes);

  ChunkText(const ChunkText& other);
  ChunkText(ChunkText&& other) noexcept;
  ChunkText& operator=(const ChunkText& other);
  ChunkText& operator=(ChunkText&& other) noexcept;
  ~ChunkText();

  std::string_view view() const { return {data_, size()}; }
  operator std::string_view() const { return view(); }
  std::size_t size() const { return size_ & ~OWNED; }
  bool empty() const { return size() == 0; }
  void remove_suffix(std::size_t count) { size_ -= count; }

  bool operator==(const ChunkText& other) const { return view() == other.view(); }

 private:
  // The top bit of `size_`, set when `data_` is a block of the text's own:
  // no text is that long, and a chunk is held by the hundred thousand.
  static constexpr std::size_t OWNED = ~(~std::size_t{0} >> 1);

  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// One statement of an input as the splitter cut it, or as a fix made it.
struct StatementChunk {
  // 1-based line of the statement's first token.
  std::uint64_t line = 0;
  // From the first token to the last, without the terminating ";".
  ChunkText text;
  // The data block of a COPY ... FROM stdin: everything after the statement's
  // ";" up to and including the "\." line, written back byte for byte. Empty
  // for every other statement.
  ChunkText copy_data;
  // A psql meta-command line ("\restrict KEY"), kept as written; psql runs it,
  // no server parses it.
  bool meta_command = false;

  bool operator==(const StatementChunk&) const = default;
};

// Appends the chunk as it goes into a script: the statement with its ";" and
// its COPY data, or a meta-command line with its line feed.
void append_script_piece(std::string& script, const StatementChunk& chunk);

// The bytes `append_script_piece` appends, so that a script of tens of
// megabytes is sized once instead of doubling (and copied) on the way.
std::size_t script_piece_size(const StatementChunk& chunk);

// Moves findings whose lines count from the chunk's first line to the input's
// numbering and gives them the preview of the chunk's text, one for all.
void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk);

}  // namespace qlint
