// The year test: the text order bounds, and the four digits that an accepted year must be once
// the blanks typed after it are dropped.
#include <gtest/gtest.h>

#include <string>

#include "dayfinder/year_answer.h"

namespace almanac {
namespace {

// The bounds compare as text, character by character: "19" and "2" fall between "1583" and "2100"
// and are admitted, "01600" sorts below on its first character, and "2100 " sorts after "2100"
// because it is longer.
TEST(YearAnswer, TextOrderAloneAdmitsTextsBetween1583And2100) {
  struct Case {
    std::string text;
    bool admitted;
  };
  const Case cases[] = {
      {"1583", true},   {"2100", true},   {"1582", false}, {"2101", false},
      {"01600", false}, {"abc", false},   {"", false},     {"19", true},
      {"1999 ", true},  {"2100 ", false}, {"2", true},     {"1600.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    EXPECT_EQ(in_year_order(c.text), c.admitted);
  }
}

TEST(YearAnswer, AcceptsFourDigitsInOrderAndReadsTheirHalves) {
  struct Case {
    std::string field;
    bool accepted;
    std::string text = "";
    float century = 0, year_of_century = 0;
  };
  // The blanks have to go before the order test: "2100   " is accepted here, though "2100 " fails
  // the text order above. A blank between digits, as in "19 99", still refuses the year.
  const Case cases[] = {
      {"1583", true, "1583", 15, 83},
      {"2100", true, "2100", 21, 0},
      {"1600", true, "1600", 16, 0},
      {"1907", true, "1907", 19, 7},
      {"1999 ", true, "1999", 19, 99},
      {"2100   ", true, "2100", 21, 0},
      {"1582", false},
      {"2101", false},
      {"01600", false},
      {"abc", false},
      {"", false},
      {"    ", false},
      {"2", false},
      {"19", false},
      {"21", false},
      {"1600.5", false},
      {"1999a", false},
      {"19 99", false},
      {"+199", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field: \"" + c.field + "\"");
    const auto year = accept_year(c.field);
    // ASSERT ends the test on a wrong verdict, so the fields below are read only from a year that
    // was both expected and present.
    ASSERT_EQ(year.has_value(), c.accepted);
    if (!year) continue;
    EXPECT_EQ(year->text, c.text);
    EXPECT_EQ(year->century, c.century);
    EXPECT_EQ(year->year_of_century, c.year_of_century);
  }
}

}  // namespace
}  // namespace almanac
