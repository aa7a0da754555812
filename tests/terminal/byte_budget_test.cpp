// What the terminal display sends, counted: a typed key's echo stays small, and a screen change
// costs little more than the least its sequences could send for it. The figures go to the test
// output as properties and on stdout.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "monthview/title_lines.h"
#include "tests/terminal/watched_terminal.h"
#include "tools/bench/least_bytes.h"
#include "tools/bench/screen_changes.h"

namespace almanac {
namespace {

void report(const std::string& name, double value) {
  ::testing::Test::RecordProperty(name, std::to_string(value));
  std::cout << "[ figure   ] " << name << " = " << value << "\n";
}

// The title screen with the cursor at the name prompt, then each key of `keys` typed into the
// field: the bytes the terminal got for that key's echo.
std::size_t echo_bytes(std::string_view typed_before, Key key) {
  WatchedTerminal terminal(true);
  MemoryHost keys("n");
  keys.type(typed_before);
  keys.press(key);
  Console console(terminal, keys);
  draw_title_screen(console, begin_program(console), monthview_title_lines);
  console.move_to(7, 35);
  try {
    console.read_text_field("NAME");
  } catch (const std::exception&) {
    // the keys ran out, which ends the field after the key measured
  }
  EXPECT_EQ(terminal.sends.back().moment, Moment::echo);
  return terminal.sends.back().bytes.size();
}

TEST(TerminalBytes, EchoingOneTypedKeySendsAFewBytes) {
  struct Case {
    const char* name;
    std::string typed_before;
    Key key;
    std::size_t limit;
  };
  // The field starts at row 7, column 41: 39 characters reach column 79.
  const Case cases[] = {
      {"echo_printable", "ab", Key::character('c'), 8},
      {"echo_first_key", "", Key::character('c'), 8},
      {"echo_backspace", "ab", Key::backspace, 8},
      {"echo_cursor_left", "ab", Key::cursor_left, 8},
      {"echo_escape_3_keys", "abc", Key::escape, 16},
      {"echo_into_column_80", std::string(39, 'w'), Key::character('x'), 8},
      {"echo_backspace_over_the_wrap", std::string(40, 'w'), Key::backspace, 16},
      {"echo_after_the_wrap", std::string(40, 'w'), Key::character('x'), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t bytes = echo_bytes(c.typed_before, c.key);
    report(c.name, static_cast<double>(bytes));
    EXPECT_LE(bytes, c.limit);
  }
}

Screen colour_question() {
  MemoryHost host("y");
  Console console(host, host);
  begin_program(console);
  return host.waits().front();
}

Screen title_screen(int colour) {
  MemoryHost host;
  Console console(host, host);
  draw_title_screen(console, colour, monthview_title_lines);
  return console.screen();
}

// Every screen change within a tenth of the least bytes the renderer's own sequences could send
// for it, from the terminal state the display left; the title screen and the month page also
// within a fifth of their changed glyphs. The dialogues' changes, and a few more in other colours.
TEST(TerminalBytes, AScreenChangeCostsLittleMoreThanItsLeast) {
  std::vector<ScreenChange> changes = dialogue_screen_changes();
  const Screen question = colour_question();
  const Screen red = title_screen(4);
  const Screen cyan = title_screen(3);
  const Screen month = changes[2].to;
  const std::pair<const char*, std::pair<Screen, Screen>> more[] = {
      {"question to red title", {question, red}},
      {"red title to month page", {red, month}},
      {"month page to red title", {month, red}},
      {"red title to cyan title", {red, cyan}},
  };
  for (const auto& [name, screens] : more) {
    WatchedTerminal terminal(true);
    terminal.show(screens.first, Moment::wait);
    const TerminalState start = terminal.display.known();
    terminal.show(screens.second, Moment::wait);
    changes.push_back({name, screens.first, screens.second, start, terminal.sends.back().bytes});
  }
  for (const ScreenChange& change : changes) {
    SCOPED_TRACE(change.name);
    const ChangeBounds bounds = bounds_of(change);
    report(change.name + " bytes", static_cast<double>(bounds.sent));
    report(change.name + " least", static_cast<double>(bounds.least));
    report(change.name + " glyphs", static_cast<double>(bounds.glyphs));
    // What the renderer sent is one way its sequences can go: a least above it is a fault of
    // the programme.
    EXPECT_LE(bounds.least, bounds.sent);
    EXPECT_LE(static_cast<double>(bounds.sent), 1.1 * static_cast<double>(bounds.least));
    if (change.name == "title screen" || change.name == "month page") {
      EXPECT_LE(static_cast<double>(bounds.sent), 1.2 * static_cast<double>(bounds.glyphs));
    }
  }
}

// The least bytes of a few small changes, counted by hand: the bound above is only as good as
// the programme that finds it.
TEST(TerminalBytes, TheLeastBytesOfSmallChanges) {
  Screen before;
  for (int col = 1; col <= Screen::cols; ++col) before.at(5, col).code = 'X';
  const TerminalState known{{7, 0, 0}, {5, 10}, 0};  // light grey on black, cursor hidden
  struct Case {
    const char* name;
    int row, col;
    std::uint8_t code;
    TerminalState start;
    std::size_t least;
  };
  const Case cases[] = {
      {"nothing changes", 0, 0, 0, known, 0},
      {"a glyph at the cursor", 5, 10, 'Y', known, 1},
      {"a glyph further on: CUF", 5, 20, 'Y', known, 5 + 1},
      {"a glyph one row down: LF", 6, 10, 'Y', known, 1 + 1},
      {"a glyph with nothing known: CUP and a reset", 5, 20, 'Y', TerminalState{}, 7 + 10 + 1 + 6},
      {"a box glyph: three bytes", 5, 11, 0xCD, known, 1 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen after = before;
    if (c.row > 0) after.at(c.row, c.col).code = c.code;
    EXPECT_EQ(least_bytes(&before, after, c.start, true), c.least);
  }
  // Row 5 blanked from column 10: one erase to column 80, where the cursor is.
  Screen blanked = before;
  for (int col = 10; col <= Screen::cols; ++col) blanked.at(5, col).code = ' ';
  EXPECT_EQ(least_bytes(&before, blanked, known, true), 5u);
  // A blank screen drawn with nothing known: the cursor hidden, home, the colours, then each row
  // erased, one line feed apart.
  EXPECT_EQ(least_bytes(nullptr, Screen{}, TerminalState{}, true), 6u + 3 + 10 + 5 + 24 * (1 + 5));
}

}  // namespace
}  // namespace almanac
