#pragma once

// The serial and identity folds make their column BIGINT. A view or an SQL
// function written against the narrower column may then not load, or mean
// otherwise: PostgreSQL has no date + BIGINT, no BIGINT into an INTEGER
// array, no function of an INTEGER parameter for a BIGINT argument, and
// gives some functions another result type for one. Each statement that reads
// a widened column in a form not known to take it (`widened_uses.h`) is named
// at its own statement, and so is a CREATE TABLE ... LIKE that copies one.
// What a view hands on of the column whole, and what LIKE copies, is widened
// too, and followed into the statements after it.

#include <string>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "rules/name_match.h"

namespace qlint {

struct WidenedColumn {
  NormalizedTableName table;
  // Normalized.
  std::string column;
  // The column's type as written before the fold.
  std::string type;

  bool operator==(const WidenedColumn&) const = default;
};

// One finding of `rule` at each statement of the chunks that reads a widened
// column where its type may change what PostgreSQL makes of it, or copies it.
// Only the chunks that name a widened column are read, from their text: no
// tree is kept for this check.
void report_widened_reads(const std::vector<WidenedColumn>& widened, const std::vector<ParsedChunk>& chunks,
                          RuleId rule, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
