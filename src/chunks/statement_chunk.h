#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qlint {

// One statement of an input as the splitter cut it, or as a fix made it.
struct StatementChunk {
  // 1-based line of the statement's first token.
  std::uint64_t line = 0;
  // From the first token to the last, without the terminating ";"; where the
  // last line is a psql meta-command, to that line's end, its line feed
  // included, so that no ";" is ever written onto it.
  SharedText text;
  // The data block of a COPY ... FROM stdin: everything after the statement's
  // ";" up to and including the "\." line, written back byte for byte; of a
  // \copy ... from stdin line, everything after the line's text. Empty for
  // every other statement.
  SharedText copy_data;
  // A psql meta-command line ("\restrict KEY"), kept as written; psql runs it,
  // no server parses it.
  bool meta_command = false;

  bool operator==(const StatementChunk&) const = default;
};

// The chunk as it goes into a script, in three parts: the statement, then its
// ";" and COPY data, or a meta-command line and its line feed.
std::array<std::string_view, 3> script_piece(const StatementChunk& chunk);

// Whether the chunk is a \connect line, which starts another database: every
// whole-file decision stays within one.
bool starts_database(const StatementChunk& chunk);

// Moves findings whose lines count from the chunk's first line to the input's
// numbering and gives them the preview of the chunk's text, one for all.
void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk);

}  // namespace qlint
