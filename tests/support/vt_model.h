// A small model of an xterm-compatible terminal for tests: it interprets the bytes the terminal
// display sends (printable UTF-8, CR, LF, BS, and the CSI sequences for moves, colours, erase
// and cursor visibility) into a grid. Anything else it meets is noted as a fault, and so is
// anything that relies on where the cursor stands after a glyph in the last column, where
// terminals disagree.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace almanac {

struct VtCell {
  std::string glyph = " ";
  int fg = -1;  // SGR colour number (30..37, 90..97), -1 for the terminal's default
  int bg = -1;  // 40..47, or -1
  bool blink = false;
};

class VtModel {
 public:
  VtModel(int rows, int cols);

  void feed(std::string_view bytes);

  const VtCell& at(int row, int col) const {
    return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
  }
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }
  bool wrap_pending() const { return wrap_pending_; }
  // What the model did not understand, or what no terminal display should send.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  VtCell& cell(int row, int col) {
    return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
  }
  void put_glyph(const std::string& glyph);
  void line_feed();
  void control_sequence(std::string_view params, char final);
  void select_graphic(std::string_view params);

  int rows_;
  int cols_;
  std::vector<VtCell> cells_;
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;
  bool cursor_visible_ = true;
  int fg_ = -1;
  int bg_ = -1;
  bool blink_ = false;
  std::vector<std::string> faults_;
  std::string partial_;  // an escape sequence or UTF-8 character cut off at the end of a feed
};

// Whether the model shows the screen at its top-left: every cell's glyph (UTF-8 or the ASCII
// look-alike) in the ANSI form of its colours, never the terminal's default colours (a blank's
// foreground aside, which does not show), and
// (unless with_cursor is false) the cursor where the screen has it, shown or hidden as it says.
::testing::AssertionResult shows_screen(const VtModel& model, const Screen& screen, bool utf8,
                                        bool with_cursor = true);

}  // namespace almanac
