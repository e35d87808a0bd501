#pragma once

// How the per-statement rules place and build their findings: at the line of
// a keyword of the statement text, relative to the statement's chunk.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "rules/keyword_lines.h"

namespace qlint {

// The line of the first word-bounded occurrence of `keyword`, letter case
// ignored; line 1 when it does not occur.
std::uint64_t line_of(std::string_view statement_text, std::string_view keyword);
// The line of the first of `keywords` that occurs; line 1 when none does.
std::uint64_t line_of_first(std::string_view statement_text, std::initializer_list<std::string_view> keywords);

// While one lives, line_of and line_of_first answer for `statement_text`
// (that very view) from one index of its words, however many findings the
// statement has. The innermost one answers; an enclosing one is restored when
// it ends.
class StatementLines {
 public:
  explicit StatementLines(std::string_view statement_text);
  ~StatementLines();
  StatementLines(const StatementLines&) = delete;
  StatementLines& operator=(const StatementLines&) = delete;

  // keyword_line, from the innermost one when it is of `statement_text`.
  static std::optional<std::uint64_t> line(std::string_view statement_text, std::string_view keyword);

 private:
  KeywordLines lines_;
  StatementLines* enclosing_;
};

FixResult fixed(SharedText detail);
FixResult fixed_with_warning(SharedText detail);
FixResult unfixable();

void report(std::vector<Diagnostic>& diagnostics, RuleId rule, std::uint64_t line, SharedText message,
            SharedText suggestion, FixResult fix_result);

}  // namespace qlint
