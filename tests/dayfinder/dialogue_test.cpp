// The weekday dialogue on a memory host: which answers are taken, which start the pass over, and
// how the run repeats and ends. Every run answers the colour question first, so waits()[1] is the
// fresh title screen with the year prompt; the month, day and repeat questions follow as
// waits()[2], [3] and [4] when every answer is taken.
#include <gtest/gtest.h>

#include <string>

#include "console/key.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "tests/support/dialogue_run.h"

namespace almanac {
namespace {

// Each test types a string of keys, runs the whole dialogue on a memory host and only afterwards
// looks at the screens recorded at its waits. A script may stop in the middle of a pass: the run
// then ends without a normal end, but the screen of the last prompt is still recorded. A refused
// answer is recognised by the next screen being equal to the one at title_wait, which covers text,
// colours and cursor at once.
constexpr std::size_t title_wait = 1;
constexpr std::size_t month_wait = 2;
constexpr std::size_t day_wait = 3;
constexpr std::size_t repeat_wait = 4;

TEST(DayfinderDialogue, YearAnswersAreTakenOnlyAsFourDigitsFrom1583To2100) {
  struct Case {
    std::string typed;
    bool accepted;
  };
  // Blanks around the digits, a pair of quotes or a comma with more text after it do not spoil a
  // year. A fifth digit does, even a leading zero: 01600 is refused although 1600 is in range.
  const Case cases[] = {
      {"1583", true},  {"2100", true},     {"   1600", true}, {"1999 ", true},
      {"2100 ", true}, {"\"1999\"", true}, {"2000, 5", true}, {"1582", false},
      {"2101", false}, {"01600", false},   {"abc", false},    {"", false},
      {"19", false},   {"21", false},      {"1600.5", false}, {"1E39", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year typed: \"" + c.typed + "\"");
    const DialogueRun run = run_dialogue(dayfinder_dialogue, "n" + c.typed + "\r");
    ASSERT_FALSE(run.normal_end);
    const auto& waits = run.host.waits();
    ASSERT_GT(waits.size(), month_wait);
    const Screen& next = waits[month_wait];
    if (c.accepted) {
      // The width of 20 takes in the blank after the question mark: from column 35 the prompt
      // fills columns 35 to 54, which leaves the cursor at 55.
      EXPECT_EQ(text_at(next, {9, 35}, 20), "Please enter month? ");
      EXPECT_EQ(next.cursor.row, 9);
      EXPECT_EQ(next.cursor.col, 55);
    } else {
      // A title screen drawn afresh: no trace of the answer, the year prompt again.
      EXPECT_EQ(next, waits[title_wait]);
    }
  }
}

TEST(DayfinderDialogue, PromptsStandAtTheirPlacesWithTheCursorAfterThem) {
  const DialogueRun run = run_dialogue(dayfinder_dialogue, "n1989\rjul\r");
  const auto& waits = run.host.waits();
  ASSERT_GT(waits.size(), day_wait);
  EXPECT_EQ(text_at(waits[title_wait], {7, 35}, 19), "Please enter year? ");
  EXPECT_EQ(waits[title_wait].cursor.col, 54);
  EXPECT_EQ(text_at(waits[day_wait], {11, 35}, 25), "Please enter day number? ");
  EXPECT_EQ(waits[day_wait].cursor.row, 11);
  EXPECT_EQ(waits[day_wait].cursor.col, 60);
}

TEST(DayfinderDialogue, AMonthThatMatchesNothingStartsThePassOver) {
  struct Case {
    std::string typed;
    std::string full_name;  // empty: back to the title screen and the year prompt
  };
  // Capitals throughout, small letters throughout or a leading capital match, but mAY does not.
  // Leading blanks are passed over, while a blank inside the name spoils it.
  const Case cases[] = {
      {"jan", "January"},
      {"SEPTEMBER", "September"},
      {"Sept", "September"},
      {"  May", "May"},
      {"mAY", ""},
      {"1", ""},
      {"", ""},
      {"Ja n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("month typed: \"" + c.typed + "\"");
    // The closing 1 is the day after a month that matched, and a year to be refused after one that
    // did not. Either way the wait after the month answer has the index day_wait.
    const DialogueRun run = run_dialogue(dayfinder_dialogue, "n2000\r" + c.typed + "\r1\r");
    const auto& waits = run.host.waits();
    ASSERT_GT(waits.size(), day_wait);
    if (c.full_name.empty()) {
      EXPECT_EQ(waits[day_wait], waits[title_wait]);
    } else {
      ASSERT_GT(waits.size(), repeat_wait);
      // For January the width is 7 + 3 = 10: the name, a blank, the 1 and the blank after it, so a
      // longer day number would fail.
      EXPECT_EQ(text_at(waits[repeat_wait], {8, 31}, static_cast<int>(c.full_name.size()) + 3),
                c.full_name + " 1 ");
    }
  }
}

TEST(DayfinderDialogue, DayNumbersAreTakenOnlyWholeFromOneToTheLastDayOfTheMonth) {
  struct Case {
    std::string year, month, day;
    bool accepted;
  };
  // February 29 is taken in 1600 and 2000, which 400 divides, and refused in 1700, 1800, 1900 and
  // 2100. A day is read as a number, so 15abc counts as 15 and 15.0 is whole. 1E39 overflows
  // single precision and must start the pass over like other refused days, not break off the run.
  const Case cases[] = {
      {"2000", "jan", "1", true},     {"2000", "jan", "31", true},
      {"2000", "jan", "0", false},    {"2000", "jan", "32", false},
      {"2000", "apr", "30", true},    {"2000", "apr", "31", false},
      {"2000", "feb", "29", true},    {"1600", "feb", "29", true},
      {"1996", "feb", "29", true},    {"1700", "feb", "29", false},
      {"1800", "feb", "29", false},   {"1900", "feb", "29", false},
      {"2100", "feb", "29", false},   {"1999", "feb", "29", false},
      {"1900", "feb", "28", true},    {"2000", "feb", "30", false},
      {"2000", "jan", "abc", false},  {"2000", "jan", "", false},
      {"2000", "apr", "15abc", true}, {"2000", "jan", "1.5", false},
      {"2000", "jan", "15.0", true},  {"2000", "jan", "-1", false},
      {"2000", "jan", "1E39", false}, {"2000", "jan", "-1E39", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day + " " + c.month + " " + c.year);
    const DialogueRun run =
        run_dialogue(dayfinder_dialogue, "n" + c.year + "\r" + c.month + "\r" + c.day + "\r");
    EXPECT_FALSE(run.normal_end);
    EXPECT_TRUE(run.host.ended());
    const auto& waits = run.host.waits();
    ASSERT_GT(waits.size(), repeat_wait);
    if (c.accepted) {
      EXPECT_EQ(text_at(waits[repeat_wait], {17, 38}, 23), "REPEAT OPERATION? (Y/N)");
    } else {
      // A refused day leads to a new year prompt, which takes the same index the repeat question
      // would have had.
      EXPECT_EQ(waits[repeat_wait], waits[title_wait]);
    }
  }
}

TEST(DayfinderDialogue, YRepeatsWithoutTheColourQuestionAndAnyOtherKeyEnds) {
  struct Case {
    const char* label;
    Key key;
    bool repeats;
  };
  const Case cases[] = {
      {"Y", Key::character('Y'), true},    {"y", Key::character('y'), true},
      {"N", Key::character('N'), false},   {"n", Key::character('n'), false},
      {"Enter", Key::enter, false},        {"Escape", Key::escape, false},
      {"cursor key", Key::no_code, false}, {"blank", Key::character(' '), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryHost host("y2000\rjan\r1\r");  // a red frame, to see it kept
    // The key is queued after the typed text because cursor keys and the like have no character to
    // put in the string.
    host.press(c.key);
    const DialogueRun run = run_dialogue(dayfinder_dialogue, std::move(host));
    const auto& waits = run.host.waits();
    ASSERT_GT(waits.size(), repeat_wait + 1);
    const Screen& next = waits[repeat_wait + 1];
    if (c.repeats) {
      EXPECT_FALSE(run.normal_end);
      // Equality with the first title screen shows both that the colour question was skipped and
      // that nothing of the last pass remains.
      EXPECT_EQ(next, waits[title_wait]);
      EXPECT_EQ(next.at(1, 1).fg, 4);
    } else {
      EXPECT_TRUE(run.normal_end);
      // An ending run still waits once more, on a cleared screen: waits 0 to 4 for the questions
      // and 5 for this one, six in all.
      EXPECT_EQ(waits.size(), repeat_wait + 2);
      for (const Cell& cell : next.cells) {
        ASSERT_EQ(cell.code, 32);
        ASSERT_EQ(cell.bg, 0);
      }
    }
  }
}

TEST(DayfinderDialogue, ASecondPassWritesItsOwnDate) {
  const DialogueRun run = run_dialogue(dayfinder_dialogue, "n2015\rsep\r30\ry1583\rjan\r1\rn");
  ASSERT_TRUE(run.normal_end);
  const auto& waits = run.host.waits();
  // The first pass fills waits 1 to 4 and the second 5 to 8, as the colour question is asked just
  // once, so the second result stands at 2 * 4 = 8.
  ASSERT_GT(waits.size(), 2 * repeat_wait);
  // The second line is shorter and written over a fresh title screen: nothing of the first stays.
  const std::string line = " January 1 ,1583 is on Saturday";
  // With its leading blank the first line, for Wednesday, September 30, is 35 characters long and
  // the second 31, so the last four cells compared must be blank again.
  EXPECT_EQ(text_at(waits[2 * repeat_wait], {8, 30}, 35),
            line + std::string(35 - line.size(), ' '));
}

}  // namespace
}  // namespace almanac
