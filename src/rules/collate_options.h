#pragma once

// The service knows only its own byte-order collation: a column keeps no
// COLLATE clause.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct ColumnOptionDef;
}  // namespace qsql

namespace qlint {

// `name_text` is the column's name as rendered, quotes kept: the findings
// name the column by it and are placed at it.
struct CollateOptionFilter {
  std::string_view name_text;
  std::vector<Diagnostic>& diagnostics;
  std::string_view statement_text;

  // False, after reporting it, for a COLLATE option; true for any other.
  bool operator()(const qsql::ColumnOptionDef& option) const;
};

// Removes every COLLATE option, one finding each; the others keep their order.
void retain_non_collate_options(std::vector<qsql::ColumnOptionDef>& options, const CollateOptionFilter& filter);

}  // namespace qlint
