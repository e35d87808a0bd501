#pragma once

// The serial fold makes its column BIGINT. A view written against the
// narrower column may then not load, or mean otherwise: PostgreSQL casts an
// INTEGER to boolean but not a BIGINT, finds no function of an INTEGER
// parameter for a BIGINT argument, and gives some functions another result
// type for one. Each view that reads a widened column in such a place is
// named at its own statement.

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

// One finding of `rule` at each view statement of the chunks that reads a
// widened column as a cast's operand or a function's argument where its type
// decides what PostgreSQL does.
void report_widened_reads(const std::vector<WidenedColumn>& widened, const std::vector<ParsedChunk>& chunks,
                          RuleId rule, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
