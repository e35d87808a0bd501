#pragma once

// Keeps passwords and secret values out of what reports show. Fixed SQL keeps
// them (it must still create the role); a statement preview or a message that
// quotes statement text shows a masked literal in their place.
//
// The search works on tokens, not on a syntax tree, so that it masks the same
// whether or not the statement parses; when tokenizing stops early, the text
// that could not be read is masked from the first word there that introduces
// a secret. The text is read both as PostgreSQL and as MySQL: either road
// may show a statement of the other's.

#include <cstddef>
#include <string>
#include <string_view>

namespace qlint {

// What a masked secret token reads as.
inline constexpr std::string_view kMaskedLiteral = "'********'";
// What a secret inside a literal or a meta-command's line reads as: a URI's
// password, a password key's value in a connection string or a command.
inline constexpr std::string_view kMaskedText = "********";

// Whether `sql` holds a word that introduces a secret or the start of a
// password verifier: a text without one comes back from the masking
// unchanged, so that a caller may skip it without tokenizing it.
bool may_hold_secrets(std::string_view sql);
// Whether the masking could change any of the first `length` bytes of `sql`:
// a caller that reads no further may skip it, however long the rest is.
bool may_hold_secrets_in_first(std::string_view sql, std::size_t length);

// `sql` with each secret literal (the value after PASSWORD, a *_PASSWORD
// option, IDENTIFIED BY and its REPLACE, IDENTIFIED WITH ... AS, SET PASSWORD
// FOR ... =, a CONNECTION string, the option values of CREATE SECRET, the
// literals of an encryption function's key argument, the value assigned to a
// user variable named as a password, and any SCRAM or MD5 password verifier)
// replaced by kMaskedLiteral, the connection string of a \connect too; and
// each secret inside any other literal or meta-command (a URI's password, the value of password=, PGPASSWORD= and
// the like, a \setenv of a password variable) replaced by kMaskedText. Text
// that holds no secret comes back unchanged.
std::string mask_secrets(std::string_view sql);

// `message`, which quotes pieces of `sql` (a parse error naming the token it
// found, for instance), with each secret of `sql` masked as mask_secrets
// masks it.
std::string mask_secrets_in_message(std::string_view message, std::string_view sql);

}  // namespace qlint
