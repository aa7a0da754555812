// The terminal display around the frames: the first frame clears the window, a window too
// small gets a notice, and the screen comes back whole when the window is large enough again.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "monthview/title_lines.h"
#include "tests/terminal/watched_terminal.h"

namespace almanac {
namespace {

Screen title_screen() {
  MemoryHost host;
  Console console(host, host);
  draw_title_screen(console, 4, monthview_title_lines);
  return console.screen();
}

TEST(TerminalDisplay, TheFirstFrameClearsTheWindowInDefaultColours) {
  WatchedTerminal terminal(true, {30, 100});
  terminal.model.feed("shell text left in the window");
  terminal.show(title_screen(), Moment::wait);
  EXPECT_EQ(terminal.sends[0].bytes.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_EQ(terminal.model.at(1, 81).glyph, " ");
  EXPECT_EQ(terminal.model.at(1, 81).bg, -1);
}

TEST(TerminalDisplay, ASmallWindowGetsANoticeUntilItIsLargeEnough) {
  const std::string clear_and_hide = "\x1b[0m\x1b[H\x1b[2J\x1b[?25l";
  WatchedTerminal terminal(true, {20, 70});
  Screen screen = title_screen();

  terminal.show(screen, Moment::wait);
  EXPECT_EQ(terminal.sends.back().bytes,
            clear_and_hide + "probe needs a window of 80 x 25; this one is 70 x 20\r\n");
  screen.at(7, 35).code = 'X';
  terminal.show(screen, Moment::echo);
  EXPECT_EQ(terminal.sends.back().bytes, "");

  terminal.window = {24, 120};
  terminal.display.window_changed();
  EXPECT_EQ(terminal.sink.text.substr(terminal.sink.text.rfind("\x1b[2J") + 4),
            "\x1b[?25lprobe needs a window of 80 x 25; this one is 120 x 24\r\n");

  terminal.window = {25, 80};
  terminal.model = VtModel(25, 80);
  const std::size_t before = terminal.sink.text.size();
  terminal.display.window_changed();
  terminal.model.feed(terminal.sink.text.substr(before));
  EXPECT_TRUE(shows_screen(terminal.model, screen, true));

  // Any resize repaints: the terminal may have lost or moved what it showed.
  terminal.model = VtModel(25, 80);
  const std::size_t again = terminal.sink.text.size();
  terminal.display.window_changed();
  terminal.model.feed(terminal.sink.text.substr(again));
  EXPECT_TRUE(shows_screen(terminal.model, screen, true));
}

// The end through the trap or a signal keeps the screen, and leaves the cursor on a fresh line
// below it in default colours: the message after it lands under the picture.
TEST(TerminalDisplay, AKeptEndPutsTheCursorBelowTheScreen) {
  WatchedTerminal terminal(true, {30, 80});
  Screen screen = title_screen();
  terminal.show(screen, Moment::wait);
  screen.cursor.row = 11;
  screen.cursor.col = 35;
  screen.cursor_visible = true;
  terminal.show(screen, Moment::end);
  const std::size_t before = terminal.sink.text.size();
  terminal.display.end_kept();
  terminal.model.feed(terminal.sink.text.substr(before) + "probe: a message\r\n");
  EXPECT_TRUE(shows_screen(terminal.model, screen, true, false));
  EXPECT_EQ(terminal.model.at(26, 1).glyph, "p");
  EXPECT_EQ(terminal.model.at(26, 1).fg, -1);
  EXPECT_EQ(terminal.model.at(26, 1).bg, -1);
  EXPECT_EQ(terminal.model.cursor_row(), 27);
  EXPECT_EQ(terminal.model.cursor_col(), 1);
}

// The normal end, on the screen the program cleared in black: the window is cleared in the
// terminal's own colours instead, so a light terminal does not stay black.
TEST(TerminalDisplay, ANormalEndClearsInTheTerminalsOwnColours) {
  WatchedTerminal terminal(true);
  MemoryHost host;
  Console console(host, host);
  draw_title_screen(console, 4, monthview_title_lines);
  terminal.show(console.screen(), Moment::wait);
  console.set_colours(3, 8);
  console.clear_screen();
  console.end_program();
  terminal.show(console.screen(), Moment::end);
  const std::size_t before = terminal.sink.text.size();
  terminal.display.end_cleared();
  terminal.model.feed(terminal.sink.text.substr(before));
  EXPECT_TRUE(terminal.model.faults().empty());
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const VtCell& cell = terminal.model.at(row, col);
      ASSERT_TRUE(cell.glyph == " " && cell.fg == -1 && cell.bg == -1) << row << "," << col;
    }
  }
  EXPECT_EQ(terminal.model.cursor_row(), 1);
  EXPECT_EQ(terminal.model.cursor_col(), 1);
}

TEST(TerminalDisplay, AWindowOfUnknownSizeCountsAsLargeEnough) {
  WatchedTerminal terminal(true, {0, 0});
  terminal.model = VtModel(25, 80);
  terminal.show(title_screen(), Moment::wait);
  EXPECT_TRUE(shows_screen(terminal.model, title_screen(), true));
}

// Only 0 x 0 says the size is unknown: a window with no rows or no columns is too small.
TEST(TerminalDisplay, AWindowWithNoRowsOrNoColumnsGetsTheNotice) {
  for (const WindowSize size : {WindowSize{0, 80}, WindowSize{25, 0}}) {
    SCOPED_TRACE(std::to_string(size.cols) + " x " + std::to_string(size.rows));
    WatchedTerminal terminal(true);  // its model a window that can show the notice
    terminal.window = size;
    terminal.display.window_changed();
    terminal.show(title_screen(), Moment::wait);
    EXPECT_EQ(terminal.sends.back().bytes,
              "\x1b[0m\x1b[H\x1b[2J\x1b[?25l" + window_notice("probe", size) + "\r\n");
  }
}

}  // namespace
}  // namespace almanac
