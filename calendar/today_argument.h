// Today as an operand: the words that stand for it and for the days beside it, and the date the
// edge read for it, which the argument forms take as a value so that they stay free of the clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"

namespace almanac {

// A day as a calendar names it; the year may lie outside every program's years.
struct CivilDate {
  int year;
  Month month;
  int day;
  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// "today" or "now", in any case; "tomorrow" and "yesterday" too.
bool names_today(std::string_view operand);

// The day an operand names, from the clock's date: today or now the clock's day, tomorrow the one
// after it, yesterday the one before; none for any other text. The clock counts in the Gregorian
// calendar; a day before 15 October 1582 comes in the Julian calendar, which the pages of those
// years follow.
std::optional<CivilDate> named_day(std::string_view operand, CivilDate clock);

// "2026-12-25": four digits of the year at least, two of the month and the day.
std::string date_text(CivilDate date);

// How a refusal names the date a today stood for: "today (2101-01-01)", the word as typed.
std::string today_named(std::string_view word, CivilDate date);

}  // namespace almanac
