#pragma once

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "engine/fixed_script.h"

namespace qlint {

// The result of one fix road: the whole fixed script (empty when every
// statement was removed) and every finding of the run.
struct FixOutput {
  FixedScript fixed_sql;
  std::vector<Diagnostic> diagnostics;

  bool operator==(const FixOutput&) const = default;
};

// Lints a whole PostgreSQL or pg_dump text. Never fails: an empty list means
// nothing was found.
std::vector<Diagnostic> lint_sql(std::string_view sql);

// Runs the fix road on a whole PostgreSQL or pg_dump text. Never fails. The
// fixed script holds views into `sql`, which must outlive it.
FixOutput fix_sql(std::string_view sql);

}  // namespace qlint
