// The bytes a screen change needs at least. From what the frame renderer knew of the terminal
// (cursor and colours), a dynamic programme finds the fewest bytes that the renderer's own
// sequences could bring the terminal from one screen to the next: glyphs, the
// colour sequence (SGR), the absolute move (CUP), the four relative moves (CUU, CUD, CUF, CUB),
// backspace, CR and LF, the erase from the cursor to column 80 in the background set (ECH), and
// the cursor's visibility. Cells are drawn row by row, left to right,
// as the renderer draws them; an unchanged cell may be drawn again when that is the cheaper way
// across it. A glyph in column 80 leaves the cursor unknown, as it does for the renderer.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/frame_renderer.h"
#include "console/screen.h"

namespace almanac {

// The UTF-8 (or ASCII look-alike) glyph bytes of the cells of `to` that look different from
// `from`; every cell when `from` is null.
std::size_t changed_glyph_bytes(const Screen* from, const Screen& to, bool utf8);

// The least bytes that bring the terminal from showing `from` (null: not known, every cell to be
// drawn) in `start` to showing `to`, with its cursor.
std::size_t least_bytes(const Screen* from, const Screen& to, const TerminalState& start,
                        bool utf8);

}  // namespace almanac
