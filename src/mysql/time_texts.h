#pragma once

// MySQL's TIME is a span of -838:59:59 to 838:59:59, PostgreSQL's a time of
// day from 00:00:00 to 24:00:00: a text MySQL reads as a time PostgreSQL
// reads alike only within the day, and not at all beyond it.

#include <string_view>

namespace qlint {

// Whether PostgreSQL's TIME reads the text as MySQL's does: hours, minutes
// and, if written, seconds and their fraction, "h:mm[:ss[.f]]", from
// 00:00:00 to 24:00:00.
bool time_of_day_text(std::string_view text);

// Whether the text is a MySQL time PostgreSQL refuses as a date or time of
// any type: a negative one, or one of more than 24 hours.
bool time_beyond_the_day(std::string_view text);

// Whether both read the text as the same date: "YYYY-MM-DD", a day the
// month has, of a year from 1 to 9999. MySQL reads other texts leniently
// (or as a zero date), PostgreSQL refuses them.
bool date_text(std::string_view text);

// The same of a date and time: a date, then " hh:mm:ss[.f]" within the day.
bool date_time_text(std::string_view text);

}  // namespace qlint
