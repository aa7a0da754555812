// The terminal display's frames, replayed on a terminal model: whatever the console does, the
// terminal ends up showing the console's screen, in explicit colours, with no control byte from
// any cell.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/opening.h"
#include "monthview/title_lines.h"
#include "tests/terminal/watched_terminal.h"

namespace almanac {
namespace {

// A dialogue that goes through what the console can do to a screen: the opening, field
// editing (Backspace, cursor-left, Escape, a line wrapping past column 80 and erased back over
// it), every colour with and without blink, every character code, scrolling with row 25 kept,
// and a cleared screen in another background.
void busy_dialogue(Console& console) {
  const int colour = begin_program(console);
  draw_title_screen(console, colour, monthview_title_lines);
  console.move_to(7, 35);
  console.read_text_field("NAME");

  console.clear_screen();
  for (int fg = 0; fg < 32; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      console.set_colours(fg, bg);
      console.put_text(fg % 2 == 0 ? "A" : " ");
    }
  }
  console.set_colours(7, 0);
  console.new_line();
  std::string codes;
  for (int code = 0; code < 256; ++code) codes += static_cast<char>(code);
  console.put_text(codes);
  console.read_key();

  console.move_to(25, 1);
  console.put_text("ROW 25 STAYS");
  console.move_to(24, 70);
  for (int i = 0; i < 3; ++i) {
    console.put_text("SCROLL " + std::to_string(i));
    console.new_line();
  }
  console.read_key();

  console.set_colours(15, 1);
  console.clear_screen();
  console.move_to(13, 30);
  console.put_text("WHITE ON BLUE");
  console.read_key();
  console.clear_screen();
  console.end_program();
}

const std::string busy_keys = "yabc\b\x1b[Dxyz\x1b" + std::string(45, 'w') + "\b\b\b\b\b\b\b\rkkk";

TEST(TerminalFrames, TheModelShowsEveryScreenOfADialogue) {
  struct Case {
    const char* label;
    bool utf8;
    WindowSize window;
  };
  const Case cases[] = {
      {"UTF-8", true, {25, 80}},
      {"ASCII look-alikes", false, {25, 80}},
      {"a larger window", true, {40, 132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WatchedTerminal terminal(c.utf8, c.window);
    MemoryHost keys;
    keys.feed(busy_keys);
    Console console(terminal, keys);
    busy_dialogue(console);
    EXPECT_EQ(keys.keys_left(), 0u);
  }
}

}  // namespace
}  // namespace almanac
