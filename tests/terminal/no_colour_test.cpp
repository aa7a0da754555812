// The terminal display without colours: a whole monthview dialogue in colour, answered yes to
// the colour question, reaches a terminal model with every glyph in place and every cell in the
// terminal's own colours.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "monthview/monthview_dialogue.h"
#include "terminal/terminal_display.h"
#include "tests/support/vt_model.h"

namespace almanac {
namespace {

// Shows each screen and looks at the model after it; the end's screen is drawn once the kind
// of end is known, so not at its show.
struct NoColourTerminal : Display {
  void show(const Screen& screen, Moment moment) override {
    display.show(screen, moment);
    model.feed(sink.text);
    bytes += sink.text;
    sink.text.clear();
    ++shows;
    if (moment == Moment::end) return;
    for (int row = 1; row <= Screen::rows; ++row) {
      for (int col = 1; col <= Screen::cols; ++col) {
        const VtCell& cell = model.at(row, col);
        ASSERT_EQ(cell.glyph, cp437_utf8(screen.at(row, col).code)) << row << "," << col;
        ASSERT_TRUE(cell.fg == -1 && cell.bg == -1 && !cell.blink) << row << "," << col;
      }
    }
  }

  StringSink sink;
  TerminalDisplay display{sink, [] { return WindowSize{25, 80}; }, "monthview", true, false};
  VtModel model{25, 80};
  std::string bytes;
  int shows = 0;
};

TEST(NoColour, EveryCellInTheTerminalsOwnColours) {
  NoColourTerminal terminal;
  MemoryHost keys("y1999\rjan\ry2000\rfeb\rn");
  Console console(terminal, keys);
  monthview_dialogue(console);
  EXPECT_GT(terminal.shows, 5);
  EXPECT_TRUE(terminal.model.faults().empty());
  // No graphic rendition at all but the reset that starts the window afresh.
  for (std::size_t at = terminal.bytes.find('m'); at != std::string::npos;
       at = terminal.bytes.find('m', at + 1)) {
    const std::size_t start = terminal.bytes.rfind("\x1b[", at);
    if (start == std::string::npos) continue;
    const std::string sequence = terminal.bytes.substr(start, at + 1 - start);
    if (sequence.find_first_not_of("\x1b[0123456789;?m") != std::string::npos) continue;
    EXPECT_EQ(sequence, "\x1b[0m");
  }
}

}  // namespace
}  // namespace almanac
