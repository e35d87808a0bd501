/*
 * Models the clause as values in which each choice is a struct whose Variant member, kind, holds
 * exactly one alternative. The row pattern is a tree: MatchRecognizePattern nests itself through
 * boxes and vectors down to MatchRecognizeSymbol leaves, and a Repetition node pairs a subtree
 * with its RepetitionQuantifier. Equality compares the active alternative and then its fields, so
 * it is structural: patterns that match the same rows but are written differently are unequal.
 */
#pragma once
// The parts of MATCH_RECOGNIZE: measures, the rows-per-match and skip options,
// the row pattern with its quantifiers, and the symbol definitions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

struct Measure {
  Expr expr;
  Ident alias;

  QSQL_MEMBERS(expr, alias)
  bool operator==(const Measure&) const = default;
  void fmt(Writer& w) const;
};

// The enumerator order is the index order of the texts below, so change both together.
enum class EmptyMatchesMode : std::uint8_t { Show, Omit, WithUnmatched };
inline constexpr auto kEmptyMatchesModeTexts = std::to_array<std::string_view>(
    {"SHOW EMPTY MATCHES", "OMIT EMPTY MATCHES", "WITH UNMATCHED ROWS"});
// WithUnmatched is 2, so three texts are required. The check names the last enumerator: one added
// after it must take its place here, or the missing text goes unnoticed.
static_assert(kEmptyMatchesModeTexts.size() ==
              static_cast<std::size_t>(EmptyMatchesMode::WithUnmatched) + 1);
// Indexes without a range check, so the value must be a declared enumerator: Omit is 1 and gives
// "OMIT EMPTY MATCHES".
constexpr std::string_view to_sql(EmptyMatchesMode value) {
  return kEmptyMatchesModeTexts[static_cast<std::size_t>(value)];
}

struct RowsPerMatch {
  struct OneRow {
    QSQL_MEMBERS()
    bool operator==(const OneRow&) const = default;
  };
  struct AllRows {
    // Absent when ALL ROWS PER MATCH stands alone, which stays distinct from an explicit SHOW
    // EMPTY MATCHES.
    std::optional<EmptyMatchesMode> mode;

    QSQL_MEMBERS(mode)
    bool operator==(const AllRows&) const = default;
  };

  Variant<OneRow, AllRows> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const RowsPerMatch&) const = default;
  void fmt(Writer& w) const;
};

struct AfterMatchSkip {
  struct PastLastRow {
    QSQL_MEMBERS()
    bool operator==(const PastLastRow&) const = default;
  };
  struct ToNextRow {
    QSQL_MEMBERS()
    bool operator==(const ToNextRow&) const = default;
  };
  struct ToFirst {
    Ident symbol;

    QSQL_MEMBERS(symbol)
    bool operator==(const ToFirst&) const = default;
  };
  struct ToLast {
    Ident symbol;

    QSQL_MEMBERS(symbol)
    bool operator==(const ToLast&) const = default;
  };

  // The first alternative is the default, so a default-built value means PastLastRow.
  Variant<PastLastRow, ToNextRow, ToFirst, ToLast> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AfterMatchSkip&) const = default;
  void fmt(Writer& w) const;
};

// A pattern variable, or the start (^) or end ($) of the partition.
struct MatchRecognizeSymbol {
  struct Named {
    Ident name;

    QSQL_MEMBERS(name)
    bool operator==(const Named&) const = default;
  };
  struct Start {
    QSQL_MEMBERS()
    bool operator==(const Start&) const = default;
  };
  struct End {
    QSQL_MEMBERS()
    bool operator==(const End&) const = default;
  };

  Variant<Named, Start, End> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MatchRecognizeSymbol&) const = default;
  void fmt(Writer& w) const;
};

