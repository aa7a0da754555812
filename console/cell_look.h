// How a cell looks on a terminal: its glyph in the form the terminal reads, and the colours that
// show. A blank shows only its background, so its foreground and blink do not count.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/cp437.h"
#include "console/screen.h"

namespace almanac {

// A cell's PC colours: foreground 0..15, background 0..7, blink 0 or 1.
inline int foreground_of(const Cell& cell) {
  return cell.fg & 15;
}
inline int background_of(const Cell& cell) {
  return cell.bg & 7;
}
inline int blink_of(const Cell& cell) {
  return (cell.fg & 16) != 0 ? 1 : 0;
}

// ANSI colour numbers of the PC colours 0..7 (black, blue, green, cyan, red, magenta, brown,
// light grey); the bright PC colours 8..15 use the same order.
constexpr std::array<int, 8> ansi_colour = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR parameter that sets a PC colour: 30..37 and 90..97 for a foreground, 40..47 for a
// background.
constexpr int sgr_foreground(int fg) {
  return (fg < 8 ? 30 : 90) + ansi_colour[static_cast<std::size_t>(fg & 7)];
}
constexpr int sgr_background(int bg) {
  return 40 + ansi_colour[static_cast<std::size_t>(bg & 7)];
}

class CellLook {
 public:
  // utf8: glyphs as UTF-8, else as ASCII look-alikes. colour false: every cell in the
  // terminal's own colours, so that only the glyphs count.
  CellLook(bool utf8, bool colour) : utf8_(utf8), colour_(colour) {}

  std::string_view glyph(const Cell& cell) const { return cp437_glyph(cell.code, utf8_); }
  bool is_blank(const Cell& cell) const { return glyph(cell) == " "; }
  bool looks_same(const Cell& a, const Cell& b) const {
    if (glyph(a) != glyph(b)) return false;
    if (!colour_) return true;
    if (background_of(a) != background_of(b)) return false;
    return is_blank(a) || (foreground_of(a) == foreground_of(b) && blink_of(a) == blink_of(b));
  }
  // Whether erasing in the colours of `blank` leaves `cell` as it should look.
  bool erases_to(const Cell& cell, const Cell& blank) const {
    return is_blank(cell) && (!colour_ || background_of(cell) == background_of(blank));
  }
  bool colour() const { return colour_; }

 private:
  bool utf8_;
  bool colour_;
};

}  // namespace almanac
