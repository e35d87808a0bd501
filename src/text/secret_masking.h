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
#include <optional>
#include <string>
#include <string_view>

namespace qlint {

// How much of a statement a report shows: its preview's first characters,
// and the mark that says it was cut. A message quotes no more of a token.
inline constexpr std::size_t PREVIEW_CHARACTERS = 80;
inline constexpr std::string_view PREVIEW_CUT_MARK = "\u2026";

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

// `sql` with each secret masked: a secret token (the value after PASSWORD,
// a *_PASSWORD option, IDENTIFIED BY, WITH, VIA ... USING or AS and its
// REPLACE, SET PASSWORD FOR ... =, a CONNECTION string, the option values of
// CREATE SECRET, a key function's key, password or passphrase argument, the
// value given to a setting, option, user variable or key argument whose name
// says it is a secret, a literal given to a format string that writes a
// secret, any SCRAM, MD5 or mysql_native_password verifier, and any literal of
// a credential's shape) replaced by kMaskedLiteral, the connection string of
// a \connect and the value of a \set or \setenv of a secret's name too; each
// secret inside any other literal, comment or meta-command (a URI's user
// information, a value given to a secret's name in any shape text writes it,
// a JSON value whole, a bearer token, a cookie, a private key's block, a word
// of a credential's shape, the credentials a command line's options give)
// replaced by kMaskedText; and an INSERT's rows, after its head, by
// kMaskedText. Text that holds no secret comes back unchanged.
std::string mask_secrets(std::string_view sql);

// `message`, which quotes pieces of `sql` (a parse error naming the token it
// found, for instance), with each secret of `sql` it quotes masked as
// mask_secrets masks it, and a token it quotes cut as a preview is cut. The
// message's own words are kept: only a quoted piece that stands whole, and
// is long enough to be a secret, is masked.
std::string mask_secrets_in_message(std::string_view message, std::string_view sql);

// A piece of input that a message quotes on its own (a COPY's command line):
// masked as mask_secrets masks it, and cut as a preview is cut.
std::string mask_quotation(std::string_view text);

// `message` with the secrets each piece it quotes shows by its form (a URI's
// password, a value given to a secret's name, a credential's shape, a
// command line's password) masked; nothing when it quotes none. The
// message's own words are kept.
std::optional<std::string> mask_secrets_in_quotations(std::string_view message);

// A text that is no SQL (a path, a command line) with each secret written in
// it masked, as a secret inside a literal is.
std::string mask_secrets_in_text(std::string_view text);

}  // namespace qlint
