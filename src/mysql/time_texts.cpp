/*
 * Checks whether a text is a date, a time of day or a span beyond one day, without converting it.
 * Small readers each take a piece off the front of a string_view, and a text passes when the
 * pieces fit and nothing is left over. The public functions get their view by value, so the
 * caller's text stays whole.
 */
#include "mysql/time_texts.h"

#include <cstddef>
#include <optional>

#include "util/ascii.h"

namespace qlint {

namespace {

// The digits at the front of `text`, taken off it; none when it starts with
// no digit or has more than `most`.
std::optional<unsigned> take_number(std::string_view& text, std::size_t most) {
  std::size_t digits = 0;
  unsigned value = 0;
  while (digits < text.size() && qsql::is_ascii_digit(text[digits])) {
    // Checked before the digit is added, which bounds the value. On failure `text` is left as it
    // was: "123" with `most` 2 gives nothing and loses no digits.
    if (digits == most) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

bool take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

struct Clock {
  unsigned hours = 0;
  // Whether anything after the hours is not zero.
  bool past_the_hour = false;
};

// "h:mm[:ss[.f]]", hours of any count; none for another text.
std::optional<Clock> clock_of(std::string_view text) {
  Clock clock;
  // Three digits hold the largest MySQL hour, 838; a fourth makes the text unreadable here.
  const std::optional<unsigned> hours = take_number(text, 3);
  if (!hours || !take(text, ':')) return std::nullopt;
  clock.hours = *hours;
  const std::optional<unsigned> minutes = take_number(text, 2);
  if (!minutes || *minutes > 59) return std::nullopt;
  // Gathered so that "24:00:00.0" can be told from "24:00:00.5", since 24 hours exactly is still
  // within the day.
  clock.past_the_hour = *minutes != 0;
  if (take(text, ':')) {
    const std::optional<unsigned> seconds = take_number(text, 2);
    if (!seconds || *seconds > 59) return std::nullopt;
    clock.past_the_hour = clock.past_the_hour || *seconds != 0;
    if (take(text, '.')) {
      const std::optional<unsigned> fraction = take_number(text, 6);
      if (!fraction) return std::nullopt;
      clock.past_the_hour = clock.past_the_hour || *fraction != 0;
    }
  }
  // Anything left over, as in "12:30 PM", refuses the text.
  if (!text.empty()) return std::nullopt;
  return clock;
}

bool leap_year(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "YYYY-MM-DD" at the front of `text`, taken off it.
bool take_date(std::string_view& text) {
  // The length is tested first, so the fixed positions below exist.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  std::string_view year_text = text.substr(0, 4);
  std::string_view month_text = text.substr(5, 2);
  std::string_view day_text = text.substr(8, 2);
  const std::optional<unsigned> year = take_number(year_text, 4);
  const std::optional<unsigned> month = take_number(month_text, 2);
  const std::optional<unsigned> day = take_number(day_text, 2);
  // Each piece must be digits throughout: "1a" as a month reads 1 but leaves "a".
  if (!year || !month || !day || !year_text.empty() || !month_text.empty() || !day_text.empty()) return false;
  constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month's range has to be settled before it indexes kDays.
  if (*year == 0 || *month == 0 || *month > 12 || *day == 0) return false;
  // February gets its 29th day in 2024 and 2000, but not in 1900.
  const unsigned days = kDays[*month - 1] + (*month == 2 && leap_year(*year) ? 1 : 0);
  if (*day > days) return false;
  text.remove_prefix(10);
  return true;
}

}  // namespace

// take_date shortens `text`, so the emptiness test has to follow it.
bool date_text(std::string_view text) { return take_date(text) && text.empty(); }

bool date_time_text(std::string_view text) {
  if (!take_date(text)) return false;
  // A date without a time passes too.
  if (text.empty()) return true;
  if (!take(text, ' ')) return false;
  // Both read hours of two digits alone in a date and time.
  return text.size() >= 5 && text[2] == ':' && time_of_day_text(text) && !text.starts_with("24");
}

bool time_of_day_text(std::string_view text) {
  const std::optional<Clock> clock = clock_of(text);
  // "24:00:00" passes and "24:00:01" does not.
  return clock && (clock->hours < 24 || (clock->hours == 24 && !clock->past_the_hour));
}

bool time_beyond_the_day(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.starts_with('-')) return true;
  const std::optional<Clock> clock = clock_of(text);
  // Complements time_of_day_text for a clock that can be read; for an unreadable one both are
  // false.
  return clock && (clock->hours > 24 || (clock->hours == 24 && clock->past_the_hour));
}

}  // namespace qlint
