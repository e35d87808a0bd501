#pragma once

// Parse, render, parse again: a text read whole must render to a text that
// reads back whole as the same tree, which renders to the same text. The round-trip tables of every family
// and the round-trip fuzzer check their texts through this one function.

#include <string>
#include <string_view>

#include "dialect/dialect.h"
#include "dialect/string_backslashes.h"

namespace qsql::testing {

// What a text is read as.
enum class Grammar { Expression, DataType, Statement, FromItem };

// "expression", "data type", "statement", "FROM item".
std::string_view grammar_name(Grammar grammar);

enum class RoundTripOutcome {
  NotRead,                // the text does not parse whole: nothing to check
  Same,                   // the rendering reads back whole as the same tree
  RenderingFailed,        // the rendering fails
  RenderingUnreadable,    // the rendering does not parse
  RenderingLeavesARest,   // the rendering parses with tokens left over
  ReadsAsAnotherTree,
  RendersAsAnotherText,   // the same tree read back, rendered, writes other text
};

struct RoundTrip {
  RoundTripOutcome outcome;
  std::string rendering;  // or the reason the rendering failed
  std::string reread;     // the rendering of the tree read back, or the error
};

RoundTrip round_trip(Grammar grammar, const Dialect& dialect, std::string_view sql);

// A failed round trip in words: the outcome, the text, both renderings.
std::string describe(const RoundTrip& trip, std::string_view sql);

}  // namespace qsql::testing
