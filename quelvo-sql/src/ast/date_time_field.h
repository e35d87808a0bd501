/*
 * Models a date/time unit as a variant with one alternative per unit, paired with a table of SQL
 * spellings in the same order. The position of the alternative held in `kind` is the index of its
 * text, so the variant list and the table have to change together. `Week` and `Custom` are spelled
 * out as structs because they carry identifiers.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ast/ident.h"
#include "ast/unit_kind.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;

// A date/time unit, as EXTRACT, INTERVAL, CEIL and FLOOR name it.
struct DateTimeField {
  QSQL_UNIT_KIND(Year);
  QSQL_UNIT_KIND(Years);
  QSQL_UNIT_KIND(Month);
  QSQL_UNIT_KIND(Months);
  // An empty `weekday` stands for plain WEEK; a present one is written after that name, so both
  // forms share the single table entry "WEEK".
  struct Week {
    std::optional<Ident> weekday;
    QSQL_MEMBERS(weekday)
    bool operator==(const Week&) const = default;
  };
  QSQL_UNIT_KIND(Weeks);
  QSQL_UNIT_KIND(Day);
  QSQL_UNIT_KIND(DayOfWeek);
  QSQL_UNIT_KIND(DayOfYear);
  QSQL_UNIT_KIND(Days);
  QSQL_UNIT_KIND(Date);
  QSQL_UNIT_KIND(Datetime);
  QSQL_UNIT_KIND(Hour);
  QSQL_UNIT_KIND(Hours);
  QSQL_UNIT_KIND(Minute);
  QSQL_UNIT_KIND(Minutes);
  QSQL_UNIT_KIND(Second);
  QSQL_UNIT_KIND(Seconds);
  QSQL_UNIT_KIND(Century);
  QSQL_UNIT_KIND(Decade);
  QSQL_UNIT_KIND(Dow);
  QSQL_UNIT_KIND(Doy);
  QSQL_UNIT_KIND(Epoch);
  QSQL_UNIT_KIND(Isodow);
  QSQL_UNIT_KIND(Isoyear);
  QSQL_UNIT_KIND(IsoWeek);
  QSQL_UNIT_KIND(Julian);
  QSQL_UNIT_KIND(Microsecond);
  QSQL_UNIT_KIND(Microseconds);
  QSQL_UNIT_KIND(Millenium);  // both spellings are accepted and kept apart
  QSQL_UNIT_KIND(Millennium);
  QSQL_UNIT_KIND(Millisecond);
  QSQL_UNIT_KIND(Milliseconds);
  QSQL_UNIT_KIND(Nanosecond);
  QSQL_UNIT_KIND(Nanoseconds);
  QSQL_UNIT_KIND(Quarter);
  QSQL_UNIT_KIND(Time);
  QSQL_UNIT_KIND(Timezone);
  QSQL_UNIT_KIND(TimezoneAbbr);
  QSQL_UNIT_KIND(TimezoneHour);
  QSQL_UNIT_KIND(TimezoneMinute);
  QSQL_UNIT_KIND(TimezoneRegion);
  QSQL_UNIT_KIND(NoDateTime);  // CEIL and FLOOR without a field
  // Holds a unit as an identifier instead of a fixed name, which is why it has no table entry.
  struct Custom {
    Ident name;
    QSQL_MEMBERS(name)
    bool operator==(const Custom&) const = default;
  };

  // The order here is the index into kDateTimeFieldTexts: Year is 0 and gives "YEAR", Week is 4
  // and gives "WEEK". `Custom` has to stay last, at 43, one past the final text, or the kinds
  // after it would pick up the wrong names.
  Variant<Year, Years, Month, Months, Week, Weeks, Day, DayOfWeek, DayOfYear, Days, Date,
          Datetime, Hour, Hours, Minute, Minutes, Second, Seconds, Century, Decade, Dow, Doy,
          Epoch, Isodow, Isoyear, IsoWeek, Julian, Microsecond, Microseconds, Millenium,
          Millennium, Millisecond, Milliseconds, Nanosecond, Nanoseconds, Quarter, Time,
          Timezone, TimezoneAbbr, TimezoneHour, TimezoneMinute, TimezoneRegion, NoDateTime,
          Custom>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(DateTimeField)
  void fmt(Writer& w) const;
};

// The SQL name of every kind except `Custom` (which writes its identifier),
// indexed by the kind's position. `Week` writes its weekday after this name.
inline constexpr std::array<std::string_view, 43> kDateTimeFieldTexts = {
    "YEAR",         "YEARS",         "MONTH",          "MONTHS",          "WEEK",
    "WEEKS",        "DAY",           "DAYOFWEEK",      "DAYOFYEAR",       "DAYS",
    "DATE",         "DATETIME",      "HOUR",           "HOURS",           "MINUTE",
    "MINUTES",      "SECOND",        "SECONDS",        "CENTURY",         "DECADE",
    "DOW",          "DOY",           "EPOCH",          "ISODOW",          "ISOYEAR",
    "ISOWEEK",      "JULIAN",        "MICROSECOND",    "MICROSECONDS",    "MILLENIUM",
    "MILLENNIUM",   "MILLISECOND",   "MILLISECONDS",   "NANOSECOND",      "NANOSECONDS",
    "QUARTER",      "TIME",          "TIMEZONE",       "TIMEZONE_ABBR",   "TIMEZONE_HOUR",
    "TIMEZONE_MINUTE", "TIMEZONE_REGION", "NODATETIME",
};
// The extra 1 accounts for `Custom`: 43 texts + 1 = 44 alternatives. Only the counts are compared,
// so two swapped entries still compile and would print each other's names.
static_assert(kDateTimeFieldTexts.size() + 1 ==
              variant_size_v<decltype(DateTimeField::kind)>);

}  // namespace qsql
