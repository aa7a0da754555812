// The opening sequence: the colour question. The programs' title screens are in tests/pictures.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "console/opening.h"

namespace almanac {
namespace {

// Each case puts one key into a new memory host, lets begin_program ask its question, and checks
// the number it returns: 4 for either case of y, 3 for the other keys tried. The screen recorded
// at the run's single wait then shows how the question looked.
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
    // Nineteen blanks put the D at column 20, the cell checked next.
    EXPECT_EQ(screen_row_utf8(asked, 12),
              std::string(19, ' ') + "DO YOU HAVE A COLOR MONITOR? (Y/N)");
    EXPECT_EQ(asked.at(12, 20), (Cell{'D', 7, 0}));
    EXPECT_FALSE(asked.cursor_visible);
  }
}

}  // namespace
}  // namespace almanac
