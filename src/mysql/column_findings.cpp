#include "mysql/column_findings.h"

#include <algorithm>

namespace qlint {

void ColumnFindings::record(std::string_view column, std::size_t first, const std::vector<Diagnostic>& diagnostics) {
  const ColumnKey key(column);
  for (std::size_t at = first; at < diagnostics.size(); ++at) subjects_.push_back(Subject{at, key});
}

std::vector<std::size_t> ColumnFindings::find(RuleId rule, std::string_view column,
                                              const std::vector<Diagnostic>& diagnostics) const {
  const ColumnKey key(column);
  std::vector<std::size_t> found;
  for (const Subject& subject : subjects_) {
    if (diagnostics[subject.finding].rule == rule && subject.column == key) {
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
