#pragma once

// Where two pieces of a rendering meet, the SQL reader must still see the
// tokens that each piece ends and begins with. A few joins would read back as
// something else: "-" then "-" opens a comment, as "/" then "*" does; a
// number then "." (or "." then a digit) is read as one number; "!" then "!" is
// another operator; ":" then a name or a number is a parameter, and ":" then
// ":" a cast. The writer puts one blank between such pieces.

#include <string_view>

namespace qsql {

// Whether `next`, written straight after `written`, would merge with it into
// other tokens. Both texts are non-empty.
bool pieces_would_merge(std::string_view written, std::string_view next);

}  // namespace qsql
