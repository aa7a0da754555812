// The frame renderer. The terminal's cursor position is tracked so that a run of changed cells
// needs one move at most, and the cheapest of a few moves is taken. Writing into column 80
// leaves the position unknown: terminals differ in how they hold the pending wrap there.
//
// A row whose changed cells end in blanks may be erased from the first of them to column 80
// instead (ECH, which fills with the background set, as xterm-compatible terminals do, and
// leaves a wider window's cells beyond the screen alone), and the cells after that are not
// blanks of that background drawn again: the cheaper way is taken.
#include "console/frame_renderer.h"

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
  terminal_ = Terminal{};
  cursor_shown_ = -1;
}

std::string_view FrameRenderer::glyph(const Cell& cell) const {
  return cp437_glyph(cell.code, utf8_);
}

// A blank shows only its background, so its foreground and blink do not count.
bool FrameRenderer::looks_same(const Cell& a, const Cell& b) const {
  if (glyph(a) != glyph(b)) return false;
  if (!colour_) return true;
  if (background_of(a) != background_of(b)) return false;
  return is_blank(a) || (foreground_of(a) == foreground_of(b) && blink_of(a) == blink_of(b));
}

// Whether erasing in the colours of `blank` leaves `cell` as it should look.
bool FrameRenderer::erases_to(const Cell& cell, const Cell& blank) const {
  return is_blank(cell) && (!colour_ || background_of(cell) == background_of(blank));
}

bool FrameRenderer::pen_fits(const Pen& pen, const Cell& cell) const {
  if (!colour_) return true;
  if (pen.bg != background_of(cell)) return false;
  return is_blank(cell) || (pen.fg == foreground_of(cell) && pen.blink == blink_of(cell));
}

void FrameRenderer::set_pen(Terminal& terminal, const Cell& cell, std::string& out) const {
  Pen& pen = terminal.pen;
  if (pen_fits(pen, cell)) return;
  const bool known = pen.fg >= 0 && pen.bg >= 0 && pen.blink >= 0;
  const bool blank = is_blank(cell);
  std::string params;
  auto add = [&params](int p) {
    if (!params.empty()) params += ';';
    params += std::to_string(p);
  };
  if (!known) add(0);  // from a known state: no attribute of the terminal's own left on
  const int fg = foreground_of(cell);
  if (!known || (!blank && pen.fg != fg)) {
    add((fg < 8 ? 30 : 90) + ansi_colour[static_cast<std::size_t>(fg & 7)]);
    pen.fg = fg;
  }
  const int bg = background_of(cell);
  if (!known || pen.bg != bg) {
    add(40 + ansi_colour[static_cast<std::size_t>(bg)]);
    pen.bg = bg;
  }
  const int blink = blink_of(cell);
  if (!known ? blink == 1 : (!blank && pen.blink != blink)) add(blink == 1 ? 5 : 25);
  if (!known || !blank) pen.blink = blink;
  out += "\x1b[" + params + "m";
}

// From column `from` to column `to` of the row the terminal's cursor is on. Going right, the
// cells in between may simply be written again when that is shorter and the colours fit; they
// already show what `next` holds, as everything before the cell being drawn does.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): from and to name their order
std::string FrameRenderer::horizontal(const Terminal& terminal, const Screen& next, int row,
                                      int from, int to) const {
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
    if (!pen_fits(terminal.pen, cell)) return best;
    again += glyph(cell);
  }
  keep_shorter(best, std::move(again));
  return best;
}

// Raw mode leaves output unprocessed, so a line feed goes straight down and keeps the column.
std::string FrameRenderer::move_bytes(const Terminal& terminal, const Screen& next, int row,
                                      int col) const {
  if (terminal.row == row && terminal.col == col) return {};
  std::string best = cursor_position(row, col);
  if (terminal.row == 0) return best;
  const int down = row - terminal.row;
  std::string vertical;
  if (down > 0) {
    vertical = csi(down, 'B');
    if (down <= static_cast<int>(vertical.size()))
      vertical = std::string(static_cast<std::size_t>(down), '\n');
  } else if (down < 0) {
    vertical = csi(-down, 'A');
  }
  keep_shorter(best, vertical + horizontal(terminal, next, row, terminal.col, col));
  keep_shorter(best, vertical + "\r" + horizontal(terminal, next, row, 1, col));
  return best;
}

