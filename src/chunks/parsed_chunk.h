#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "util/result.h"

namespace qsql {
class Dialect;
struct Statement;
class TokenRange;
}  // namespace qsql

namespace qlint {

// What a statement is to the transaction analysis (chunks/statement_policy.h).
enum class StatementClass : std::uint8_t;

using ChunkParse = qsql::Result<std::vector<qsql::Statement>>;

// A chunk's statements read under `dialect`: none for a meta-command line,
// which holds no SQL.
ChunkParse parse_chunk_statements(const StatementChunk& chunk, const qsql::Dialect& dialect);

// The same from the tokens the split read the chunk from, read where they lie.
ChunkParse parse_chunk_statements(const StatementChunk& chunk, qsql::TokenRange tokens, const qsql::Dialect& dialect);

// What the checks found in a chunk's statements before they were let go.
struct FoundAhead {
  // Placed in the input.
  std::vector<Diagnostic> findings;
  // On the fix road, when a fix was applied, the rendering of the statements
  // as the fixes left them: the chunk's text in the fixed script. Held as the
  // script will hold it, so that the rendering's spare room goes at once
  // instead of waiting here for the chunk loop.
  std::optional<SharedText> fixed_text;
};

// What the checks made of a chunk's statements before they were let go, in a
// way no table before the chunk could change: all the chunk loop needs of the
// chunk, so it never parses or checks it again. Held by every chunk, so it
// costs no block of its own unless the checks found something or the chunk
// holds more than one statement, which few do.
struct CheckedAhead {
  CheckedAhead() = default;
  CheckedAhead(const CheckedAhead& other);
  CheckedAhead(CheckedAhead&&) noexcept = default;
  CheckedAhead& operator=(const CheckedAhead& other);
  CheckedAhead& operator=(CheckedAhead&&) noexcept = default;
  ~CheckedAhead() = default;

  // The classes of its statements; none until the checks ran (a chunk whose
  // statements are let go holds at least one).
  std::vector<StatementClass> classes() const;
  void keep_classes(const std::vector<StatementClass>& classes);
  bool ran() const { return first_class_.has_value(); }

  // Nothing when the checks found nothing.
  std::unique_ptr<FoundAhead> found;

 private:
  std::optional<StatementClass> first_class_;
  // Nothing when the chunk holds one statement.
  std::unique_ptr<std::vector<StatementClass>> later_classes_;
};

// A chunk with the parse of its current text. A road parses each text once:
// the whole-file passes read these statements, the checks then edit them in
// place. A pass that rewrites a chunk goes through `replace_chunk_text`, which
// parses the new text, or hands over the rendering of the statements it
// edited (`replace_chunk_text_by_rendering`), so the two never drift apart.
struct ParsedChunk {
  StatementChunk chunk;
  // A meta-command line holds no statement: nothing but psql reads it.
  ChunkParse parse;
  // The statements were let go after the parse, since nothing before the
  // chunk loop reads them: `parse` holds none until `restore_parse` reads the
  // text again. Holding every tree of a file at once cost far more than the
  // file itself.
  bool released = false;
  // Made when the checks ran on the statements before they were let go, for
  // the road the chunk is on; a new text clears it.
  CheckedAhead checked_ahead = {};
};

// Whether a statement's tree must stay with its chunk until the chunk loop.
using KeepsTree = bool (*)(const qsql::Statement& statement);

// What reads a chunk's statements just before they are let go.
using BeforeRelease = void (*)(ParsedChunk& parsed);

bool keeps_every_tree(const qsql::Statement& statement);

// Releases each chunk whose statements `keeps` all refuse, after
// `before_release` read them; a chunk that failed to parse keeps its error.
std::vector<ParsedChunk> parse_chunks(std::vector<StatementChunk> chunks, KeepsTree keeps = keeps_every_tree,
                                      BeforeRelease before_release = nullptr);

// One chunk parsed from the tokens the split read its text from (see
// `ChunkSink`), released as `parse_chunks` releases it.
ParsedChunk parse_chunk(StatementChunk chunk, qsql::TokenRange tokens, KeepsTree keeps,
                        BeforeRelease before_release = nullptr);

void replace_chunk_text(ParsedChunk& parsed, SharedText text);

// Makes the rendering of the chunk's statements, as a pass edited them in
// place, the chunk's text. A rendering reads back as the same tree (the
// round-trip tables and the fuzzer hold every family to it), so the edited
// statements are the new text's parse and the text is not read again.
void replace_chunk_text_by_rendering(ParsedChunk& parsed, std::string rendering);

// Parses a released chunk's text again; a chunk that holds its parse stays as
// it is. What was found before the release stays true: the text is the same.
void restore_parse(ParsedChunk& parsed);

// Lets the statements go; `restore_parse` brings them back.
void release_parse(ParsedChunk& parsed);

}  // namespace qlint
