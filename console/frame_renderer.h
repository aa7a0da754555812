// Turns screens into the bytes that bring an xterm-compatible terminal from the last frame it
// was sent to the next one: only the cells that look different, colour and cursor-move
// sequences only where they change, every cell in explicit colours. Pure: it builds a string.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/cell_look.h"
#include "console/screen.h"

namespace almanac {

// The terminal as a renderer knows it: its colours (-1 where not known), its cursor (row 0 when
// not known) and whether the cursor is shown (-1 when not known).
struct TerminalState {
  struct Pen {
    int fg = -1;     // 0..15
    int bg = -1;     // 0..7
    int blink = -1;  // 0 or 1
  };
  Pen pen;
  Position cursor{0, 0};
  int cursor_shown = -1;
};

class FrameRenderer {
 public:
  // Glyphs as UTF-8 or as ASCII look-alikes; colours of the PC palette, or no colour or
  // attribute sequence at all, every cell in the terminal's own colours.
  enum class Glyphs { utf8, ascii };
  enum class Colours { pc_palette, terminal_own };

  explicit FrameRenderer(Glyphs glyphs, Colours colours = Colours::pc_palette)
      : look_(glyphs == Glyphs::utf8, colours == Colours::pc_palette) {}

  // Appends the bytes for `next`: the changed cells, then the cursor where `next` has it,
  // shown or hidden as `next` says.
  void render(const Screen& next, std::string& out);

  // The terminal's contents, colours and cursor are no longer known (it was cleared or
  // resized): the next frame draws every cell and sets everything afresh.
  void forget();

  // What the terminal is known to be in after the frames so far.
  const TerminalState& known() const { return terminal_; }

 private:
  using Pen = TerminalState::Pen;
  using Terminal = TerminalState;
  // Which cells of a row are to be drawn, by column.
  using RowCells = std::array<bool, Screen::cols + 1>;
  // One way to draw a row: its bytes, and the terminal after them.
  struct RowWay {
    std::string bytes;
    Terminal end;
  };
  // The changed cells of a row drawn as they are, and the length and terminal before each
  // column: an erase draws the same up to where it starts.
  struct PlainRow {
    RowWay way;
    std::array<std::size_t, Screen::cols + 1> length_before{};
    std::array<Terminal, Screen::cols + 1> terminal_before{};
    int last_changed = 0;
  };

  bool pen_fits(const Pen& pen, const Cell& cell) const;
  void set_pen(Terminal& terminal, const Cell& cell, std::string& out) const;
  std::string move_bytes(const Terminal& terminal, const Screen& next, Position to) const;
  std::string horizontal(const Terminal& terminal, const Screen& next, Position from,
                         int to_col) const;
  void draw_cell(Terminal& terminal, const Screen& next, Position at, std::string& out) const;
  RowCells changed_cells(const Screen& next, int row) const;
  PlainRow draw_plain(const Screen& next, int row, const RowCells& changed) const;
  bool starts_erase(const Screen& next, const RowCells& changed, Position from) const;
  void erase_from(const Screen& next, Position from, const PlainRow& plain, RowWay& way) const;
  RowWay cheapest_way(const Screen& next, int row, const RowCells& changed,
                      const PlainRow& plain) const;
  void render_row(const Screen& next, int row, std::string& out);

  CellLook look_;
  std::optional<Screen> shown_;
  Terminal terminal_;
};

}  // namespace almanac
