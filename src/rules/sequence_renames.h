#pragma once

// When the serial or identity fold gives a column an identity sequence of
// another name than the sequence it replaces,
// the statements pg_dump writes about the old sequence (GRANT and REVOKE ...
// ON SEQUENCE, COMMENT ON SEQUENCE, ALTER SEQUENCE, SELECT setval('...'))
// would name a sequence that no longer exists: they are made to name the new
// one.

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "rules/name_match.h"

namespace qlint {

struct SequenceRename {
  QualifiedName old_name;
  QualifiedName new_name;
};

// Rewrites every statement that names a renamed sequence, with one finding of
// the fold's rule per rewritten chunk.
void rename_folded_sequences(std::vector<ParsedChunk>& chunks, const std::vector<SequenceRename>& renames,
                             RuleId rule, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