void FrameRenderer::draw_cell(Terminal& terminal, const Screen& next, int row, int col,
                              std::string& out) const {
  const Cell& cell = next.at(row, col);
  out += move_bytes(terminal, next, row, col);
  set_pen(terminal, cell, out);
  out += glyph(cell);
  terminal.row = row;
  terminal.col = col + 1;
  if (col == Screen::cols) terminal.row = terminal.col = 0;
}

// The changed cells of one row as they are, or with the row erased from one of its blanks on,
// whichever is shorter. A way that leaves the cursor unknown counts a few bytes more:
// the next row must then be reached by an absolute move.
void FrameRenderer::render_row(const Screen& next, int row, std::string& out) {
  RowCells changed{};
  bool any = false;
  for (int col = 1; col <= Screen::cols; ++col) {
    const bool differs = !shown_ || !looks_same(shown_->at(row, col), next.at(row, col));
    changed[static_cast<std::size_t>(col)] = differs;
    any = any || differs;
  }
  if (!any) return;

  constexpr std::size_t lost_cursor = 3;
  const auto cost = [](const std::string& bytes, const Terminal& after) {
    return bytes.size() + (after.row == 0 ? lost_cursor : 0);
  };
  // The plain way, and where it stands before each column: an erase draws the same up to
  // where it starts.
  std::array<std::size_t, Screen::cols + 1> plain_length{};
  std::array<Terminal, Screen::cols + 1> plain_terminal{};
  Terminal plain_end = terminal_;
  std::string plain;
  int last_changed = 0;
  for (int col = 1; col <= Screen::cols; ++col) {
    plain_length[static_cast<std::size_t>(col)] = plain.size();
    plain_terminal[static_cast<std::size_t>(col)] = plain_end;
    if (!changed[static_cast<std::size_t>(col)]) continue;
    draw_cell(plain_end, next, row, col, plain);
    last_changed = col;
  }
  std::string best = plain;
  Terminal best_terminal = plain_end;

  // An erase starts at a changed blank that ends a run of other cells, or at any blank right
  // after a changed cell, where the cursor stands once that is drawn; and only with something
  // changed from there on.
  std::string bytes;
  for (int from = 1; from <= last_changed; ++from) {
    const Cell& cell = next.at(row, from);
    if (!is_blank(cell)) continue;
    const bool after_changed = from > 1 && changed[static_cast<std::size_t>(from - 1)];
    if (changed[static_cast<std::size_t>(from)]) {
      if (after_changed && erases_to(next.at(row, from - 1), cell)) {
        continue;  // erasing from the earlier blank does as much
      }
    } else if (!after_changed) {
      continue;
    }
    Terminal terminal = plain_terminal[static_cast<std::size_t>(from)];
    bytes.assign(plain, 0, plain_length[static_cast<std::size_t>(from)]);
    bytes += move_bytes(terminal, next, row, from);
    terminal.row = row;
    terminal.col = from;
    set_pen(terminal, cell, bytes);
    bytes += csi(Screen::cols + 1 - from, 'X');
    for (int col = from + 1; col <= Screen::cols; ++col) {
      if (!erases_to(next.at(row, col), cell)) draw_cell(terminal, next, row, col, bytes);
    }
    if (cost(bytes, terminal) < cost(best, best_terminal)) {
      best = bytes;
      best_terminal = terminal;
    }
  }
  out += best;
  terminal_ = best_terminal;
}

void FrameRenderer::render(const Screen& next, std::string& out) {
  if (!next.cursor_visible && cursor_shown_ != 0) {
    out += "\x1b[?25l";  // before drawing, so that the cursor is not seen wandering
    cursor_shown_ = 0;
  }
  for (int row = 1; row <= Screen::rows; ++row) render_row(next, row, out);
  if (next.cursor_visible) {
    out += move_bytes(terminal_, next, next.cursor_row, next.cursor_col);
    terminal_.row = next.cursor_row;
    terminal_.col = next.cursor_col;
    if (cursor_shown_ != 1) out += "\x1b[?25h";
    cursor_shown_ = 1;
  }
  shown_ = next;
}

}  // namespace almanac
