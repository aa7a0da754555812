// The terminal display's frames, replayed on a terminal model: whatever the console does, the
// terminal ends up showing the console's screen, in explicit colours, with no control byte from
// any cell.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/frame_renderer.h"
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

// Every cell's code becomes a glyph; no code, control codes included, sends a control byte. CR,
// LF and BS are only ever moves, which the model checks by showing the screen.
TEST(TerminalFrames, NoCellSendsAControlByte) {
  for (bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ASCII");
    Screen screen;
    for (int code = 0; code < 256; ++code) {
      screen.cells[static_cast<std::size_t>(code)].code = static_cast<std::uint8_t>(code);
    }
    FrameRenderer renderer(utf8);
    std::string bytes;
    renderer.render(screen, bytes);
    std::string outside_sequences;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\x1b') {
        ASSERT_EQ(bytes[i + 1], '[');
        i += 2;
        while (bytes[i] < 0x40 || bytes[i] > 0x7e) ++i;
        continue;
      }
      outside_sequences += bytes[i];
    }
    for (char b : outside_sequences) {
      const auto u = static_cast<unsigned char>(b);
      if (b == '\r' || b == '\n' || b == '\b') continue;
      EXPECT_TRUE(u >= 0x20 && u != 0x7f && (utf8 || u < 0x80)) << "byte " << int(u);
    }
    VtModel model(Screen::rows, Screen::cols);
    model.feed(bytes);
    EXPECT_TRUE(shows_screen(model, screen, utf8));
  }
}

// The first frame sets every colour from a reset state; later frames send only what changes.
TEST(TerminalFrames, ColourSequencesOnlyWhereTheyChange) {
  struct Case {
    const char* label;
    Cell first;
    Cell second;
    std::string first_bytes;
    std::string second_bytes;  // the second cell, drawn right after the first
  };
  const Case cases[] = {
      {"light grey on black, then the same", {'A', 7, 0}, {'B', 7, 0}, "\x1b[0;37;40mA", "B"},
      {"brown on blue, then dark grey", {'A', 6, 1}, {'B', 8, 1}, "\x1b[0;33;44mA", "\x1b[90mB"},
      {"red, then white on cyan", {'A', 4, 0}, {'B', 15, 3}, "\x1b[0;31;40mA", "\x1b[97;46mB"},
      {"blinking green, then steady", {'A', 18, 0}, {'B', 2, 0}, "\x1b[0;32;40;5mA", "\x1b[25mB"},
      {"a blank keeps the foreground", {'A', 12, 0}, {' ', 3, 5}, "\x1b[0;91;40mA", "\x1b[45m "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Screen screen;
    screen.cells.fill(c.first);
    FrameRenderer renderer(true);
    std::string bytes;
    renderer.render(screen, bytes);
    const std::string start = "\x1b[?25l\x1b[H" + c.first_bytes;
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    screen.at(1, 2) = c.second;
    bytes.clear();
    renderer.render(screen, bytes);
    EXPECT_EQ(bytes, "\x1b[1;2H" + c.second_bytes);
  }
}

}  // namespace
}  // namespace almanac
