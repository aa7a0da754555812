// Both six-month pages of every year, against the calendar as std::chrono sees it, drawn from the
// generated year files' content as the program reads it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "halfyear/half_year_page.h"
#include "halfyear/title_lines.h"
#include "halfyear/year_file.h"
#include "tests/halfyear/calendar_oracle.h"
#include "tests/support/class_oracle.h"
#include "tests/support/screen_text.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

// The 24 lines of each class as the reader takes them from the generated file text.
std::array<YearLines, 14> generated_lines() {
  std::array<YearLines, 14> lines;
  for (int number = 10; number <= 23; ++number) {
    const YearFileReading reading =
        read_year_fields(year_file_text(YearClass::from_number(ClassNumber{number})));
    EXPECT_TRUE(reading.lines) << reading.failure;
    if (reading.lines) lines[static_cast<std::size_t>(number - 10)] = *reading.lines;
  }
  return lines;
}

::testing::AssertionResult shows_page(const Screen& screen, int page, int year) {
  const std::array<std::string, 25> expected = oracle_page(page, year);
  for (int row = 1; row <= Screen::rows; ++row) {
    const std::string& want = expected[static_cast<std::size_t>(row - 1)];
    if (row_text(screen, row) != want) {
      return ::testing::AssertionFailure()
             << "page " << page << " row " << row << "\n  expected: |" << want << "|\n  actual:   |"
             << row_text(screen, row) << "|";
    }
  }
  for (const Cell& cell : screen.cells) {
    if (cell.fg != 3 || cell.bg != 0) return ::testing::AssertionFailure() << "a cell not 3 on 0";
  }
  if (screen.cursor.row != 20 || screen.cursor.col != 1) {
    return ::testing::AssertionFailure()
           << "cursor at " << screen.cursor.row << "," << screen.cursor.col;
  }
  return ::testing::AssertionSuccess();
}

// Page 1 replaces the title screen; page 2 over page 1 leaves exactly what page 2 alone shows.
TEST(HalfYearPages, EveryYearShowsItsCalendarAndPageTwoCoversPageOne) {
  const std::array<YearLines, 14> lines = generated_lines();
  for (int year = 1583; year <= 2100; ++year) {
    SCOPED_TRACE(year);
    const YearLines& year_lines = lines[static_cast<std::size_t>(oracle_class_number(year) - 10)];
    MemoryHost host;
    Console console(host, host);
    draw_title_screen(console, 4, halfyear_title_lines);
    draw_half_year_page(console, 1, static_cast<float>(year), year_lines);
    ASSERT_TRUE(shows_page(console.screen(), 1, year));
    draw_half_year_page(console, 2, static_cast<float>(year), year_lines);
    ASSERT_TRUE(shows_page(console.screen(), 2, year));

    Console fresh(host, host);
    fresh.set_colours(3, 8);
    fresh.clear_screen();
    draw_half_year_page(fresh, 2, static_cast<float>(year), year_lines);
    ASSERT_EQ(console.screen().cells, fresh.screen().cells);
  }
}

// The lines are printed as they are, from column 1: whatever a file holds lands on the page.
TEST(HalfYearPages, PrintTheFileLinesAsTheyAre) {
  YearLines lines;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k] = WeekRow("line " + std::to_string(k + 1));
  }
  MemoryHost host;
  Console console(host, host);
  draw_half_year_page(console, 2, 2000, lines);
  EXPECT_EQ(row_text(console.screen(), 5).substr(0, 8), "line 13 ");
  EXPECT_EQ(row_text(console.screen(), 19).substr(0, 8), "line 24 ");
  EXPECT_EQ(row_text(console.screen(), 1).substr(34, 6), " 2000 ");
}

}  // namespace
}  // namespace almanac
