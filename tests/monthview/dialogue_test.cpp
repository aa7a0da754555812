// The month view dialogue on a memory host: which answers are taken, which start the pass over,
// and how the run repeats and ends. Every run answers the colour question with "n" first, so
// waits()[1] is the fresh title screen with the year prompt.
#include <gtest/gtest.h>

#include <string>

#include "console/key.h"
#include "monthview/monthview_dialogue.h"
#include "tests/support/dialogue_run.h"

namespace almanac {
namespace {

constexpr int title_wait = 1;

TEST(MonthviewDialogue, YearAnswersAreTakenOnlyFrom1582To2100) {
  struct Case {
    std::string typed;
    bool accepted;
  };
  const Case cases[] = {
      {"1582", true},    {"2100", true}, {"  2000abc", true}, {"1581", false}, {"2101", false},
      {"2100.5", false}, {"", false},    {"abc", false},      {"1E39", false}, {"-1E39", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year typed: \"" + c.typed + "\"");
    const DialogueRun run = run_dialogue(monthview_dialogue, "n" + c.typed + "\r");
    ASSERT_FALSE(run.normal_end);
    const auto& waits = run.host.waits();
    ASSERT_GE(waits.size(), 3u);
    const Screen& next = waits[2];
    if (c.accepted) {
      EXPECT_EQ(text_at(next, {10, 35}, 20), "PLEASE ENTER MONTH? ");
      EXPECT_EQ(next.cursor.row, 10);
      EXPECT_EQ(next.cursor.col, 55);
    } else {
      // A title screen drawn afresh: no trace of the answer, the year prompt again.
      EXPECT_EQ(next, waits[title_wait]);
    }
  }
}

TEST(MonthviewDialogue, YearWithAFractionIsAskedAgainInPlace) {
  for (const std::string fraction : {"1999.5", "1582.5"}) {
    SCOPED_TRACE("year typed: " + fraction);
    const DialogueRun run = run_dialogue(monthview_dialogue, "n" + fraction + "\r1999\rmay\r");
    const auto& waits = run.host.waits();
    ASSERT_GE(waits.size(), 5u);

    // Only the prompt is written again; the title screen and the old answer stay.
    Screen expected = waits[title_wait];
    for (std::size_t i = 0; i < fraction.size(); ++i) {
      expected.at(7, 54 + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(fraction[i]), 3, 0};
    }
    EXPECT_EQ(waits[2], expected);

    EXPECT_EQ(text_at(waits[3], {7, 35}, 23), "PLEASE ENTER YEAR? 1999");
    EXPECT_EQ(text_at(waits[3], {10, 35}, 19), "PLEASE ENTER MONTH?");
    EXPECT_EQ(text_at(waits[4], {6, 31}, 14), "May       1999");
  }
}

TEST(MonthviewDialogue, MonthAnswersThatMatchNoMonthStartThePassOver) {
  struct Case {
    std::string typed;
    std::string full_name;  // empty: back to the title screen and the year prompt
  };
  const Case cases[] = {
      {"January", "January"},
      {"jan", "January"},
      {"JAN", "January"},
      {"Janvier", "January"},
      {"   jan", "January"},
      {"Jan, 1990", "January"},
      {"may", "May"},
      {"SEPTEMBER", "September"},
      {"jAN", ""},
      {"1", ""},
      {"", ""},
      {"Ja n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("month typed: \"" + c.typed + "\"");
    const DialogueRun run = run_dialogue(monthview_dialogue, "n2000\r" + c.typed + "\r");
    const auto& waits = run.host.waits();
    ASSERT_GE(waits.size(), 4u);
    const Screen& next = waits[3];
    if (c.full_name.empty()) {
      EXPECT_EQ(next, waits[title_wait]);
    } else {
      const int length = static_cast<int>(c.full_name.size());
      EXPECT_EQ(text_at(next, {6, 31}, length), c.full_name);
      EXPECT_EQ(text_at(next, {6, 41}, 4), "2000");
      EXPECT_EQ(text_at(next, {22, 27}, 23), "REPEAT OPERATION? (Y/N)");
    }
  }
}

TEST(MonthviewDialogue, OnlyYRepeatsAndAnyOtherKeyEndsOnAClearedScreen) {
  struct Case {
    const char* label;
    Key key;
    bool repeats;
  };
  const Case cases[] = {
      {"y", Key::character('y'), true},  {"Y", Key::character('Y'), true},
      {"n", Key::character('n'), false}, {"N", Key::character('N'), false},
      {"Enter", Key::enter, false},      {"Escape", Key::escape, false},
      {"q", Key::character('q'), false}, {"cursor key", Key::no_code, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryHost host("n2000\rjan\r");
    host.press(c.key);
    const DialogueRun run = run_dialogue(monthview_dialogue, std::move(host));
    const auto& waits = run.host.waits();
    ASSERT_GE(waits.size(), 5u);
    if (c.repeats) {
      // The same colours, and nothing left of the month page.
      EXPECT_FALSE(run.normal_end);
      EXPECT_EQ(waits[4], waits[title_wait]);
    } else {
      EXPECT_TRUE(run.normal_end);
      EXPECT_TRUE(run.host.ended());
      bool blank = true;
      for (const Cell& cell : waits[4].cells) blank = blank && cell.code == ' ';
      EXPECT_TRUE(blank);
    }
  }
}

}  // namespace
}  // namespace almanac
