// The six-month dialogue on a memory host, with year files fed from the generator instead of
// the file system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_error.h"
#include "console/memory_host.h"
#include "halfyear/halfyear_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/printers.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screen_text.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

bool is_blank(const Screen& screen) {
  for (const Cell& cell : screen.cells) {
    if (cell.code != ' ') return false;
  }
  return true;
}

// A run of the dialogue on scripted keys to its normal end: the screens it showed and the files
// it asked for.
struct HalfYearRun : DialogueRun {
  std::vector<int> loads;
  std::vector<Screen> at_load;            // the screen as it stood when each file was asked for
  std::vector<std::size_t> busy_at_load;  // how many busy screens had been shown by then

  explicit HalfYearRun(std::string_view keys, const std::vector<Key>& extra_keys = {}) {
    host.type(keys);
    for (Key key : extra_keys) host.press(key);
    normal_end = run_dialogue_on(host, [&](Console& console) {
      halfyear_dialogue(console, [&](ClassNumber class_number) {
        loads.push_back(class_number.number());
        at_load.push_back(console.screen());
        busy_at_load.push_back(host.busy().size());
        return year_file_lines(YearClass::from_number(class_number));
      });
    });
    EXPECT_TRUE(normal_end) << "the keys ran out";
  }
  const std::vector<Screen>& waits() const { return host.waits(); }
};

// Colour question, year prompt, page 1 with the pause, page 2 with the repeat question, and the
// cleared screen of the normal end.
TEST(HalfYearDialogue, ShowsTheYearOnTwoPages) {
  const HalfYearRun run("n1990\r n");
  ASSERT_EQ(run.waits().size(), 5u);
  const Screen& prompt = run.waits()[1];
  EXPECT_EQ(text_at(prompt, {7, 35}, 19), "PLEASE ENTER YEAR? ");
  EXPECT_EQ(prompt.cursor.row, 7);
  EXPECT_EQ(prompt.cursor.col, 54);
  EXPECT_TRUE(matches_fixture(run.waits()[2], "halfyear-1990-page1.txt"));
  EXPECT_TRUE(matches_fixture(run.waits()[3], "halfyear-1990-page2.txt"));
  EXPECT_TRUE(is_blank(run.waits()[4]));
  EXPECT_TRUE(run.host.ended());
  EXPECT_EQ(run.loads, std::vector<int>{11});
  // The file is read while the answer and the message stand over the title screen.
  EXPECT_EQ(text_at(run.at_load[0], {7, 35}, 23), "PLEASE ENTER YEAR? 1990");
  EXPECT_EQ(text_at(run.at_load[0], {10, 35}, 23), "---ONE MOMENT PLEASE---");
  // ... and that screen, the cursor hidden, has gone to the display before the file is read.
  ASSERT_EQ(run.busy_at_load, std::vector<std::size_t>{1});
  EXPECT_EQ(run.host.busy()[0], run.at_load[0]);
  EXPECT_FALSE(run.host.busy()[0].cursor_visible);
}

TEST(HalfYearDialogue, AsksForTheFileOfTheYearsClass) {
  struct Case {
    std::string answer;
    int class_number;
    std::string shown;  // the year as page 1 prints it in row 1 from column 35
  };
  const Case cases[] = {
      {"1583", 16, " 1583 "},    {"2100", 15, " 2100 "}, {"2000", 23, " 2000 "},
      {"1900", 11, " 1900 "},    {"2024", 18, " 2024 "}, {"1990ab", 11, " 1990 "},
      {"  1.6E3", 23, " 1600 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const HalfYearRun run("n" + c.answer + "\r n");
    EXPECT_EQ(run.loads, std::vector<int>{c.class_number});
    ASSERT_EQ(run.waits().size(), 5u);
    EXPECT_EQ(text_at(run.waits()[2], {1, 35}, 6), c.shown);
    EXPECT_EQ(text_at(run.waits()[3], {1, 35}, 6), c.shown);
  }
}

// A refused year redraws the title screen and asks again, with no message and no file read;
// a fraction and a number beyond the single-precision range are refused like 1582.
TEST(HalfYearDialogue, RefusesYearsOutsideTheLists) {
  const std::string refused[] = {"1582",   "2101",     "",     "abc",   "-1990",
                                 "1990.5", "1583.001", "1E39", "1E400", "1582\r2101\r\r1990.5"};
  for (const std::string& answers : refused) {
    SCOPED_TRACE(answers);
    const HalfYearRun run("n" + answers + "\r2000\r n");
    const std::size_t count =
        1 + static_cast<std::size_t>(std::count(answers.begin(), answers.end(), '\r'));
    ASSERT_EQ(run.waits().size(), 5u + count);
    const Screen& first_prompt = run.waits()[1];
    for (std::size_t i = 2; i <= 1 + count; ++i) EXPECT_EQ(run.waits()[i], first_prompt) << i;
    EXPECT_EQ(run.loads, std::vector<int>{23});
  }
}

TEST(HalfYearDialogue, AnyKeyLeavesThePause) {
  for (Key key :
       {Key::character(' '), Key::enter, Key::character('x'), Key::escape, Key::no_code}) {
    SCOPED_TRACE(::testing::PrintToString(key));
    MemoryHost host("n1990\r");
    host.press(key);
    host.type("n");
    Console console(host, host);
    halfyear_dialogue(console,
                      [](ClassNumber n) { return year_file_lines(YearClass::from_number(n)); });
    ASSERT_EQ(host.waits().size(), 5u);
    EXPECT_EQ(text_at(host.waits()[3], {3, 10}, 7), "JULY   ");
  }
}

// "Y" and "y" go back to the title screen in the colour first chosen; every other key ends the
// program on a cleared screen.
TEST(HalfYearDialogue, RepeatsOnlyOnYes) {
  for (const char* colour : {"y", "n"}) {
    for (char yes : {'Y', 'y'}) {
      SCOPED_TRACE(std::string(colour) + yes);
      const HalfYearRun run(colour + std::string("1990\r ") + yes + "2000\r n");
      ASSERT_EQ(run.waits().size(), 8u);
      EXPECT_EQ(run.waits()[4], run.waits()[1]);
      EXPECT_EQ(run.loads, (std::vector<int>{11, 23}));
      EXPECT_EQ(text_at(run.waits()[5], {1, 35}, 6), " 2000 ");
    }
  }
  for (Key key : {Key::character('N'), Key::character('n'), Key::enter, Key::escape,
                  Key::character('x'), Key::no_code}) {
    SCOPED_TRACE(::testing::PrintToString(key));
    const HalfYearRun run("n1990\r ", {key});
    ASSERT_EQ(run.waits().size(), 5u);
    EXPECT_TRUE(is_blank(run.waits()[4]));
    EXPECT_TRUE(run.host.ended());
  }
}

// The dialogue leaves errors to the program's trap, with the message still on the screen.
TEST(HalfYearDialogue, LeavesAFileErrorToTheTrap) {
  MemoryHost host("n1990\r n");
  Console console(host, host);
  EXPECT_THROW(halfyear_dialogue(console,
                                 [](ClassNumber) -> YearLines {
                                   throw ConsoleError::file("cannot read YEAR11.DAT: no such file");
                                 }),
               ConsoleError);
  EXPECT_EQ(text_at(console.screen(), {10, 35}, 23), "---ONE MOMENT PLEASE---");
  EXPECT_FALSE(host.ended());
}

}  // namespace
}  // namespace almanac
