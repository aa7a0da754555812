// The answers of one pass: the year's range, and the page of the chosen month in the chosen year.
#pragma once

#include "calendar/month_names.h"
#include "calendar/year_range.h"
#include "console/console.h"
#include "monthview/year_pattern.h"

namespace almanac {

inline constexpr YearRange monthview_years{1582, 2100};

// Draws the page of the month in a year with a pattern (October 1582 on its own page, the other
// months of 1582 from their own layouts); false, with nothing drawn, when no month was matched.
bool draw_month_answer(Console& console, float year, const YearPattern& pattern,
                       const MonthMatch& month);

}  // namespace almanac
