// What the terminal display sends, counted: a typed key's echo stays small, and a whole new
// page costs little more than the glyphs that change and the moves to reach them. The figures
// go to the test output as properties and on stdout.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "monthview/title_lines.h"
#include "tests/terminal/watched_terminal.h"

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

TEST(TerminalBytes, EchoingOneTypedKeySendsAtMost16Bytes) {
  struct Case {
    const char* name;
    std::string typed_before;
    Key key;
  };
  // The field starts at row 7, column 41: 39 characters reach column 79.
  const Case cases[] = {
      {"echo_printable", "ab", Key::character('c')},
      {"echo_first_key", "", Key::character('c')},
      {"echo_backspace", "ab", Key::backspace},
      {"echo_cursor_left", "ab", Key::cursor_left},
      {"echo_escape_3_keys", "abc", Key::escape},
      {"echo_into_column_80", std::string(39, 'w'), Key::character('x')},
      {"echo_backspace_over_the_wrap", std::string(40, 'w'), Key::backspace},
      {"echo_after_the_wrap", std::string(40, 'w'), Key::character('x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t bytes = echo_bytes(c.typed_before, c.key);
    report(c.name, static_cast<double>(bytes));
    EXPECT_LE(bytes, 16u);
  }
}

bool looks_different(const Cell& a, const Cell& b) {
  if (cp437_utf8(a.code) != cp437_utf8(b.code) || a.bg != b.bg) return true;
  return cp437_utf8(a.code) != " " && a.fg != b.fg;
}

// The least a terminal must be sent: the UTF-8 glyphs of the cells that look different, and
// one absolute move to the start of each run of them.
std::size_t changed_bytes(const Screen& from, const Screen& to) {
  std::size_t bytes = 0;
  for (int row = 1; row <= Screen::rows; ++row) {
    bool in_run = false;
    for (int col = 1; col <= Screen::cols; ++col) {
      const bool changed = looks_different(from.at(row, col), to.at(row, col));
      if (changed && !in_run) {
        bytes += ("\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H").size();
      }
      if (changed) bytes += cp437_utf8(to.at(row, col).code).size();
      in_run = changed;
    }
  }
  return bytes;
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

// A month page as the month view draws one: a double frame, a head, day numbers, the repeat
// question, all in cyan on black.
Screen month_page() {
  MemoryHost host;
  Console console(host, host);
  console.set_colours(3, 8);
  console.clear_screen();
  console.move_to(5, 20);
  console.put_text("\xC9" + std::string(35, '\xCD') + "\xBB");
  for (int row = 6; row <= 15; ++row) {
    console.move_to(row, 20);
    console.put_text("\xBA");
    console.move_to(row, 56);
    console.put_text("\xBA");
  }
  console.move_to(16, 20);
  console.put_text("\xC8" + std::string(35, '\xCD') + "\xBC");
  console.move_to(6, 31);
  console.put_text("January   2000");
  console.move_to(8, 22);
  console.put_text("SUN  MON  TUE  WED  THU  FRI  SAT");
  int column = 51;
  int row = 9;
  for (int day = 1; day <= 31; ++day) {
    console.move_to(row, column);
    console.put_number(static_cast<float>(day));
    column += 5;
    if (column > 51) {
      column = 21;
      ++row;
    }
  }
  console.move_to(22, 27);
  console.put_text("REPEAT OPERATION? (Y/N)");
  return console.screen();
}

TEST(TerminalBytes, APageChangeCostsAtMostHalfAgainItsChangedGlyphs) {
  struct Case {
    const char* name;
    Screen from;
    Screen to;
  };
  const Case cases[] = {
      {"question_to_red_title", colour_question(), title_screen(4)},
      {"question_to_cyan_title", colour_question(), title_screen(3)},
      {"title_to_month_page", title_screen(4), month_page()},
      {"month_page_to_title", month_page(), title_screen(4)},
      {"red_title_to_cyan_title", title_screen(4), title_screen(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WatchedTerminal terminal(true);
    terminal.show(c.from, Moment::wait);
    terminal.show(c.to, Moment::wait);
    const std::size_t sent = terminal.sends.back().bytes.size();
    const std::size_t least = changed_bytes(c.from, c.to);
    report(std::string(c.name) + "_bytes", static_cast<double>(sent));
    report(std::string(c.name) + "_changed_glyph_and_move_bytes", static_cast<double>(least));
    EXPECT_LE(static_cast<double>(sent), 1.5 * static_cast<double>(least));
  }
}

}  // namespace
}  // namespace almanac
