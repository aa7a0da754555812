// Today as halfyear's operand, with the date given as a value: the two pages of its year, and
// the refusal of a today outside the years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halfyear/halfyear_arguments.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

ArgumentAnswer answer(std::vector<std::string> operands, CivilDate today) {
  return halfyear_answer(operands, today, [](ClassNumber class_number) {
    return year_file_lines(YearClass::from_number(class_number));
  });
}

TEST(HalfyearToday, IsTheYearHoldingTheDate) {
  const CivilDate any_day{2000, Month{1}, 1};
  for (const CivilDate today : {CivilDate{1583, Month{1}, 1}, CivilDate{2100, Month{12}, 31}}) {
    for (const char* word : {"today", "NOW"}) {
      SCOPED_TRACE(word + date_text(today));
      const ArgumentAnswer shown = answer({word}, today);
      EXPECT_EQ(shown.refusal, "");
      ASSERT_EQ(shown.pages.size(), 2u);
      EXPECT_EQ(shown.pages, answer({std::to_string(today.year)}, any_day).pages);
    }
  }
}

TEST(HalfyearToday, TomorrowAndYesterdayAreTheYearsOfTheDaysBeside) {
  const CivilDate any_day{2000, Month{1}, 1};
  EXPECT_EQ(answer({"tomorrow"}, {2026, Month{12}, 31}).pages, answer({"2027"}, any_day).pages);
  EXPECT_EQ(answer({"Yesterday"}, {2027, Month{1}, 1}).pages, answer({"2026"}, any_day).pages);
  EXPECT_EQ(answer({"tomorrow"}, {2100, Month{12}, 31}).refusal,
            "tomorrow (2101-01-01): 2101 is not a year from 1583 to 2100");
}

// Today's day number on the page of its half, in the block of its month.
TEST(HalfyearToday, FindsTodaysCellInItsMonth) {
  struct Case {
    CivilDate today;
    CellRun cell;
  };
  const Case cases[] = {
      {{2027, Month{1}, 3}, {0, 6, 4, 4}},      // a Sunday in January's second week row
      {{2027, Month{6}, 6}, {0, 15, 56, 56}},   // a Sunday, the first column of June
      {{2027, Month{6}, 30}, {0, 18, 64, 65}},  // a Wednesday, June's fifth row
      {{2027, Month{8}, 15}, {1, 7, 29, 30}},   // a Sunday, August's third row, on page 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(date_text(c.today));
    const ArgumentAnswer shown = answer({"2027"}, c.today);
    ASSERT_TRUE(shown.today.has_value());
    EXPECT_EQ(*shown.today, c.cell);
  }
  EXPECT_FALSE(answer({"2026"}, {2027, Month{1}, 3}).today.has_value());
}

TEST(HalfyearToday, OutsideTheYearsIsRefusedNamingTheDate) {
  EXPECT_EQ(answer({"now"}, {1582, Month{12}, 31}).refusal,
            "now (1582-12-31): 1582 is not a year from 1583 to 2100");
  EXPECT_EQ(answer({"Today"}, {2101, Month{1}, 1}).refusal,
            "Today (2101-01-01): 2101 is not a year from 1583 to 2100");
}

}  // namespace
}  // namespace almanac
