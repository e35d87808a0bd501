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
  std::string column_normalized;
  // The CREATE SEQUENCE's chunk, then the ALTER TABLE's.
  std::size_t sequence_chunk = 0;
  std::size_t default_chunk = 0;
  std::size_t table_chunk = 0;
  NormalizedTableName table;
  QualifiedName sequence;
  // The sequence PostgreSQL will give the identity column: its default name,
  // or that name with a number where a relation of the schema holds it when
  // the table is created.
  QualifiedName identity_sequence;
  // Another column's default draws from the same sequence too (pg_dump
  // writes one for each child of an inherited table): an identity column
  // of each would split the counter they share, so nothing is folded.
  bool shared = false;
  // The chunk of another statement that sets or drops the column's default,
  // which PostgreSQL refuses on an identity column: nothing is folded.
  std::optional<std::size_t> other_default_chunk;
  // The chunk of a CREATE TABLE whose column's DEFAULT calls nextval of the
  // same sequence: the fold would take the sequence away from it, and that
  // table would not load. Nothing is folded.
  std::optional<std::size_t> inline_default_chunk;
  // The chunk of a later statement that PostgreSQL refuses on an identity's
  // sequence (OWNED BY another column or NONE, SET SCHEMA, DROP SEQUENCE):
  // nothing is folded.
  std::optional<std::size_t> sequence_statement_chunk;
  // The chunk of a later statement that creates a relation of the name
  // PostgreSQL gives the identity's sequence, which would then fail: nothing
  // is folded.
  std::optional<std::size_t> name_taken_chunk;
  // The column's type as written, where the identity makes it BIGINT in its
  // place; empty where it is BIGINT already.
  std::string widened_from;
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
