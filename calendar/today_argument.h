// Today as an operand: the words that stand for it, and the date the edge read for it, which the
// argument forms take as a value so that they stay free of the clock.
#pragma once

#include <string>
#include <string_view>

#include "calendar/calendar_types.h"

namespace almanac {

// A day as the local clock names it; the year may lie outside every program's years.
struct CivilDate {
  int year;
  Month month;
  int day;
};

// "today" or "now", in any case.
bool names_today(std::string_view operand);

// "2026-12-25": four digits of the year at least, two of the month and the day.
std::string date_text(CivilDate date);

// How a refusal names the date a today stood for: "today (2101-01-01)", the word as typed.
std::string today_named(std::string_view word, CivilDate date);

}  // namespace almanac
