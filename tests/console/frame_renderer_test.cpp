// The frame renderer's bytes: every cell's code as a glyph and never a control byte, shown on a
// terminal model as the screen holds it, and colour sequences only where the colours change.
#include "console/frame_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/screen.h"
#include "tests/support/vt_model.h"

namespace almanac {
namespace {

// Every cell's code becomes a glyph; no code, control codes included, sends a control byte. CR,
// LF and BS are only ever moves, which the model checks by showing the screen.
TEST(TerminalFrames, NoCellSendsAControlByte) {
  for (bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ASCII");
    Screen screen;
    for (int code = 0; code < 256; ++code) {
      screen.cells[static_cast<std::size_t>(code)].code = static_cast<std::uint8_t>(code);
    }
    FrameRenderer renderer(utf8 ? FrameRenderer::Glyphs::utf8 : FrameRenderer::Glyphs::ascii);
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
    FrameRenderer renderer(FrameRenderer::Glyphs::utf8);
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
