// The weekday formula on the dates that probe its corners: the year before for January and
// February, the century turn, and the negative sum that floor division must carry.
#include <gtest/gtest.h>

#include <string>

#include "dayfinder/weekday.h"

namespace almanac {
namespace {

TEST(WeekdayOf, GivesTheRemainderOfTheFormula) {
  struct Case {
    std::string date;
    float century, year_of_century, shifted_month, day;
    std::string_view weekday;
  };
  const Case cases[] = {
      {"1 January 1583, the first date", 15, 83, 11, 1, "Saturday"},
      {"31 December 2100, the last date", 21, 0, 10, 31, "Friday"},
      {"1 January 2000, year 99 of the century before", 20, 0, 11, 1, "Saturday"},
      {"1 January 2100, year 99 of the century before", 21, 0, 11, 1, "Friday"},
      {"29 February 2000", 20, 0, 12, 29, "Tuesday"},
      {"29 February 1600", 16, 0, 12, 29, "Tuesday"},
      {"29 February 1900, the formula's 1 March 1900", 19, 0, 12, 29, "Thursday"},
      {"1 March 2100, a negative sum of -34", 21, 0, 1, 1, "Monday"},
      {"4 July 1989", 19, 89, 5, 4, "Tuesday"},
      {"14 September 1752, Gregorian throughout", 17, 52, 7, 14, "Thursday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const float remainder = weekday_of(c.century, c.year_of_century, c.shifted_month, c.day);
    ASSERT_GE(remainder, 0.0f);
    ASSERT_LE(remainder, 6.0f);
    EXPECT_EQ(weekday_names[static_cast<std::size_t>(remainder)], c.weekday);
  }
}

}  // namespace
}  // namespace almanac
