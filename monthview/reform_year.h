// The reform year 1582: January to September by the Julian calendar, November and December by
// the Gregorian calendar, and October on a fixed page without the ten dropped days.
#pragma once

#include <optional>

#include "console/console.h"
#include "monthview/month_layout.h"

namespace almanac {

// The layout of a month of 1582: January to September by the Julian calendar, November and
// December by the Gregorian; none for October and for a month out of range.
std::optional<MonthLayout> find_reform_layout(Month month);

// The page head, the grid from the 4th straight to the 15th, the frame, and the three-line note
// on the reform under it on rows 17..19.
void draw_october_1582(Console& console);

}  // namespace almanac
