// Today as monthview's operand, with the clock's date given as a value: the month holding it, in
// every spelling of the words, the days beside it, the clock's dates before the reform taken in
// the Julian calendar, and the refusal of a today outside the years.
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
    std::vector<std::string> words;
    CivilDate clock;
    std::vector<std::string> same;
  };
  const std::vector<std::string> today_words = {"today", "now", "TODAY", "Now"};
  const Case cases[] = {
      {today_words, {2000, Month{2}, 29}, {"2000", "feb"}},
      {today_words, {2100, Month{12}, 31}, {"2100", "dec"}},  // the last day of the last year
      {today_words, {1582, Month{10}, 15}, {"1582", "oct"}},  // the reform's first day
      // Before the reform the clock's Gregorian date is a Julian one ten days earlier.
      {today_words, {1582, Month{10}, 10}, {"1582", "sep"}},
      {today_words, {1582, Month{10}, 14}, {"1582", "oct"}},  // Julian 4 October
      {today_words, {1582, Month{1}, 11}, {"1582", "jan"}},   // Julian 1 January
      {{"tomorrow", "Tomorrow"}, {1999, Month{12}, 31}, {"2000", "jan"}},
      {{"yesterday", "YESTERDAY"}, {2000, Month{1}, 1}, {"1999", "dec"}},
      {{"yesterday"}, {2000, Month{3}, 1}, {"2000", "feb"}},
      {{"tomorrow"}, {1582, Month{10}, 14}, {"1582", "oct"}},  // Julian 4, then the 15th
  };
  for (const Case& c : cases) {
    for (const std::string& word : c.words) {
      SCOPED_TRACE(word + " " + date_text(c.clock));
      const ArgumentAnswer today = answer({word}, c.clock);
      EXPECT_EQ(today.refusal, "");
      EXPECT_EQ(today.pages, answer(c.same).pages);
    }
  }
}

TEST(MonthviewToday, OutsideTheYearsIsRefusedNamingTheDateAsThePagesWould) {
  struct Case {
    std::vector<std::string> operands;
    CivilDate clock;
    std::string refusal;
  };
  const Case cases[] = {
      {{"today"}, {2101, Month{1}, 1}, "today (2101-01-01): 2101 is not a year from 1582 to 2100"},
      {{"tomorrow"},
       {2100, Month{12}, 31},
       "tomorrow (2101-01-01): 2101 is not a year from 1582 to 2100"},
      // Gregorian 1582-01-10 is Julian 1581-12-31.
      {{"NOW"}, {1582, Month{1}, 10}, "NOW (1581-12-31): 1581 is not a year from 1582 to 2100"},
      {{"yesterday"},
       {1582, Month{1}, 11},
       "yesterday (1581-12-31): 1581 is not a year from 1582 to 2100"},
      // A month alone is this year's.
      {{"jan"}, {2101, Month{3}, 1}, "today (2101-03-01): 2101 is not a year from 1582 to 2100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operands.front());
    const ArgumentAnswer refused = answer(c.operands, c.clock);
    EXPECT_EQ(refused.refusal, c.refusal);
    EXPECT_TRUE(refused.pages.empty());
  }
}

// A month name alone is that month of the clock's year, a number alone stays a year; -3 without
// operands is this month and its neighbours.
TEST(MonthviewToday, AMonthAloneAndMinusThreeGoByTheClock) {
  struct Case {
    std::vector<std::string> operands;
    bool three_months;
    CivilDate clock;
    std::vector<std::vector<std::string>> same;
  };
  const Case cases[] = {
      {{"jan"}, false, {2027, Month{1}, 3}, {{"2027", "jan"}}},
      {{"December"}, false, {2027, Month{1}, 3}, {{"2027", "dec"}}},
      {{"OCT"}, false, {1582, Month{12}, 1}, {{"1582", "oct"}}},
      {{}, true, {2027, Month{1}, 3}, {{"2026", "dec"}, {"2027", "jan"}, {"2027", "feb"}}},
      {{}, true, {2100, Month{12}, 31}, {{"2100", "nov"}, {"2100", "dec"}}},
      {{"feb"}, true, {2027, Month{1}, 3}, {{"2027", "jan"}, {"2027", "feb"}, {"2027", "mar"}}},
      {{"tomorrow"},
       true,
       {2026, Month{12}, 31},
       {{"2026", "dec"}, {"2027", "jan"}, {"2027", "feb"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.operands.size()) + " " + date_text(c.clock));
    const ArgumentAnswer given = monthview_answer(c.operands, c.clock, c.three_months);
    EXPECT_EQ(given.refusal, "");
    std::vector<Screen> expected;
    for (const std::vector<std::string>& same : c.same) {
      const std::vector<Screen> pages = answer(same).pages;
      expected.insert(expected.end(), pages.begin(), pages.end());
    }
    EXPECT_EQ(given.pages, expected);
  }
  EXPECT_EQ(answer({"2"}, {2027, Month{1}, 3}).refusal, "2 is not a year from 1582 to 2100");
}

// Today's cell: the day number alone on its page, on the month page that holds it; none on the
// pages of other months.
TEST(MonthviewToday, FindsTodaysCellOnItsPage) {
  struct Case {
    std::vector<std::string> operands;
    CivilDate clock;
    CellRun cell;
  };
  // January 2027 begins on a Friday (column 46): the 3rd is on Sunday of the second row, at
  // column 22; the 31st on Sunday of the sixth.
  const Case cases[] = {
      {{"2027", "jan"}, {2027, Month{1}, 3}, {0, 10, 22, 22}},
      {{"now"}, {2027, Month{1}, 31}, {0, 14, 22, 23}},
      {{"2027"}, {2027, Month{2}, 1}, {1, 9, 27, 27}},           // a Monday, on page 2
      {{"1582", "oct"}, {1582, Month{10}, 15}, {0, 9, 47, 48}},  // after the 4th on its row
      {{"1582", "oct"}, {1582, Month{10}, 14}, {0, 9, 42, 42}},  // Julian 4 October
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operands.front() + " " + date_text(c.clock));
    const ArgumentAnswer shown = answer(c.operands, c.clock);
    ASSERT_TRUE(shown.today.has_value());
    EXPECT_EQ(*shown.today, c.cell);
  }
  EXPECT_FALSE(answer({"2027", "feb"}, {2027, Month{1}, 3}).today.has_value());
  EXPECT_FALSE(answer({"2026", "jan"}, {2027, Month{1}, 3}).today.has_value());
}

}  // namespace
}  // namespace almanac
