/*
 * Strips COLLATE clauses from a column's options and reports them. The filter both decides and
 * reports, so testing an option twice would report it twice; `std::erase_if` tests each one once.
 * The fix carries a warning about ordering unless the collation is C or POSIX.
 */
#include "rules/collate_options.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/column.h"
#include "rules/rule_report.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

// C and POSIX under any schema.
bool is_plain_collation(const qsql::ObjectName& name) {
  // An empty name, or one whose last part is not an identifier, is not plain, so its removal
  // carries the warning.
  if (name.parts.empty()) return false;
  const auto* last = qsql::get_if<qsql::Ident>(&name.parts.back().kind);
  if (last == nullptr) return false;
  const std::string_view value = last->value;
  return qsql::ascii_eq_ignore_case(value, "C") || qsql::ascii_eq_ignore_case(value, "POSIX");
}

}  // namespace

// Appends to `diagnostics` although const, because the member is a reference. The views and that
// reference must outlive the filter.
bool CollateOptionFilter::operator()(const qsql::ColumnOptionDef& option) const {
  const auto* collation = qsql::get_if<qsql::ColumnOption::Collation>(&option.option.kind);
  if (collation == nullptr) return true;
  const std::string collation_text = qsql::to_string(collation->name);
  FixResult fix_result =
      is_plain_collation(collation->name)
          ? fixed(fmt::format("Removed COLLATE {} from column `{}`", collation_text, name_text))
          : fixed_with_warning(fmt::format("Removed COLLATE {} from column `{}` — Quelvo uses C collation; ORDER BY "
                                           "and LIKE semantics may differ from the source database",
                                           collation_text, name_text));
  report(diagnostics, RuleId::Collation, line_of(statement_text, name_text),
         fmt::format("Column `{}` uses a COLLATE clause, which is not supported in Quelvo.", name_text),
         "Remove the COLLATE clause. Quelvo's database collation is C (byte-order); locale-aware ordering and "
         "comparison are not available.",
         std::move(fix_result));
  return false;
}

void retain_non_collate_options(std::vector<qsql::ColumnOptionDef>& options, const CollateOptionFilter& filter) {
  // The filter answers whether to keep an option and `erase_if` asks whether to drop it, hence the
  // negation.
  std::erase_if(options, [&filter](const qsql::ColumnOptionDef& option) { return !filter(option); });
}

}  // namespace qlint
