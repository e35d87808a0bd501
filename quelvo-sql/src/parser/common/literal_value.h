#pragma once

// Literal tokens as values, unconverted: a number keeps its text.

#include <optional>

#include "ast/value.h"

namespace qsql {

class Token;

// The value of a literal token, or none for a token that is no literal. Each
// quoted text is one value: joining adjacent strings is the reader's part.
std::optional<Value> literal_value(const Token& token);

}  // namespace qsql
