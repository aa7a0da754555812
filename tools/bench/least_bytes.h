// The bytes a screen change needs at least. A small terminal state tracker reads what a display
// sent (cursor and colours), and a dynamic programme finds the fewest bytes that the frame
// renderer's own sequences could bring the terminal from one screen to the next: glyphs, the
// colour sequence (SGR), the absolute move (CUP), the four relative moves (CUU, CUD, CUF, CUB),
// backspace, CR and LF, the erase from the cursor to column 80 in the background set (ECH), and
// the cursor's visibility. Cells are drawn row by row, left to right,
// as the renderer draws them; an unchanged cell may be drawn again when that is the cheaper way
// across it. A glyph in column 80 leaves the cursor unknown, as it does for the renderer.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/screen.h"

namespace almanac {

// What the terminal is known to be in; -1 (or false for `pen_known`) where it is not known.
struct TerminalState {
  int row = -1;  // the cursor, where the next glyph goes
  int col = -1;
  bool pen_known = false;
  int fg = -1;  // PC colours 0..15 and 0..7, -1 for the terminal's default after a reset
  int bg = -1;
  int blink = 0;
  int cursor_shown = -1;
};

// The state after the terminal has been sent `bytes` in `state`.
TerminalState state_after(std::string_view bytes, TerminalState state);

// The UTF-8 (or ASCII look-alike) glyph bytes of the cells of `to` that look different from
// `from`; every cell when `from` is null.
std::size_t changed_glyph_bytes(const Screen* from, const Screen& to, bool utf8);

// The least bytes that bring the terminal from showing `from` (null: not known, every cell to be
// drawn) in `start` to showing `to`, with its cursor.
std::size_t least_bytes(const Screen* from, const Screen& to, const TerminalState& start,
                        bool utf8);

}  // namespace almanac
