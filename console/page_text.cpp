// The page trimmer. A cell counts as blank when its glyph shows as a blank, whichever the
// glyphs' form: codes 0 and 255 look like the blank 32 in both.
#include "console/page_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console/cp437.h"

namespace almanac {
namespace {

// Whether the row is one blank cell over and over, as clearing leaves it: found by comparing the
// row with itself one cell on, a block comparison rather than eighty looks at cells.
bool uniformly_blank(const Screen& screen, int row) {
  static_assert(sizeof(Cell) == 3, "cells compared as bytes have no padding");
  const Cell* first = &screen.at(row, 1);
  return cp437_blank(first->code) &&
         std::memcmp(first, first + 1, (Screen::cols - 1) * sizeof(Cell)) == 0;
}

// The last column of the row that holds something; 0 for a blank row.
int last_filled(const Screen& screen, int row) {
  if (uniformly_blank(screen, row)) return 0;
  int col = Screen::cols;
  while (col > 0 && cp437_blank(screen.at(row, col).code)) --col;
  return col;
}

int first_filled(const Screen& screen, int row) {
  int col = 1;
  while (col <= Screen::cols && cp437_blank(screen.at(row, col).code)) ++col;
  return col;
}

}  // namespace

std::string page_text(const Screen& screen, bool utf8) {
  std::array<int, Screen::rows + 1> last{};  // by row, from 1
  int top = 0;
  int bottom = 0;
  for (int row = 1; row <= Screen::rows; ++row) {
    last[static_cast<std::size_t>(row)] = last_filled(screen, row);
    if (last[static_cast<std::size_t>(row)] == 0) continue;
    if (top == 0) top = row;
    bottom = row;
  }
  if (top == 0) return {};
  int left = Screen::cols;
  for (int row = top; row <= bottom; ++row) {
    if (last[static_cast<std::size_t>(row)] > 0) left = std::min(left, first_filled(screen, row));
  }
  // Written in place into room for the widest glyphs, then cut to what was written: appending
  // glyph by glyph was most of the cost of an answer given as arguments.
  std::string text(static_cast<std::size_t>(bottom - top + 1) * (3 * Screen::cols + 1) + 1, '\0');
  char* out = text.data();
  for (int row = top; row <= bottom; ++row) {
    const int width = last[static_cast<std::size_t>(row)] - left + 1;
    if (width > 0) {
      out = write_glyphs({&screen.at(row, left), static_cast<std::size_t>(width)}, utf8, out);
    }
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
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
