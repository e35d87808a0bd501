/*
 * Gives the texts of rules and fix results, by table lookup and by the alternative held.
 */
#include "diagnostic.h"

namespace qlint {

std::string_view to_string(RuleId rule) {
  return RULE_ID_TEXTS[static_cast<std::size_t>(rule)];
}

std::string_view status_text(const FixResult& result) {
  if (result.is_fixed()) return "fixed";
  if (result.is_fixed_with_warning()) return "fixed_with_warning";
  return "unfixable";
}

// The view points into `result`, so it must not outlive it or a change to it.
std::string_view detail_text(const FixResult& result) {
  if (const auto* fixed = std::get_if<FixResult::Fixed>(&result.kind)) return fixed->detail;
  if (const auto* warned = std::get_if<FixResult::FixedWithWarning>(&result.kind)) return warned->detail;
  return {};
}

}  // namespace qlint
