// The colour picture that the colour fixtures hold: keys for every kind of cell, escapes and the
// cursor mark, on a screen made cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

TEST(ColourPicture, NamesEachRunAndMarksTheCursor) {
  Screen screen;
  const std::string text = "{a}^\\b";
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.at(1, static_cast<int>(i) + 1).code = static_cast<std::uint8_t>(text[i]);
  }
  screen.at(1, 2) = Cell{'a', 4, 0};
  screen.at(2, 1) = Cell{'x', 4 + 16, 0};  // blinking red
  screen.at(2, 2) = Cell{'y', 0, 7};       // black on light grey
  screen.at(2, 3) = Cell{'z', 14, 1};      // yellow on blue
  screen.at(2, 80) = Cell{219, 3, 0};
  screen.cursor.row = 2;
  screen.cursor.col = 3;
  screen.cursor_visible = true;
  const std::string picture = colour_picture(screen);
  const std::string blanks(74, ' ');
  EXPECT_EQ(picture.substr(0, picture.find('\n', picture.find('\n') + 1) + 1),
            "\\{{r:a}\\}\\^\\\\b" + blanks + "|\n{r*:x}{kw:y}{Yb:^z}" + std::string(76, ' ') +
                "{c:█}|\n");
  EXPECT_EQ(picture.substr(picture.find("--\n")),
            "--\n"
            "plain: fg 7 light grey, bg 0 black\n"
            "Yb: fg 14 yellow, bg 1 blue\n"
            "c: fg 3 cyan, bg 0 black\n"
            "kw: fg 0 black, bg 7 light grey\n"
            "r: fg 4 red, bg 0 black\n"
            "r*: fg 4 red, blinking, bg 0 black\n"
            "cursor: row 2, column 3, shown\n");
}

}  // namespace
}  // namespace almanac
