// Whole month pages as the user sees them under the repeat question, their colours, and the
// lookups that give no layout.
#include <gtest/gtest.h>

#include <string>

#include "monthview/month_layout.h"
#include "monthview/monthview_dialogue.h"
#include "monthview/reform_year.h"
#include "monthview/year_pattern.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

// The page shown while the repeat question waits for its key.
Screen page_for(const std::string& keys) {
  const DialogueRun run = run_dialogue(monthview_dialogue, keys);
  return run.host.waits().back();
}

TEST(MonthviewPage, PagesMatchTheirFixtures) {
  struct Case {
    const char* keys;
    const char* fixture;
  };
  const Case cases[] = {
      // Starts on Sunday; October of a year other than 1582 has all 31 days and no note.
      {"n2000\roct\r", "monthview-october-2000.txt"},
      // 28 days from a Sunday: exactly rows 9 to 12.
      {"n2015\rfeb\r", "monthview-february-2015.txt"},
      // Starts on Saturday and needs six rows.
      {"n2000\rjan\r", "monthview-january-2000.txt"},
      {"n1582\roct\r", "monthview-october-1582.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_TRUE(matches_fixture(page_for(c.keys), c.fixture));
  }
}

TEST(MonthviewPage, IsCyanOnBlackWhateverTheFrameColour) {
  const Screen page = page_for("y2000\rjan\r");
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const Cell& cell = page.at(row, col);
      ASSERT_EQ(cell.fg, 3) << "row " << row << ", column " << col;
      ASSERT_EQ(cell.bg, 0) << "row " << row << ", column " << col;
    }
  }
}

TEST(MonthviewPage, ClassifyYear) {
  using Kind = YearPattern::Kind;
  struct Case {
    float year;
    YearPattern pattern;
  };
  const Case cases[] = {
      {1582.0f, {Kind::reform_year, ClassNumber{0}}},
      {1583.0f, {Kind::year_class, ClassNumber{16}}},
      {2000.0f, {Kind::year_class, ClassNumber{23}}},
      {2100.0f, {Kind::year_class, ClassNumber{15}}},
      {1582.5f, {}},
      {1999.5f, {}},
      {2101.0f, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classify_year(c.year), c.pattern) << "year " << c.year;
  }
}

TEST(MonthviewPage, NoLayoutWithoutAMonthOrForOctober1582) {
  for (int class_number = 10; class_number <= 23; ++class_number) {
    EXPECT_EQ(find_month_layout(ClassNumber{class_number}, Month{0}), std::nullopt)
        << "class " << class_number;
  }
  EXPECT_EQ(find_reform_layout(Month{0}), std::nullopt);
  EXPECT_EQ(find_reform_layout(october), std::nullopt);
}

}  // namespace
}  // namespace almanac
