#pragma once

// pg_dump's serial column: a plain integer column, a CREATE SEQUENCE, an
// ALTER SEQUENCE ... OWNED BY and an ALTER TABLE ... SET DEFAULT nextval(...).
// The service takes none of that wiring, only an inline identity column.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "rules/name_match.h"

namespace qlint {

struct SerialPair {
  // As written in the ALTER TABLE, quotes removed, letter case kept.
  std::string column;
  // The CREATE SEQUENCE's chunk, then the ALTER TABLE's.
  std::size_t sequence_chunk = 0;
  std::size_t default_chunk = 0;
  std::size_t table_chunk = 0;
  NormalizedTableName table;
  QualifiedName sequence;
  // The sequence the service will give the identity column.
  QualifiedName identity_sequence;
  // Another column's default draws from the same sequence too (pg_dump
  // writes one for each child of an inherited table): an identity column
  // of each would split the counter they share, so nothing is folded.
  bool shared = false;
  // The chunk of another statement that sets or drops the column's default,
  // which PostgreSQL refuses on an identity column: nothing is folded.
  std::optional<std::size_t> other_default_chunk;
  // The CREATE SEQUENCE's options and AS type, which the identity takes on.
  std::vector<qsql::SequenceOptions> sequence_options;
  std::optional<qsql::DataType> sequence_type;
};

// One pair per recognised ALTER TABLE whose CREATE TABLE (with the column)
// and CREATE SEQUENCE stand anywhere in the script, in ALTER TABLE order.
std::vector<SerialPair> find_serial_pairs(const std::vector<ParsedChunk>& chunks);

void report_serial_pairs(const std::vector<SerialPair>& pairs, const std::vector<ParsedChunk>& chunks,
                         std::vector<Diagnostic>& diagnostics);
// Makes each column an inline identity and removes its sequence's wiring.
void fold_serial_pairs(const std::vector<SerialPair>& pairs, std::vector<ParsedChunk>& chunks,
                       std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
