/*
 * Finds the line of a keyword and builds the findings placed there. Living `StatementLines`
 * objects form a stack linked by `enclosing_`, with `innermost_statement` as its top. A look-up
 * uses the top's index when that was made for the very same view, and otherwise falls back to
 * `keyword_line`.
 */
#include "rules/rule_report.h"

namespace qlint {

namespace {

// One per thread, so threads checking different statements do not disturb each other's stack.
thread_local StatementLines* innermost_statement = nullptr;

}  // namespace

StatementLines::StatementLines(std::string_view statement_text)
    : lines_(statement_text), enclosing_(innermost_statement) {
  innermost_statement = this;
}

// Correct only when objects end in reverse order of their creation and on the same thread, as
// scoped locals do.
StatementLines::~StatementLines() { innermost_statement = enclosing_; }

std::optional<std::uint64_t> StatementLines::line(std::string_view statement_text, std::string_view keyword) {
  StatementLines* statement = innermost_statement;
  // Compares address and length, not characters, so equal text in another buffer takes the
  // fallback.
  const bool same_text = statement != nullptr && statement->lines_.text().data() == statement_text.data() &&
                         statement->lines_.text().size() == statement_text.size();
  return same_text ? statement->lines_.line(keyword) : keyword_line(statement_text, keyword);
}

std::uint64_t line_of(std::string_view statement_text, std::string_view keyword) {
  return StatementLines::line(statement_text, keyword).value_or(1);
}

std::uint64_t line_of_first(std::string_view statement_text, std::initializer_list<std::string_view> keywords) {
  for (std::string_view keyword : keywords) {
    if (std::optional<std::uint64_t> line = StatementLines::line(statement_text, keyword)) return *line;
  }
  return 1;
}

FixResult fixed(SharedText detail) { return FixResult{FixResult::Fixed{std::move(detail)}}; }
FixResult fixed_with_warning(SharedText detail) { return FixResult{FixResult::FixedWithWarning{std::move(detail)}}; }
FixResult unfixable() { return FixResult{FixResult::Unfixable{}}; }

void report(std::vector<Diagnostic>& diagnostics, RuleId rule, std::uint64_t line, SharedText message,
            SharedText suggestion, FixResult fix_result) {
  push_diagnostic(diagnostics,
                  new_diagnostic(rule, line, std::move(message), std::move(suggestion), std::move(fix_result)));
}

}  // namespace qlint
