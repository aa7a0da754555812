// Today as dayfinder's operand, with the date given as a value: the line for that date, and the
// refusal of a today outside the years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayfinder/dayfinder_arguments.h"

namespace almanac {
namespace {

constexpr CivilDate any_day{2000, Month{1}, 1};

ArgumentAnswer answer(std::vector<std::string> operands, CivilDate today = any_day) {
  return dayfinder_answer(operands, today);
}

TEST(DayfinderToday, IsTheLineOfTheDate) {
  struct Case {
    CivilDate today;
    std::vector<std::string> same;
  };
  const Case cases[] = {
      {{2100, Month{12}, 31}, {"2100", "dec", "31"}},  // the last day of the last year
      {{1583, Month{1}, 1}, {"1583", "jan", "1"}},
      {{2000, Month{2}, 29}, {"2000", "feb", "29"}},
  };
  for (const Case& c : cases) {
    for (const char* word : {"today", "NOW"}) {
      SCOPED_TRACE(word + date_text(c.today));
      const ArgumentAnswer today = answer({word}, c.today);
      EXPECT_EQ(today.refusal, "");
      EXPECT_EQ(today.pages, answer(c.same).pages);
    }
  }
}

TEST(DayfinderToday, TomorrowAndYesterdayAreTheDaysBeside) {
  struct Case {
    const char* word;
    CivilDate today;
    std::vector<std::string> same;
  };
  const Case cases[] = {
      {"tomorrow", {2026, Month{12}, 31}, {"2027", "jan", "1"}},
      {"YESTERDAY", {2027, Month{1}, 1}, {"2026", "dec", "31"}},
      {"Tomorrow", {2000, Month{2}, 28}, {"2000", "feb", "29"}},
      {"yesterday", {2100, Month{3}, 1}, {"2100", "feb", "28"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + date_text(c.today));
    const ArgumentAnswer day = answer({c.word}, c.today);
    EXPECT_EQ(day.refusal, "");
    EXPECT_EQ(day.pages, answer(c.same).pages);
  }
  EXPECT_EQ(answer({"tomorrow"}, {2100, Month{12}, 31}).refusal,
            "tomorrow (2101-01-01): 2101 is not a year from 1583 to 2100");
  EXPECT_EQ(answer({"yesterday"}, {1583, Month{1}, 1}).refusal,
            "yesterday (1582-12-31): 1582 is not a year from 1583 to 2100");
}

TEST(DayfinderToday, OutsideTheYearsIsRefusedNamingTheDate) {
  EXPECT_EQ(answer({"today"}, {2101, Month{1}, 1}).refusal,
            "today (2101-01-01): 2101 is not a year from 1583 to 2100");
  EXPECT_EQ(answer({"Now"}, {1582, Month{12}, 31}).refusal,
            "Now (1582-12-31): 1582 is not a year from 1583 to 2100");
  // Before the reform, the date in the Julian calendar: Gregorian 1582-10-10 is Julian 09-30.
  EXPECT_EQ(answer({"today"}, {1582, Month{10}, 10}).refusal,
            "today (1582-09-30): 1582 is not a year from 1583 to 2100");
}

}  // namespace
}  // namespace almanac
