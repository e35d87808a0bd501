#pragma once

// A string written out where PostgreSQL expects a value of another type is
// read by that type's input, which refuses what is not one; MySQL converts
// any string leniently, to a zero or a part of it. Only some texts are the
// same value to both.

#include <string_view>

#include "mysql/type_class.h"

namespace qlint {

// Whether both engines read the text as the same value of the class: a
// plain decimal for a number (no fraction for an integer; an exponent too
// for a floating-point number, in its range), "YYYY-MM-DD" for
// a date, "h:mm[:ss[.f]]" within the day for a time, a date with or without
// "hh:mm:ss[.f]" for a date and time, '0' or '1' for a boolean, a text
// without a backslash for bytes (but a BIT's). Any text is text; of another
// class, none.
bool text_reads_alike(std::string_view text, const TypeClass& type);

// Whether PostgreSQL writes the date or time it reads of the text as the
// text itself: "YYYY-MM-DD" for a date, "hh:mm:ss" for a time, a date and
// "hh:mm:ss" for a date and time. False for another class.
bool text_written_back(std::string_view text, const TypeClass& type);

}  // namespace qlint
