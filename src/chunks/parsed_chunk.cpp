/*
 * Pairs each chunk with its parse and drops the trees its caller does not need. parse_chunks and
 * parse_chunk parse first, then ask the `keeps` predicate, and release the parse if no statement
 * is wanted; restore_parse can later rebuild it from the chunk's text. The `released` flag tells
 * an emptied parse from one that held no statements, so code that changes the text or the parse
 * must keep the flag in step.
 */
#include "chunks/parsed_chunk.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "parser/parser.h"

namespace qlint {

namespace {

// Errors and empty parses are kept without asking `keeps`. One wanted statement keeps the whole
// chunk: with three statements and one match, all three trees stay.
bool is_kept(const ChunkParse& parse, KeepsTree keeps) {
  return !parse.ok() || parse.value().empty() || std::any_of(parse.value().begin(), parse.value().end(), keeps);
}

ParsedChunk kept_or_released(StatementChunk chunk, ChunkParse statements, KeepsTree keeps,
                             BeforeRelease before_release) {
  ParsedChunk parsed{std::move(chunk), std::move(statements)};
  if (is_kept(parsed.parse, keeps)) return parsed;
  // The hook must run before the release, while the trees can still be read.
  if (before_release != nullptr) before_release(parsed);
  release_parse(parsed);
  return parsed;
}

// PostgreSQL refuses a statement that holds a NUL byte, wherever it stands,
// though our tokenizer reads one inside a literal or a comment: such a
// statement can only be kept as written, with a finding that says why.
std::optional<qsql::ParserError> nul_byte_error(std::string_view text) {
  if (text.find('\0') == std::string_view::npos) return std::nullopt;
  return qsql::ParserError::tokenizer(
      "the statement holds a NUL byte (0x00), which PostgreSQL refuses in any statement");
}

}  // namespace

CheckedAhead::CheckedAhead(const CheckedAhead& other)
    : found(other.found ? std::make_unique<FoundAhead>(*other.found) : nullptr),
      first_class_(other.first_class_),
      later_classes_(other.later_classes_ ? std::make_unique<std::vector<StatementClass>>(*other.later_classes_)
                                          : nullptr) {}

CheckedAhead& CheckedAhead::operator=(const CheckedAhead& other) {
  // The copy is complete before anything here changes, so a failed allocation leaves this object
  // as it was.
  if (this != &other) *this = CheckedAhead(other);
  return *this;
}

std::vector<StatementClass> CheckedAhead::classes() const {
  std::vector<StatementClass> classes;
  if (!first_class_) return classes;
  classes.reserve(1 + (later_classes_ ? later_classes_->size() : 0));
  classes.push_back(*first_class_);
  if (later_classes_) classes.insert(classes.end(), later_classes_->begin(), later_classes_->end());
  return classes;
}

void CheckedAhead::keep_classes(const std::vector<StatementClass>& classes) {
  first_class_.reset();
  later_classes_.reset();
  if (classes.empty()) return;
  // The first class is held inline and only further ones need a vector: three classes give one
  // here and two in `later_classes_`.
  first_class_ = classes.front();
  if (classes.size() > 1) {
    later_classes_ = std::make_unique<std::vector<StatementClass>>(classes.begin() + 1, classes.end());
  }
}

ChunkParse parse_chunk_statements(const StatementChunk& chunk, const qsql::Dialect& dialect) {
  if (chunk.meta_command) return std::vector<qsql::Statement>{};
  if (std::optional<qsql::ParserError> error = nul_byte_error(chunk.text)) return std::move(*error);
  return qsql::Parser::parse_sql(dialect, chunk.text);
}

// `tokens` must come from this chunk's text: the NUL check reads the text, the parser only the
// tokens.
ChunkParse parse_chunk_statements(const StatementChunk& chunk, qsql::TokenRange tokens, const qsql::Dialect& dialect) {
  if (chunk.meta_command) return std::vector<qsql::Statement>{};
  if (std::optional<qsql::ParserError> error = nul_byte_error(chunk.text)) return std::move(*error);
  return qsql::Parser::parse_tokens(dialect, tokens);
}

bool keeps_every_tree(const qsql::Statement&) { return true; }

std::vector<ParsedChunk> parse_chunks(std::vector<StatementChunk> chunks, KeepsTree keeps,
                                      BeforeRelease before_release) {
  std::vector<ParsedChunk> parsed;
  parsed.reserve(chunks.size());
  for (StatementChunk& chunk : chunks) {
    // Parsed before the chunk is moved from on the next line.
    ChunkParse statements = parse_chunk_statements(chunk, postgres_dialect());
    parsed.push_back(kept_or_released(std::move(chunk), std::move(statements), keeps, before_release));
  }
  return parsed;
}

ParsedChunk parse_chunk(StatementChunk chunk, qsql::TokenRange tokens, KeepsTree keeps,
                        BeforeRelease before_release) {
  ChunkParse statements = parse_chunk_statements(chunk, tokens, postgres_dialect());
  return kept_or_released(std::move(chunk), std::move(statements), keeps, before_release);
}

void replace_chunk_text(ParsedChunk& parsed, SharedText text) {
  parsed.chunk.text = std::move(text);
  parsed.parse = parse_chunk_statements(parsed.chunk, postgres_dialect());
  parsed.released = false;
  // What was checked ahead belongs to the old text.
  parsed.checked_ahead = {};
}

// The parse is left alone, so it must already hold the tree that `rendering` was made from; with
// `released` cleared, restore_parse will not rebuild it.
void replace_chunk_text_by_rendering(ParsedChunk& parsed, std::string rendering) {
  parsed.chunk.text = std::move(rendering);
  parsed.released = false;
  parsed.checked_ahead = {};
}

void restore_parse(ParsedChunk& parsed) {
  if (!parsed.released) return;
  parsed.parse = parse_chunk_statements(parsed.chunk, postgres_dialect());
  parsed.released = false;
}

// Ends every reference into the trees; the text stays, which restore_parse needs.
void release_parse(ParsedChunk& parsed) {
  parsed.parse = std::vector<qsql::Statement>{};
  parsed.released = true;
}

}  // namespace qlint
