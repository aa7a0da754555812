// Plain pages: text rows and a form-feed line.
#include "console/plain_display.h"

#include "console/cp437.h"

namespace almanac {

namespace {

std::string ascii_row(const Screen& screen, int row) {
  std::string text;
  for (int col = 1; col <= Screen::cols; ++col)
    text += cp437_glyph(screen.at(row, col).code, false);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

std::string plain_page(const Screen& screen, bool utf8) {
  std::string page;
  for (int row = 1; row <= Screen::rows; ++row) {
    page += (utf8 ? screen_row_utf8(screen, row) : ascii_row(screen, row)) + "\n";
  }
  page += "\f\n";
  return page;
}

std::string PlainPages::next(const Screen& screen) {
  std::string page = plain_page(screen, utf8_);
  if (page == last_) return {};
  last_ = page;
  return page;
}

std::string plain_pages(const std::vector<Screen>& screens) {
  PlainPages pages;
  std::string text;
  for (const Screen& screen : screens) text += pages.next(screen);
  return text;
}

void PlainDisplay::show(const Screen& screen, Moment moment) {
  // Pages stand for what the user is asked; a passing state is not one.
  if (moment == Moment::echo || moment == Moment::busy) return;
  const std::string page = pages_.next(screen);
  if (!page.empty()) out_.write(page);
}

void PlainDisplay::repeat_last_page() {
  out_.write(pages_.last());
}

}  // namespace almanac
