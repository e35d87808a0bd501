#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chunks/shared_text.h"

namespace qlint {

// The rule behind a finding, one enumerator per row of rule_list.inc. The
// numeric value never leaves the process; the snake_case text is the only
// external form.
enum class RuleId : std::uint8_t {
#define QLINT_RULE(id, text, finds, fix) id,
#include "chunks/rule_list.inc"
#undef QLINT_RULE
};

// Indexed by the numeric value of RuleId.
inline constexpr std::array RULE_ID_TEXTS = {
#define QLINT_RULE(id, text, finds, fix) std::string_view(text),
#include "chunks/rule_list.inc"
#undef QLINT_RULE
};

inline constexpr std::size_t RULE_ID_COUNT = RULE_ID_TEXTS.size();

std::string_view to_string(RuleId rule);

// What fix mode does, or would do, about a finding.
struct FixResult {
  struct Fixed {
    SharedText detail;
    bool operator==(const Fixed&) const = default;
  };
  struct FixedWithWarning {
    SharedText detail;
    bool operator==(const FixedWithWarning&) const = default;
  };
  struct Unfixable {
    bool operator==(const Unfixable&) const = default;
  };

  std::variant<Fixed, FixedWithWarning, Unfixable> kind;

  bool operator==(const FixResult&) const = default;

  bool is_fixed() const { return std::holds_alternative<Fixed>(kind); }
  bool is_fixed_with_warning() const { return std::holds_alternative<FixedWithWarning>(kind); }
  bool is_unfixable() const { return std::holds_alternative<Unfixable>(kind); }
};

// "fixed", "fixed_with_warning" or "unfixable".
std::string_view status_text(const FixResult& result);
// The detail of a fixed or fixed-with-warning result; empty for unfixable.
std::string_view detail_text(const FixResult& result);

struct Diagnostic {
  RuleId rule = RuleId::ParseError;
  std::uint64_t line = 0;
  SharedText message;
  SharedText suggestion;
  FixResult fix_result;
  // The one-line preview of the statement concerned (`preview_statement`),
  // made once per statement and shared by its findings: a copy of the
  // statement itself in each of them made memory grow with the square of
  // their number. Never serialized as such.
  SharedText preview;

  bool operator==(const Diagnostic&) const = default;
};

// A file's findings are held until its report is written: tens of thousands
// of them in a large dump.
static_assert(sizeof(Diagnostic) == 88, "a finding grew; its size is paid once per finding of every file");

// The finding constructors leave `preview` empty: the drivers fill it in
// from the text of the chunk concerned.
Diagnostic new_diagnostic(RuleId rule, std::uint64_t line, SharedText message, SharedText suggestion,
                          FixResult fix_result);
void push_diagnostic(std::vector<Diagnostic>& diagnostics, Diagnostic diagnostic);
// Appends the batch in its order; the batch is consumed.
void extend_diagnostics(std::vector<Diagnostic>& diagnostics, std::vector<Diagnostic>&& batch);

}  // namespace qlint
