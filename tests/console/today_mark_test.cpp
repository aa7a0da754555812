// Today's cell: a number found only where it stands alone, and the pages' text with that cell
// between the reverse-video switches, wherever the trimmed page puts it and in either glyph form.
#include "console/today_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/page_text.h"

namespace almanac {
namespace {

void put(Screen& screen, int row, int col, std::string_view text) {
  for (const char c : text) screen.at(row, col++).code = static_cast<std::uint8_t>(c);
}

// A framed row of numbers: "\xBA 31  3  13 \xBA" from column 5 of row 3, and a title above.
Screen numbers_page() {
  Screen screen;
  put(screen, 2, 8, "TITLE");
  put(screen, 3, 5, "\xBA 31  3  13 \xBA");
  return screen;
}

TEST(TodayMark, FindsANumberOnlyWhereItStandsAlone) {
  const Screen screen = numbers_page();
  const Position box_top{3, 5};
  const Position box_bottom{3, 18};
  EXPECT_EQ(find_number(screen, 3, box_top, box_bottom), (CellRun{0, 3, 11, 11}));
  EXPECT_EQ(find_number(screen, 31, box_top, box_bottom), (CellRun{0, 3, 7, 8}));
  EXPECT_EQ(find_number(screen, 13, box_top, box_bottom), (CellRun{0, 3, 14, 15}));
  EXPECT_FALSE(find_number(screen, 1, box_top, box_bottom).has_value());
  // Outside the box it is not looked for.
  EXPECT_FALSE(find_number(screen, 13, box_top, {3, 14}).has_value());
  EXPECT_FALSE(find_number(screen, 3, {4, 1}, {25, 80}).has_value());
}

// Two pages' text, one empty line between.
std::string two_pages(std::string first, const std::string& second) {
  first += '\n';
  first += second;
  return first;
}

// The text of numbers_page, with `cell` standing for the 31.
std::string page_with(const std::string& side, std::string_view cell) {
  std::string text = "   TITLE\n";
  text += side;
  text += ' ';
  text += cell;
  text += "  3  13 ";
  text += side;
  text += '\n';
  return text;
}

TEST(TodayMark, MarksTheCellInTheTrimmedTextOfItsPage) {
  const std::vector<Screen> pages = {numbers_page(), numbers_page()};
  const CellRun run{1, 3, 7, 8};  // the 31 of the second page
  for (const bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ASCII");
    const std::string side = utf8 ? "\u2551" : "|";
    const std::string page = page_with(side, "31");
    const std::string marked = page_with(side, "\x1b[7m31\x1b[27m");
    ASSERT_EQ(pages_text(pages, utf8), two_pages(page, page));
    EXPECT_EQ(marked_pages_text(pages, utf8, run), two_pages(page, marked));
    EXPECT_EQ(marked_pages_text(pages, utf8, {0, 3, 7, 8}), two_pages(marked, page));
    // A run on no page, or on blank cells, leaves the text as it is.
    EXPECT_EQ(marked_pages_text(pages, utf8, {2, 3, 7, 8}), two_pages(page, page));
    EXPECT_EQ(marked_pages_text(pages, utf8, {0, 9, 7, 8}), two_pages(page, page));
  }
}

}  // namespace
}  // namespace almanac
