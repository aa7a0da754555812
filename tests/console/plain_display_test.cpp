// The plain display: pages of text for a stdout that is not a terminal.
#include "console/plain_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace almanac {
namespace {

// One display is fed a fixed run of screens and moments, and after each show just the text that
// step added to the sink is compared. The steps share the display, so what a step should write
// depends on the pages written before it and the order of the table matters. A page is due at a
// wait or at the end, and only if its text differs from the last page written.
Screen with_text(int row, int col, const std::string& text) {
  Screen screen;
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.at(row, col + static_cast<int>(i)).code = static_cast<std::uint8_t>(text[i]);
  }
  return screen;
}

// Rows past the end of the list become bare newlines, so a page has Screen::rows lines and then a
// form feed on a line of its own.
std::string page_of(const std::vector<std::string>& rows) {
  std::string page;
  for (int row = 0; row < Screen::rows; ++row) {
    page +=
        (static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : "");
    page += "\n";
  }
  return page + "\f\n";
}

TEST(PlainDisplay, WritesEachNewPageOnceAtWaitsAndTheEnd) {
  const Screen blank;
  const Screen hello = with_text(2, 3, "HELLO");
  Screen hello_red = hello;
  hello_red.at(2, 3).fg = 4;
  hello_red.at(2, 3).bg = 1;
  Screen hello_cursor = hello;
  hello_cursor.cursor_visible = true;
  hello_cursor.cursor.row = 20;
  const Screen typing = with_text(2, 3, "HELLOX");
  Screen blocks;
  blocks.at(1, 1).code = 219;
  blocks.at(1, 2).code = 7;  // a control code shows as its glyph
  blocks.at(25, 80).code = 'Z';
  const std::string hello_page = page_of({"", "  HELLO"});
  std::vector<std::string> block_rows(Screen::rows);
  block_rows.front() = "\u2588\u2022";
  block_rows.back() = std::string(79, ' ') + "Z";
  const std::string blocks_page = page_of(block_rows);

  struct Step {
    const Screen* screen;
    Moment moment;
    std::string written;
  };
  // The first blank screen is written because no page came before it. HELLOX writes nothing at its
  // echo and busy steps, yet is due at its wait: a screen passed over must not count as the last
  // page.
  const Step steps[] = {
      {&blank, Moment::wait, page_of({})},
      {&blank, Moment::wait, ""},
      {&hello, Moment::wait, hello_page},
      {&typing, Moment::echo, ""},
      {&typing, Moment::busy, ""},        // a passing state is no page either
      {&hello_red, Moment::wait, ""},     // colours are not text
      {&hello_cursor, Moment::wait, ""},  // nor is the cursor
      {&typing, Moment::wait, page_of({"", "  HELLOX"})},
      {&hello, Moment::echo, ""},
      {&blocks, Moment::wait, blocks_page},
      {&blocks, Moment::end, ""},
      {&hello, Moment::end, hello_page},
  };
  StringSink sink;
  PlainDisplay display(sink);
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(++number));
    const std::size_t before = sink.text.size();
    display.show(*step.screen, step.moment);
    EXPECT_EQ(sink.text.substr(before), step.written);
  }
  const std::size_t before = sink.text.size();
  // The last step already wrote this page, so a repeat has to write it again although its text has
  // not changed.
  display.repeat_last_page();
  EXPECT_EQ(sink.text.substr(before), hello_page);
}

}  // namespace
}  // namespace almanac
