/*
 * Links findings to columns by their positions in the diagnostics vector, holding no copies of
 * them. Lookups index that vector unchecked, so they need the same vector `record` saw, with no
 * recorded entry moved or erased since.
 */
#include "mysql/column_findings.h"

#include <algorithm>

#include "util/ascii.h"

namespace qlint {

void ColumnFindings::record(std::string_view column, std::size_t first, const std::vector<Diagnostic>& diagnostics) {
  // A `first` at or past the end records nothing.
  for (std::size_t at = first; at < diagnostics.size(); ++at) subjects_.push_back(Subject{at, std::string(column)});
}

std::vector<std::size_t> ColumnFindings::find(RuleId rule, std::string_view column,
                                              const std::vector<Diagnostic>& diagnostics) const {
  std::vector<std::size_t> found;
  for (const Subject& subject : subjects_) {
    if (diagnostics[subject.finding].rule == rule && qsql::ascii_eq_ignore_case(subject.column, column)) {
      found.push_back(subject.finding);
    }
  }
  return found;
}

bool ColumnFindings::any_unfixable(const std::vector<Diagnostic>& diagnostics) const {
  return std::any_of(subjects_.begin(), subjects_.end(), [&](const Subject& subject) {
    return diagnostics[subject.finding].fix_result.is_unfixable();
  });
}

}  // namespace qlint
