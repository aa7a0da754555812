// This program's months: each month counted from March and its largest day number.
#pragma once

#include "calendar/calendar_types.h"

namespace almanac {

// March 1 .. December 10, January 11, February 12.
float shifted_month(Month month);

// The largest day number of a month in the year given as its century and year of the century:
// the calendar's month length, so February has 29 days in a leap year only.
float day_limit_in(Month month, float century, float year_of_century);

}  // namespace almanac
