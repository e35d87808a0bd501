#include "rules/whole_file_passes.h"

#include "rules/constraint_collapse.h"
#include "rules/identity_column_checks.h"
#include "rules/identity_idiom.h"
#include "rules/primary_key_removal.h"
#include "rules/serial_idiom.h"
#include "rules/set_compression_strip.h"

namespace qlint {

void lint_whole_file(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  lint_serial_sequences(chunks, diagnostics);
  lint_unique_constraints(chunks, diagnostics);
  lint_primary_key_constraints(chunks, diagnostics);
  check_identity_columns(chunks, diagnostics);
  lint_identity_clauses(chunks, diagnostics);
  lint_set_compression(chunks, diagnostics);
  check_primary_key_removal(chunks, diagnostics);
}

void fix_whole_file(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  fold_serial_sequences(chunks, diagnostics);
  fold_unique_constraints(chunks, diagnostics);
  fold_primary_key_constraints(chunks, diagnostics);
  check_identity_columns(chunks, diagnostics);
  fold_identity_clauses(chunks, diagnostics);
  strip_set_compression(chunks, diagnostics);
  check_primary_key_removal(chunks, diagnostics);
}

}  // namespace qlint
