// Pages drawn off the terminal: each is drawn over what the one before left, and each is kept as
// it was when drawn, however many pages there turn out to be.
#include "console/off_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"

namespace almanac {
namespace {

TEST(OffScreenPages, EachPageStartsFromTheLastAndIsKeptAsDrawn) {
  // Room for one page, three drawn: the pages grow past the room taken.
  OffScreenPages off_screen(1);
  for (int page = 1; page <= 3; ++page) {
    off_screen.draw([page](Console& console) {
      console.move_to(page, 1);
      console.put_text(std::string(1, static_cast<char>('0' + page)));
    });
  }
  const std::vector<Screen> pages = std::move(off_screen).take_pages();
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const Screen& screen = pages[static_cast<std::size_t>(page - 1)];
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(screen_row_utf8(screen, row), row <= page ? std::to_string(row) : "");
    }
    EXPECT_EQ(screen.cursor, (Position{page, 2}));
  }
}

TEST(OffScreenPages, NoPageDrawnGivesNoPages) {
  OffScreenPages off_screen;
  EXPECT_TRUE(std::move(off_screen).take_pages().empty());
}

}  // namespace
}  // namespace almanac
