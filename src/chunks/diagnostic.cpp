/*
 * Builds findings and gives the report texts of their parts. new_diagnostic is where quoted
 * secrets are masked, in the message, the suggestion and the fix detail; push_diagnostic and
 * extend_diagnostics move findings into a list as they are, so a finding put together elsewhere
 * arrives there unmasked.
 */
#include "chunks/diagnostic.h"

#include "text/secret_masking.h"

namespace qlint {

// The cast stays within the table because enum and table expand from the same rows: the third
// row's rule has value 2 and reads entry 2.
std::string_view to_string(RuleId rule) {
  return RULE_ID_TEXTS[static_cast<std::size_t>(rule)];
}

std::string_view status_text(const FixResult& result) {
  if (result.is_fixed()) return "fixed";
  if (result.is_fixed_with_warning()) return "fixed_with_warning";
  return "unfixable";
}

std::string_view detail_text(const FixResult& result) {
  if (const auto* fixed = std::get_if<FixResult::Fixed>(&result.kind)) return fixed->detail;
  if (const auto* warned = std::get_if<FixResult::FixedWithWarning>(&result.kind)) return warned->detail;
  return {};
}

namespace {

// A finding's texts quote the input (a key, a command, a default, a name):
// no quotation shows a secret, whichever rule wrote it.
void mask_quoted_secrets(SharedText& text) {
  // Without a masked version the text keeps the storage it has.
  if (std::optional<std::string> masked = mask_secrets_in_quotations(text)) text = SharedText(*masked);
}

}  // namespace

Diagnostic new_diagnostic(RuleId rule, std::uint64_t line, SharedText message, SharedText suggestion,
                          FixResult fix_result) {
  mask_quoted_secrets(message);
  mask_quoted_secrets(suggestion);
  if (auto* fixed = std::get_if<FixResult::Fixed>(&fix_result.kind)) mask_quoted_secrets(fixed->detail);
  if (auto* warned = std::get_if<FixResult::FixedWithWarning>(&fix_result.kind)) mask_quoted_secrets(warned->detail);
  return Diagnostic{rule, line, std::move(message), std::move(suggestion), std::move(fix_result), {}};
}

void push_diagnostic(std::vector<Diagnostic>& diagnostics, Diagnostic diagnostic) {
  diagnostics.push_back(std::move(diagnostic));
}

void extend_diagnostics(std::vector<Diagnostic>& diagnostics, std::vector<Diagnostic>&& batch) {
  diagnostics.insert(diagnostics.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
  // The insert leaves moved-from findings behind; clearing drops them.
  batch.clear();
}

}  // namespace qlint
