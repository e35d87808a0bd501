#pragma once

// Where two pieces of a rendering meet, the SQL reader must still see the
// tokens that each piece ends and begins with. A few joins would read back as
// something else: "-" then "-" opens a comment, as "/" then "*" does; a
// number then "." (or "." then a digit, or "." then ".5") is read as one
// number; "!" then "!" is another operator; ":" then a name, a number, "@" or
// "." is a parameter, and ":" then ":" a cast; two operator bytes may be read
// as one operator ("<" then "@", "|/" then "?"). The writer puts one blank
// between such pieces.

#include <string_view>

namespace qsql {

// What the writer knows of the two pieces beyond their texts: the name the
// written text ends with, if any, whether it ends with a "." straight after
// one, and whether the next piece is a bare name. MySQL reads a "." straight
// after a word as a step of its own, and the digits after it as a name
// (`t.5e3` is a table and a column named 5e3, `t..5e3` one named .5e3): such
// a name stays glued to its ".", because a blank there would make it a
// number. Anywhere else a "." then a digit starts a number, so a name that
// begins with a digit takes a blank. A stage name's part runs over the tokens
// glued to it, up to a blank, ";", a parenthesis or a ".", and its reader
// refuses any other: a piece that begins otherwise takes a blank after it.
struct PieceJoin {
  // Empty when the written text ends with no name.
  std::string_view ending_name;
  bool period_follows_name = false;
  bool next_is_name = false;
  bool written_ends_with_stage_name = false;
};

// Whether `next`, written straight after `written`, would merge with it into
// other tokens. Both texts are non-empty.
bool pieces_would_merge(std::string_view written, std::string_view next, PieceJoin join = {});

// An operator name's parts may be any token ("OPERATOR(. . _)", "1 .="), and
// its reader skips blanks around each ".". Whether the part written as `part`
// keeps its token with a "." glued after it (before it): a word, an operator
// or a quoted name does, where a number would take the "." in, and a "."
// before a digit, a "_" or another "." would start a number or no token.
bool period_may_follow_operator_part(std::string_view part);
bool period_may_precede_operator_part(std::string_view part);

}  // namespace qsql
