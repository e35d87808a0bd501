#pragma once

// A statement's leading words, read from its tokens before (or instead of)
// parsing it: which statement it is, and what it names.

#include <cstddef>
#include <optional>
#include <vector>

#include "dialect/keywords.h"
#include "lexer/token_range.h"

namespace qsql {
struct Token;
}  // namespace qsql

namespace qlint {

// The tokens that are no white space, in order.
std::vector<const qsql::Token*> significant_tokens(qsql::TokenRange tokens);

// The keyword of a token, or NoKeyword when it is none (a quoted word never
// is).
qsql::Keyword keyword_of(const qsql::Token& token);

// When the tokens begin CREATE [OR REPLACE] [GLOBAL | LOCAL] [TEMPORARY |
// TEMP | UNLOGGED] TABLE, as PostgreSQL or MySQL writes it: the place of the
// token after TABLE.
std::optional<std::size_t> after_create_table(const std::vector<const qsql::Token*>& tokens);

}  // namespace qlint
