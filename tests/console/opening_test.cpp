// The opening sequence: the colour question and the three title screens.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "dayfinder/title_lines.h"
#include "halfyear/title_lines.h"
#include "monthview/title_lines.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

TEST(ColourQuestion, OnlyYesGivesRed) {
  struct Case {
    std::string name;
    Key key;
    int colour;
  };
  const Case cases[] = {
      {"y", Key::character('y'), 4},   {"Y", Key::character('Y'), 4},
      {"n", Key::character('n'), 3},   {"N", Key::character('N'), 3},
      {"Enter", Key::enter, 3},        {"Escape", Key::escape, 3},
      {"cursor key", Key::no_code, 3}, {"cursor left", Key::cursor_left, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryHost host;
    host.press(c.key);
    Console console(host, host);
    EXPECT_EQ(begin_program(console), c.colour);
    ASSERT_EQ(host.waits().size(), 1u);
    const Screen& asked = host.waits()[0];
    EXPECT_EQ(screen_row_utf8(asked, 12),
              std::string(19, ' ') + "DO YOU HAVE A COLOR MONITOR? (Y/N)");
    EXPECT_EQ(asked.at(12, 20), (Cell{'D', 7, 0}));
    EXPECT_FALSE(asked.cursor_visible);
  }
}

struct TitleCase {
  const char* fixture;
  std::span<const TitleLine> lines;
};

class TitleScreen : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleScreen, MatchesItsFixture) {
  for (int colour : {4, 3}) {
    SCOPED_TRACE(colour);
    MemoryHost host;
    Console console(host, host);
    draw_title_screen(console, colour, GetParam().lines);
    const Screen& screen = console.screen();
    EXPECT_TRUE(matches_fixture(screen, GetParam().fixture));
    EXPECT_EQ(screen.cursor.row, 20);
    EXPECT_EQ(screen.cursor.col, 1);
    // The frame takes the colour answer; the title lines and all later output are cyan.
    EXPECT_EQ(screen.at(1, 1), (Cell{223, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(12, 71), (Cell{178, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(23, 79), (Cell{219, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(5, 6), (Cell{'Z', 3, 0}));
    console.put_text("x");
    EXPECT_EQ(screen.at(20, 1), (Cell{'x', 3, 0}));
    for (const Cell& cell : screen.cells) ASSERT_EQ(cell.bg, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, TitleScreen,
                         ::testing::Values(TitleCase{"title-monthview.txt", monthview_title_lines},
                                           TitleCase{"title-halfyear.txt", halfyear_title_lines},
                                           TitleCase{"title-dayfinder.txt",
                                                     dayfinder_title_lines}));

TEST(TitleScreenFrame, IsTheSameInAllPrograms) {
  MemoryHost host;
  Console a(host, host);
  Console b(host, host);
  draw_title_screen(a, 4, monthview_title_lines);
  draw_title_screen(b, 4, halfyear_title_lines);
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 28; col <= Screen::cols; ++col) {
      ASSERT_EQ(a.screen().at(row, col), b.screen().at(row, col)) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace almanac
