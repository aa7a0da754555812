// The month table of the weekday finder and the leap-year rule that trims February.
#include "dayfinder/day_months.h"

#include <cmath>
#include <cstddef>

namespace almanac {

const std::array<DayMonth, 12> day_months = {{
    {11, 31},  // January
    {12, 29},  // February
    {1, 31},   // March
    {2, 30},   // April
    {3, 31},   // May
    {4, 30},   // June
    {5, 31},   // July
    {6, 31},   // August
    {7, 30},   // September
    {8, 31},   // October
    {9, 30},   // November
    {10, 31},  // December
}};

const DayMonth& day_month(int month) {
  return day_months[static_cast<std::size_t>(month - 1)];
}

bool is_leap_year(float century, float year_of_century) {
  // A century year is a leap year only when its century is divisible by 4 (1600, 2000).
  if (year_of_century == 0) return std::fmod(century, 4.0f) == 0;
  return std::fmod(year_of_century, 4.0f) == 0;
}

float day_limit_in(int month, float century, float year_of_century) {
  constexpr int february = 2;
  if (month == february && !is_leap_year(century, year_of_century)) return 28;
  return day_month(month).day_limit;
}

}  // namespace almanac
