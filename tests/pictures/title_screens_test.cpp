// The three programs' title screens as the opening draws them, in either colour answer.
#include <gtest/gtest.h>

#include <span>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "dayfinder/title_lines.h"
#include "halfyear/title_lines.h"
#include "monthview/title_lines.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

// Draws each program's title lines on a console over a memory host and checks the result in two
// ways: the text against a fixture, then chosen cells for their colours, which the text comparison
// does not see. The parameterised test runs each case with both colour answers. A separate test
// compares two programs' screens directly, cell by cell.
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
    // A reference to the console's live screen, so the check after put_text sees the new cell
    // without fetching the screen again.
    const Screen& screen = console.screen();
    EXPECT_TRUE(matches_fixture(screen, GetParam().fixture));
    EXPECT_EQ(screen.cursor.row, 20);
    EXPECT_EQ(screen.cursor.col, 1);
    // The frame takes the colour answer; the title lines and all later output are cyan.
    EXPECT_EQ(screen.at(1, 1), (Cell{223, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(12, 71), (Cell{178, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(23, 79), (Cell{219, static_cast<std::uint8_t>(colour), 0}));
    EXPECT_EQ(screen.at(5, 6), (Cell{'Z', 3, 0}));
    // Even after a red (4) frame this must come out cyan (3): the frame's colour must not stay
    // current.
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
    // Only columns 28 onwards are compared, but in colour as well as glyph.
    for (int col = 28; col <= Screen::cols; ++col) {
      ASSERT_EQ(a.screen().at(row, col), b.screen().at(row, col)) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace almanac
