// The answer of one pass: the weekday of the date, on one line between the blanked question rows.
#pragma once

#include "console/console.h"
#include "dayfinder/day_query.h"

namespace almanac {

// Sets weekday_name, blanks the three question rows and row 13, and writes at row 8, column 31
// "<month><day as a number>,<year> is on <weekday>". Leaves the colours as they are.
void show_result(Console& console, DayQuery& query);

}  // namespace almanac
