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

TEST(HalfyearToday, OutsideTheYearsIsRefusedNamingTheDate) {
  EXPECT_EQ(answer({"now"}, {1582, Month{12}, 31}).refusal,
            "now (1582-12-31): 1582 is not a year from 1583 to 2100");
  EXPECT_EQ(answer({"Today"}, {2101, Month{1}, 1}).refusal,
            "Today (2101-01-01): 2101 is not a year from 1583 to 2100");
}

}  // namespace
}  // namespace almanac
