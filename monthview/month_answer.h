// The answers of one pass: the year's range, and the page of the chosen month in the chosen year.
#pragma once

#include <optional>

#include "calendar/month_names.h"
#include "console/console.h"
#include "monthview/year_pattern.h"

namespace almanac {

inline constexpr int monthview_first_year = 1582;
inline constexpr int monthview_last_year = 2100;

// Whether a year answer lies in 1582..2100; none, a number beyond the single-precision range,
// does not.
bool year_in_range(std::optional<float> year);

// Draws the page of the month in a year with a pattern (October 1582 on its own page, the other
// months of 1582 from their own layouts); false, with nothing drawn, when no month was matched.
bool draw_month_answer(Console& console, float year, const YearPattern& pattern,
                       const MonthMatch& month);

}  // namespace almanac
