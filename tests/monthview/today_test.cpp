// Today as monthview's operand, with the date given as a value: the month holding it, in every
// spelling of the two words, and the refusal of a today outside the years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monthview/monthview_arguments.h"

namespace almanac {
namespace {

constexpr CivilDate any_day{2000, Month{1}, 1};

ArgumentAnswer answer(std::vector<std::string> operands, CivilDate today = any_day) {
  return monthview_answer(operands, today);
}

TEST(MonthviewToday, IsTheMonthHoldingTheDate) {
  struct Case {
    CivilDate today;
    std::vector<std::string> same;
  };
  const Case cases[] = {
      {{2000, Month{2}, 29}, {"2000", "feb"}},
      {{2100, Month{12}, 31}, {"2100", "dec"}},  // the last day of the last year
      {{1582, Month{10}, 15}, {"1582", "oct"}},  // the reform's own page
      {{1582, Month{1}, 1}, {"1582", "jan"}},
  };
  for (const Case& c : cases) {
    for (const char* word : {"today", "now", "TODAY", "Now"}) {
      SCOPED_TRACE(word + date_text(c.today));
      const ArgumentAnswer today = answer({word}, c.today);
      EXPECT_EQ(today.refusal, "");
      EXPECT_EQ(today.pages, answer(c.same).pages);
    }
  }
}

TEST(MonthviewToday, OutsideTheYearsIsRefusedNamingTheDate) {
  EXPECT_EQ(answer({"today"}, {2101, Month{1}, 1}).refusal,
            "today (2101-01-01): 2101 is not a year from 1582 to 2100");
  EXPECT_EQ(answer({"NOW"}, {1581, Month{12}, 31}).refusal,
            "NOW (1581-12-31): 1581 is not a year from 1582 to 2100");
  EXPECT_TRUE(answer({"now"}, {1581, Month{12}, 31}).pages.empty());
}

}  // namespace
}  // namespace almanac
