// The page trimmer. A cell counts as blank when its glyph shows as a blank, whichever the
// glyphs' form: codes 0 and 255 look like the blank 32 in both.
#include "console/page_text.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"

namespace almanac {
namespace {

// The part of one row that holds something, as columns from 0; empty (first == end) for a blank
// row.
struct Filled {
  int first = 0;
  int end = 0;
};

Filled filled_part(const Screen& screen, int row) {
  int first = 0;
  while (first < Screen::cols && cp437_blank(screen.at(row, first + 1).code)) ++first;
  if (first == Screen::cols) return {};
  int end = Screen::cols;
  while (cp437_blank(screen.at(row, end).code)) --end;
  return {first, end};
}

// Appends the page's text to `text`.
void append_page(const Screen& screen, bool utf8, std::string& text) {
  std::array<Filled, Screen::rows> filled{};
  int top = 0;
  int bottom = -1;
  int left = Screen::cols;
  for (int row = 1; row <= Screen::rows; ++row) {
    const Filled part = filled_part(screen, row);
    filled[static_cast<std::size_t>(row - 1)] = part;
    if (part.end == part.first) continue;
    if (bottom < 0) top = row;
    bottom = row;
    left = std::min(left, part.first);
  }
  for (int row = top; row <= bottom; ++row) {
    const Filled& part = filled[static_cast<std::size_t>(row - 1)];
    for (int col = left; col < part.end; ++col) {
      text += cp437_glyph(screen.at(row, col + 1).code, utf8);
    }
    text += '\n';
  }
}

}  // namespace

std::string page_text(const Screen& screen, bool utf8) {
  std::string text;
  append_page(screen, utf8, text);
  return text;
}

std::string pages_text(std::span<const Screen> pages, bool utf8) {
  std::string text;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (!text.empty()) text += '\n';
    append_page(pages[page], utf8, text);
  }
  return text;
}

}  // namespace almanac
