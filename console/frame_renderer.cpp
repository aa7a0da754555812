// The frame renderer. The terminal's cursor position is tracked so that a run of changed cells
// needs one move at most, and the cheapest of a few moves is taken. Writing into column 80
// leaves the position unknown: terminals differ in how they hold the pending wrap there.
#include "console/frame_renderer.h"

#include <array>

#include "console/cp437.h"

namespace almanac {
namespace {

// ANSI colour numbers of the PC colours 0..7 (black, blue, green, cyan, red, magenta, brown,
// light grey); the bright PC colours 8..15 use the same order in 90..97.
constexpr std::array<int, 8> ansi_colour = {0, 4, 2, 6, 1, 5, 3, 7};

int foreground_of(const Cell& cell) {
  return cell.fg & 15;
}
int blink_of(const Cell& cell) {
  return (cell.fg & 16) != 0 ? 1 : 0;
}
int background_of(const Cell& cell) {
  return cell.bg & 7;
}

// ESC [ n letter, the count left out when it is 1.
std::string csi(int n, char letter) {
  return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + letter;
}

// The absolute move, in its shortest form.
std::string cursor_position(int row, int col) {
  if (col == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

void keep_shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

void FrameRenderer::forget() {
  shown_.reset();
  pen_ = Pen{};
  row_ = col_ = 0;
  cursor_shown_ = -1;
}

std::string_view FrameRenderer::glyph(const Cell& cell) const {
  if (utf8_) return cp437_utf8(cell.code);
  static const std::array<char, 256> ascii = [] {
    std::array<char, 256> table{};
    for (int code = 0; code < 256; ++code) {
      table[static_cast<std::size_t>(code)] = cp437_ascii(static_cast<std::uint8_t>(code));
    }
    return table;
  }();
  return {&ascii[cell.code], 1};
}

// A blank shows only its background, so its foreground and blink do not count.
bool FrameRenderer::looks_same(const Cell& a, const Cell& b) const {
  if (glyph(a) != glyph(b)) return false;
  if (!colour_) return true;
  if (background_of(a) != background_of(b)) return false;
  return is_blank(a) || (foreground_of(a) == foreground_of(b) && blink_of(a) == blink_of(b));
}

bool FrameRenderer::pen_fits(const Cell& cell) const {
  if (!colour_) return true;
  if (pen_.bg != background_of(cell)) return false;
  return is_blank(cell) || (pen_.fg == foreground_of(cell) && pen_.blink == blink_of(cell));
}

void FrameRenderer::set_pen(const Cell& cell, std::string& out) {
  if (pen_fits(cell)) return;
  const bool known = pen_.fg >= 0 && pen_.bg >= 0 && pen_.blink >= 0;
  const bool blank = is_blank(cell);
  std::string params;
  auto add = [&params](int p) { params += (params.empty() ? "" : ";") + std::to_string(p); };
  if (!known) add(0);  // from a known state: no attribute of the terminal's own left on
  const int fg = foreground_of(cell);
  if (!known || (!blank && pen_.fg != fg)) {
    add((fg < 8 ? 30 : 90) + ansi_colour[static_cast<std::size_t>(fg & 7)]);
    pen_.fg = fg;
  }
  const int bg = background_of(cell);
  if (!known || pen_.bg != bg) {
    add(40 + ansi_colour[static_cast<std::size_t>(bg)]);
    pen_.bg = bg;
  }
  const int blink = blink_of(cell);
  if (!known ? blink == 1 : (!blank && pen_.blink != blink)) add(blink == 1 ? 5 : 25);
  if (!known || !blank) pen_.blink = blink;
  out += "\x1b[" + params + "m";
}

// From column `from` to column `to` of the row the terminal's cursor is on. Going right, the
// cells in between may simply be written again when that is shorter and the colours fit; they
// already show what `next` holds, as everything before the cell being drawn does.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from and to name their order
std::string FrameRenderer::horizontal(const Screen& next, int row, int from, int to) const {
  if (from == to) return {};
  if (to < from) {
    std::string best = csi(from - to, 'D');
    if (from - to < static_cast<int>(best.size()))
      best = std::string(static_cast<std::size_t>(from - to), '\b');
    return best;
  }
  std::string best = csi(to - from, 'C');
  std::string again;
  for (int col = from; col < to && again.size() < best.size(); ++col) {
    const Cell& cell = next.at(row, col);
    if (!pen_fits(cell)) return best;
    again += glyph(cell);
  }
  keep_shorter(best, std::move(again));
  return best;
}

std::string FrameRenderer::move_bytes(const Screen& next, int row, int col) const {
  if (row_ == row && col_ == col) return {};
  std::string best = cursor_position(row, col);
  if (row_ == 0) return best;
  const int down = row - row_;
  if (down == 0) {
    keep_shorter(best, horizontal(next, row, col_, col));
    keep_shorter(best, "\r" + horizontal(next, row, 1, col));
    return best;
  }
  keep_shorter(
      best, csi(down > 0 ? down : -down, down > 0 ? 'B' : 'A') + horizontal(next, row, col_, col));
  if (down > 0 && down <= 2) {
    std::string lines;
    for (int i = 0; i < down; ++i) lines += "\r\n";
    keep_shorter(best, lines + horizontal(next, row, 1, col));
  }
  return best;
}

void FrameRenderer::render(const Screen& next, std::string& out) {
  if (!next.cursor_visible && cursor_shown_ != 0) {
    out += "\x1b[?25l";  // before drawing, so that the cursor is not seen wandering
    cursor_shown_ = 0;
  }
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const Cell& cell = next.at(row, col);
      if (shown_ && looks_same(shown_->at(row, col), cell)) continue;
      out += move_bytes(next, row, col);
      set_pen(cell, out);
      out += glyph(cell);
      row_ = row;
      col_ = col + 1;
      if (col == Screen::cols) row_ = col_ = 0;
    }
  }
  if (next.cursor_visible) {
    out += move_bytes(next, next.cursor_row, next.cursor_col);
    row_ = next.cursor_row;
    col_ = next.cursor_col;
    if (cursor_shown_ != 1) out += "\x1b[?25h";
    cursor_shown_ = 1;
  }
  shown_ = next;
}

}  // namespace almanac
