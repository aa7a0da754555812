// The months counted from March, and the day limits from the calendar's month lengths.
#include "dayfinder/day_months.h"

#include "calendar/year_class.h"

namespace almanac {

float shifted_month(Month month) {
  return static_cast<float>((month.number() + 9) % 12 + 1);
}

// The century and the year of the century are the whole values of two digits each.
float day_limit_in(Month month, float century, float year_of_century) {
  const int year = 100 * static_cast<int>(century) + static_cast<int>(year_of_century);
  return static_cast<float>(days_in_month(month, is_gregorian_leap_year(year)));
}

}  // namespace almanac
