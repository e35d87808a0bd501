#pragma once

// Keeps passwords and secret values out of what reports show. Fixed SQL keeps
// them (it must still create the role); a statement preview or a message that
// quotes statement text shows a masked literal in their place.
//
// The search works on tokens, not on a syntax tree, so that it masks the same
// whether or not the statement parses; when tokenizing stops early, the text
// that could not be read is masked from the first word there that introduces
// a secret.

#include <cstddef>
#include <string>
#include <string_view>

#include "dialect/dialect.h"

namespace qlint {

// What every masked secret reads as.
inline constexpr std::string_view kMaskedLiteral = "'********'";

// Whether `sql` holds a word that introduces a secret or the start of a
// password verifier: a text without one comes back from the masking
// unchanged, so that a caller may skip it without tokenizing it.
bool may_hold_secrets(std::string_view sql);
// Whether the masking could change any of the first `length` bytes of `sql`:
// a caller that reads no further may skip it, however long the rest is.
bool may_hold_secrets_in_first(std::string_view sql, std::size_t length);

// `sql` with each secret literal (the value after PASSWORD, IDENTIFIED BY and
// IDENTIFIED WITH ... AS, the option values of CREATE SECRET, and any SCRAM or
// MD5 password verifier) replaced by kMaskedLiteral. Text that holds no secret
// comes back unchanged.
std::string mask_secrets(std::string_view sql, const qsql::Dialect& dialect);

// `message`, which quotes pieces of `sql` (a parse error naming the token it
// found, for instance), with each secret of `sql` replaced by kMaskedLiteral.
std::string mask_secrets_in_message(std::string_view message, std::string_view sql,
                                    const qsql::Dialect& dialect);

}  // namespace qlint
