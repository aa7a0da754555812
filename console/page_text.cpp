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
bool uniformly_blank(const Cell* row) {
  static_assert(sizeof(Cell) == 3, "cells compared as bytes have no padding");
  return cp437_blank(row->code) &&
         std::memcmp(row, row + 1, (Screen::cols - 1) * sizeof(Cell)) == 0;
}

// Whether the step + 1 cells from `cell` on are one cell over and over, compared the same way.
template <std::ptrdiff_t step>
bool alike(const Cell* cell) {
  return std::memcmp(cell, cell + 1, step * sizeof(Cell)) == 0;
}

// The first cell from `from` on, before `end`, that shows something; `end` when none does. A run
// of blanks all alike, as clearing and tabs leave the margins, is passed eight cells a step, then
// four if it goes on.
const Cell* first_shown(const Cell* from, const Cell* end) {
  if (from != end && cp437_blank(from->code)) {
    while (end - from > 8 && alike<8>(from)) from += 8;
    if (end - from > 4 && alike<4>(from)) from += 4;
  }
  while (from != end && cp437_blank(from->code)) ++from;
  return from;
}

// Just past the last cell before `end`, from `begin` on, that shows something; `begin` when none
// does. Passed the same way.
const Cell* last_shown_end(const Cell* begin, const Cell* end) {
  if (end != begin && cp437_blank(end[-1].code)) {
    while (end - begin > 8 && alike<8>(end - 9)) end -= 8;
    if (end - begin > 4 && alike<4>(end - 5)) end -= 4;
  }
  while (end != begin && cp437_blank(end[-1].code)) --end;
  return end;
}

// The part of one row that holds something, as columns from 0; empty (first == end) for a blank
// row.
struct Filled {
  int first = 0;
  int end = 0;
};

// Room for a page's text: every cell's widest glyph, and a line end a row. A page is written in
// place into this room, then copied out as far as written: appending glyph by glyph was most of
// the cost of an answer given as arguments, and a string of that room would first be filled with
// zeros.
constexpr std::size_t page_room = std::size_t{Screen::rows} * (3 * Screen::cols + 1);

// Writes the page's text at out, which has page_room bytes; returns where the writing ended.
char* write_page(const Screen& screen, bool utf8, char* out) {
  std::array<Filled, Screen::rows> filled{};
  int top = -1;
  int bottom = -1;
  int left = Screen::cols;
  for (int row = 0; row < Screen::rows; ++row) {
    const Cell* begin = &screen.at(row + 1, 1);
    if (uniformly_blank(begin)) continue;
    const Cell* first = first_shown(begin, begin + Screen::cols);
    if (first == begin + Screen::cols) continue;
    const Cell* end = last_shown_end(first, begin + Screen::cols);
    filled[static_cast<std::size_t>(row)] = {static_cast<int>(first - begin),
                                             static_cast<int>(end - begin)};
    if (top < 0) top = row;
    bottom = row;
    left = std::min(left, static_cast<int>(first - begin));
  }
  if (top < 0) return out;
  for (int row = top; row <= bottom; ++row) {
    const Filled& part = filled[static_cast<std::size_t>(row)];
    if (part.end > part.first) {
      out = write_glyphs({&screen.at(row + 1, left + 1), static_cast<std::size_t>(part.end - left)},
                         utf8, out);
    }
    *out++ = '\n';
  }
  return out;
}

}  // namespace

std::string page_text(const Screen& screen, bool utf8) {
  std::array<char, page_room> room;
  return std::string(room.data(), write_page(screen, utf8, room.data()));
}

std::string pages_text(std::span<const Screen> pages, bool utf8) {
  std::string text;
  std::array<char, page_room> room;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto size =
        static_cast<std::size_t>(write_page(pages[page], utf8, room.data()) - room.data());
    // Room for this page and those to come, if they are as long, taken at once: the pages of one
    // answer are much alike, and a text grown page by page is copied at each step.
    if (text.empty()) text.reserve((size + 1) * (pages.size() - page));
    if (!text.empty()) text += '\n';
    text.append(room.data(), size);
  }
  return text;
}

}  // namespace almanac
