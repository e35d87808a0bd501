#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qlint {

// Bytes of a chunk: a view of the input while they are as the input holds
// them, a string of their own once a fix or a pass wrote them anew. The input
// outlives every chunk cut from it, so the chunks of a dump cost no copy of
// its text.
class ChunkText {
 public:
  ChunkText() = default;
  // Owns the bytes.
  ChunkText(std::string text);
  ChunkText(const char* text) : ChunkText(std::string(text)) {}
  // Views bytes that outlive every chunk that holds them.
  static ChunkText viewing(std::string_view bytes);

  ChunkText(const ChunkText& other);
  ChunkText(ChunkText&& other) noexcept;
  ChunkText& operator=(const ChunkText& other);
  ChunkText& operator=(ChunkText&& other) noexcept;
  ~ChunkText() = default;

  std::string_view view() const { return view_; }
  operator std::string_view() const { return view_; }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }
  void remove_suffix(std::size_t count) { view_.remove_suffix(count); }

  bool operator==(const ChunkText& other) const { return view_ == other.view_; }

 private:
  // Null while the bytes are viewed. A string of its own block, so that a
  // move leaves its bytes where they were.
  std::unique_ptr<std::string> owned_;
  std::string_view view_;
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
// numbering and gives each the preview of the chunk's text.
void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk);

}  // namespace qlint
