// Turns screens into the bytes that bring an xterm-compatible terminal from the last frame it
// was sent to the next one: only the cells that look different, colour and cursor-move
// sequences only where they change, every cell in explicit colours. Pure: it builds a string.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/screen.h"

namespace almanac {

class FrameRenderer {
 public:
  // utf8: glyphs as UTF-8, else as ASCII look-alikes. colour false: no colour or attribute
  // sequence at all, every cell in the terminal's own colours.
  explicit FrameRenderer(bool utf8, bool colour = true) : utf8_(utf8), colour_(colour) {}

  // Appends the bytes for `next`: the changed cells, then the cursor where `next` has it,
  // shown or hidden as `next` says.
  void render(const Screen& next, std::string& out);

  // The terminal's contents, colours and cursor are no longer known (it was cleared or
  // resized): the next frame draws every cell and sets everything afresh.
  void forget();

 private:
  // The terminal's current colours; -1 where not known.
  struct Pen {
    int fg = -1;     // 0..15
    int bg = -1;     // 0..7
    int blink = -1;  // 0 or 1
  };
  // The terminal while a frame is drawn: its colours and cursor (row 0 when not known).
  struct Terminal {
    Pen pen;
    int row = 0;
    int col = 0;
  };
  // Which cells of a row are to be drawn, by column.
  using RowCells = std::array<bool, Screen::cols + 1>;

  std::string_view glyph(const Cell& cell) const;
  bool is_blank(const Cell& cell) const { return glyph(cell) == " "; }
  bool looks_same(const Cell& a, const Cell& b) const;
  bool erases_to(const Cell& cell, const Cell& blank) const;
  bool pen_fits(const Pen& pen, const Cell& cell) const;
  void set_pen(Terminal& terminal, const Cell& cell, std::string& out) const;
  std::string move_bytes(const Terminal& terminal, const Screen& next, int row, int col) const;
  std::string horizontal(const Terminal& terminal, const Screen& next, int row, int from,
                         int to) const;
  void draw_cell(Terminal& terminal, const Screen& next, int row, int col, std::string& out) const;
  void render_row(const Screen& next, int row, std::string& out);

  bool utf8_;
  bool colour_;
  std::optional<Screen> shown_;
  Terminal terminal_;
  int cursor_shown_ = -1;  // -1 when not known
};

}  // namespace almanac
