// The screen model: 25 rows by 80 columns of cells, a cursor and its visibility.
// Rows and columns count from 1; row 1, column 1 is the top-left cell. A cell holds a code page
// 437 character code and the colours it was written with. Pure data: no I/O here.
#pragma once

#include <array>
#include <cstdint>

namespace almanac {

struct Cell {
  std::uint8_t code = 32;
  std::uint8_t fg = 7;  // 0..15, plus 16 when blinking
  std::uint8_t bg = 0;  // 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A cell's place on the screen.
struct Position {
  int row = 1;
  int col = 1;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Screen {
  static constexpr int rows = 25;
  static constexpr int cols = 80;
  using Cells = std::array<Cell, std::size_t{rows} * cols>;
  // Every cell blank. Copied from a constant the compiler cannot see into (screen.cpp), in one
  // block: it would otherwise set the cells one by one, a tenth of a short run.
  static const Cells blank_cells;

  // Provided rather than defaulted: a Screen made in place (as a vector makes one) would
  // otherwise be filled with zeros, the whole screen over, before the blanks are copied in.
  Screen() {}

  Cells cells = blank_cells;
  Position cursor;
  bool cursor_visible = false;

  Cell& at(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)]; }
  const Cell& at(int row, int col) const {
    return cells[static_cast<std::size_t>((row - 1) * cols + col - 1)];
  }
  Cell& at(Position place) { return at(place.row, place.col); }
  const Cell& at(Position place) const { return at(place.row, place.col); }
  friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace almanac