// The braced forms map by their bounds: {3} is Exactly, {3,} AtLeast, {,3} AtMost and {2,4} Range
// with lower 2 and upper 4. Exactly 3 and Range 3 to 3 compare unequal though they accept the same
// counts.
struct RepetitionQuantifier {
  struct ZeroOrMore {
    QSQL_MEMBERS()
    bool operator==(const ZeroOrMore&) const = default;
  };
  struct OneOrMore {
    QSQL_MEMBERS()
    bool operator==(const OneOrMore&) const = default;
  };
  struct AtMostOne {
    QSQL_MEMBERS()
    bool operator==(const AtMostOne&) const = default;
  };
  struct Exactly {
    std::uint32_t count = 0;

    QSQL_MEMBERS(count)
    bool operator==(const Exactly&) const = default;
  };
  struct AtLeast {
    std::uint32_t count = 0;

    QSQL_MEMBERS(count)
    bool operator==(const AtLeast&) const = default;
  };
  struct AtMost {
    std::uint32_t count = 0;

    QSQL_MEMBERS(count)
    bool operator==(const AtMost&) const = default;
  };
  struct Range {
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;

    QSQL_MEMBERS(lower, upper)
    bool operator==(const Range&) const = default;
  };

  // ZeroOrMore comes first and is the default. It has no fields, so the initializers on the counts
  // of the later kinds don't affect default construction of the variant.
  Variant<ZeroOrMore, OneOrMore, AtMostOne, Exactly, AtLeast, AtMost, Range> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const RepetitionQuantifier&) const = default;
  void fmt(Writer& w) const;
};

struct MatchRecognizePattern {
  struct Symbol {
    MatchRecognizeSymbol symbol;

    QSQL_MEMBERS(symbol)
    bool operator==(const Symbol&) const = default;
  };
  // {- symbol -}: matched but left out of the output.
  struct Exclude {
    MatchRecognizeSymbol symbol;

    QSQL_MEMBERS(symbol)
    bool operator==(const Exclude&) const = default;
  };
  struct Permute {
    // Symbols only, so a nested pattern cannot stand inside PERMUTE.
    std::vector<MatchRecognizeSymbol> symbols;

    QSQL_MEMBERS(symbols)
    bool operator==(const Permute&) const = default;
  };
  struct Concat {
    // A vector may name the still incomplete enclosing type, while a direct member of it would
    // give the struct infinite size.
    std::vector<MatchRecognizePattern> patterns;

    QSQL_MEMBERS(patterns)
    bool operator==(const Concat&) const = default;
  };
  // Parentheses are a node of their own. (A B)+ is a Repetition over a Group over a Concat of A
  // and B, whereas A B+ is a Concat whose second entry is the Repetition.
  struct Group {
    Box<MatchRecognizePattern> pattern;

    QSQL_MEMBERS(pattern)
    bool operator==(const Group&) const = default;
  };
  struct Alternation {
    std::vector<MatchRecognizePattern> patterns;

    QSQL_MEMBERS(patterns)
    bool operator==(const Alternation&) const = default;
  };
  struct Repetition {
    // Boxed for the same reason as in Group: the pattern contains itself, so a single child has to
    // be held indirectly.
    Box<MatchRecognizePattern> pattern;
    RepetitionQuantifier quantifier;

    QSQL_MEMBERS(pattern, quantifier)
    bool operator==(const Repetition&) const = default;
  };

  Variant<Symbol, Exclude, Permute, Concat, Group, Alternation, Repetition> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const MatchRecognizePattern&) const = default;
  void fmt(Writer& w) const;
};

// DEFINE symbol AS condition.
struct SymbolDefinition {
  // Refers by name to a pattern variable; no type here ties it to a Named symbol in the pattern.
  Ident symbol;
  Expr definition;

  QSQL_MEMBERS(symbol, definition)
  bool operator==(const SymbolDefinition&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_queries.cpp.
#define QSQL_MATCH_RECOGNIZE_BOXES(X) X(MatchRecognizePattern)
// Just the pattern is listed, as it is the type of this header that Group and Repetition box.
QSQL_MATCH_RECOGNIZE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
