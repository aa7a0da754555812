// The result line as the dialogue leaves it at the repeat question: the question rows blanked,
// the line at row 8 from column 31 with a blank on each side of the day and none after the comma,
// in the pass colours whatever the frame colour.
#include <gtest/gtest.h>

#include <string>

#include "dayfinder/dayfinder_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

constexpr std::size_t repeat_wait = 4;  // colour question, year, month, day, repeat question

TEST(ResultLine, FourthOfJuly1989OverTheTitleScreen) {
  const DialogueRun run = run_dialogue(dayfinder_dialogue, "n1989\rjul\r4\r");
  ASSERT_GT(run.host.waits().size(), repeat_wait);
  EXPECT_TRUE(matches_fixture(run.host.waits()[repeat_wait], "dayfinder-july-1989.txt"));
}

TEST(ResultLine, StandsBetweenBlankedRowsAndEndsWhereItsTextEnds) {
  struct Case {
    std::string keys;
    std::string line;
  };
  const Case cases[] = {
      {"y1989\rjul\r4\r", "July 4 ,1989 is on Tuesday"},
      {"y2015\rSep\r30\r", "September 30 ,2015 is on Wednesday"},  // the longest, to column 64
      {"y1999   \rjanuary\r15abc\r", "January 15 ,1999 is on Friday"},
      {"y2000\rFEB\r29\r", "February 29 ,2000 is on Tuesday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DialogueRun run = run_dialogue(dayfinder_dialogue, c.keys);
    ASSERT_GT(run.host.waits().size(), repeat_wait);
    const Screen& screen = run.host.waits()[repeat_wait];
    const int end = 30 + static_cast<int>(c.line.size());
    EXPECT_EQ(text_at(screen, {8, 30}, end - 28), " " + c.line + " ");
    for (int col = 31; col <= end; ++col) {
      EXPECT_EQ(screen.at(8, col).fg, 3) << "column " << col;
      EXPECT_EQ(screen.at(8, col).bg, 0) << "column " << col;
    }
    for (int row : {7, 9, 11, 13}) {
      EXPECT_EQ(text_at(screen, {row, 31}, 34), std::string(34, ' ')) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace almanac
