// The page trimmer: which rows and columns of a screen make the text of a page.
#include "console/page_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace almanac {
namespace {

struct Text {
  int row;
  int col;
  std::string codes;  // code page 437 codes, one a byte
};

Screen screen_of(const std::vector<Text>& texts) {
  Screen screen;
  for (const Text& text : texts) {
    for (std::size_t i = 0; i < text.codes.size(); ++i) {
      screen.at(text.row, text.col + static_cast<int>(i)).code =
          static_cast<std::uint8_t>(text.codes[i]);
    }
  }
  return screen;
}

TEST(PageText, KeepsOnlyThePartThatHoldsSomething) {
  struct Case {
    const char* label;
    std::vector<Text> texts;
    bool utf8;
    std::string page;
  };
  const Case cases[] = {
      {"a blank screen", {}, true, ""},
      {"one word", {{12, 40, "HI"}}, true, "HI\n"},
      {"blank rows inside stay, the leftmost text sets the margin",
       {{3, 10, "AB"}, {5, 8, "C"}},
       true,
       "  AB\n\nC\n"},
      {"codes 0 and 255 are blanks", {{2, 1, std::string("\0\xff", 2)}, {2, 5, "X"}}, true, "X\n"},
      {"row 1 column 1 and row 25 column 80",
       {{1, 1, "A"}, {25, 80, "Z"}},
       true,
       "A\n" + std::string(23, '\n') + std::string(79, ' ') + "Z\n"},
      {"glyphs as UTF-8", {{4, 20, "\xc9\xcd\xbb"}}, true, "\u2554\u2550\u2557\n"},
      {"glyphs as ASCII look-alikes", {{4, 20, "\xc9\xcd\xbb"}}, false, "+=+\n"},
      {"a control code shows as its glyph", {{1, 2, "\x07"}}, true, "\u2022\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(page_text(screen_of(c.texts), c.utf8), c.page);
  }
}

TEST(PageText, PagesAreSeparatedByOneEmptyLine) {
  const std::vector<Screen> pages = {screen_of({{1, 1, "ONE"}}), screen_of({{9, 9, "TWO"}}),
                                     screen_of({{2, 2, "THREE"}})};
  EXPECT_EQ(pages_text(pages, true), "ONE\n\nTWO\n\nTHREE\n");
  EXPECT_EQ(pages_text({}, true), "");
}

// The margins are passed several cells a step where their blanks are all alike: text in any
// column, on either side, must still be found, and blanks that differ in colour or code must
// still count as blanks.
TEST(PageText, FindsTheEdgesOfTheTextInEveryColumn) {
  for (int col = 2; col <= 79; ++col) {
    SCOPED_TRACE(col);
    const std::string inner(static_cast<std::size_t>(col - 2), ' ');
    EXPECT_EQ(page_text(screen_of({{3, col, "A"}}), true), "A\n");
    // A run of one letter is alike too, but no blank.
    const std::string letters(static_cast<std::size_t>(std::min(12, 81 - col)), 'A');
    EXPECT_EQ(page_text(screen_of({{3, col, letters}}), true), letters + "\n");
    EXPECT_EQ(page_text(screen_of({{3, 1, "A"}, {3, col, "B"}}), true), "A" + inner + "B\n");
    // Built by appending: g++ 12 at -O3 warns of an overlap in the operator+ of a literal and
    // a temporary string, where there is none.
    std::string to_the_edge = "A";
    to_the_edge.append(static_cast<std::size_t>(79 - col), ' ').append("B\n");
    EXPECT_EQ(page_text(screen_of({{3, col, "A"}, {3, 80, "B"}}), true), to_the_edge);
  }
  Screen mixed = screen_of({{4, 41, "X"}});
  for (int col = 1; col <= Screen::cols; ++col) {
    if (col == 41) continue;
    Cell& cell = mixed.at(4, col);
    cell.fg = static_cast<std::uint8_t>(col % 16);
    if (col % 3 == 0) cell.code = col < 41 ? 0 : 255;
  }
  EXPECT_EQ(page_text(mixed, true), "X\n");
}

}  // namespace
}  // namespace almanac
