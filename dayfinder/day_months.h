// This program's months: each month counted from March and its largest day number.
#pragma once

#include <array>

namespace almanac {

struct DayMonth {
  float shifted_month;  // March 1 .. December 10, January 11, February 12
  float day_limit;      // February's 29 holds for leap years only (see day_limit_in)
};

// In calendar order, January first.
extern const std::array<DayMonth, 12> day_months;

// The month's entry for a month number 1..12.
const DayMonth& day_month(int month);

// Whether a year given as its century and year of the century is a Gregorian leap year.
bool is_leap_year(float century, float year_of_century);

// The largest day number of a month in a given year: 28 for February of a common year, the
// table's limit otherwise.
float day_limit_in(int month, float century, float year_of_century);

}  // namespace almanac
