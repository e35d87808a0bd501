#pragma once

// How PostgreSQL reads a name the output writes: bare where it is a
// lower-case ASCII name that no reserved word takes, in double quotes
// otherwise.

#include <optional>
#include <string_view>

namespace qlint {

// Whether PostgreSQL reserves the word, given in lower case: a bare name
// equal to one would not read back as a name.
bool is_reserved_word(std::string_view text);

// Whether `text` must stay quoted: anything but a lower-case ASCII name that
// is not a reserved word.
bool needs_quoting(std::string_view text);

// The quoting of a name the translation makes itself, or of a backtick name:
// none when bare is safe, the double quote otherwise. The output is read by
// PostgreSQL, which takes a backtick for an operator character, so no name
// keeps one; the rendering doubles any double quote inside.
std::optional<char> output_quote_style(std::string_view text);

}  // namespace qlint
