// The page trimmer. A cell counts as blank when its glyph shows as a blank, whichever the
// glyphs' form: codes 0 and 255 look like the blank 32 in both.
#include "console/page_text.h"

#include <algorithm>

#include "console/cp437.h"

namespace almanac {
namespace {

std::string glyph(std::uint8_t code, bool utf8) {
  return utf8 ? std::string(cp437_utf8(code)) : std::string(1, cp437_ascii(code));
}

bool is_blank(const Screen& screen, int row, int col) {
  return cp437_utf8(screen.at(row, col).code) == " ";
}

// The last column of the row that holds something; 0 for a blank row.
int last_filled(const Screen& screen, int row) {
  int col = Screen::cols;
  while (col > 0 && is_blank(screen, row, col)) --col;
  return col;
}

int first_filled(const Screen& screen, int row) {
  int col = 1;
  while (col <= Screen::cols && is_blank(screen, row, col)) ++col;
  return col;
}

}  // namespace

std::string page_text(const Screen& screen, bool utf8) {
  int top = 1;
  while (top <= Screen::rows && last_filled(screen, top) == 0) ++top;
  int bottom = Screen::rows;
  while (bottom >= top && last_filled(screen, bottom) == 0) --bottom;
  int left = Screen::cols;
  for (int row = top; row <= bottom; ++row) left = std::min(left, first_filled(screen, row));
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    const int last = last_filled(screen, row);
    for (int col = left; col <= last; ++col) text += glyph(screen.at(row, col).code, utf8);
    text += '\n';
  }
  return text;
}

std::string pages_text(std::span<const Screen> pages, bool utf8) {
  std::string text;
  for (const Screen& page : pages) {
    if (!text.empty()) text += '\n';
    text += page_text(page, utf8);
  }
  return text;
}

}  // namespace almanac
