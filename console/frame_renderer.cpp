// The frame renderer. The terminal's cursor position is tracked so that a run of changed cells
// needs one move at most, and the cheapest of a few moves is taken. Writing into column 80
// leaves the position unknown: terminals differ in how they hold the pending wrap there.
//
// A row whose changed cells end in blanks may be erased from the first of them to column 80
// instead (ECH, which fills with the background set, as xterm-compatible terminals do, and
// leaves a wider window's cells beyond the screen alone), and the cells after that are not
// blanks of that background drawn again: the cheaper way is taken.
#include "console/frame_renderer.h"

#include <algorithm>

namespace almanac {
namespace {

// ESC [ n letter, the count left out when it is 1.
std::string csi(int n, char letter) {
  return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + letter;
}

// The absolute move, in its shortest form.
std::string cursor_position(Position to) {
  const std::string row = std::to_string(to.row);
  if (to.col == 1) return to.row == 1 ? "\x1b[H" : "\x1b[" + row + "H";
  return "\x1b[" + row + ";" + std::to_string(to.col) + "H";
}

void keep_shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

void FrameRenderer::forget() {
  shown_.reset();
  terminal_ = Terminal{};
}

bool FrameRenderer::pen_fits(const Pen& pen, const Cell& cell) const {
  if (!look_.colour()) return true;
  if (pen.bg != background_of(cell)) return false;
  return look_.is_blank(cell) || (pen.fg == foreground_of(cell) && pen.blink == blink_of(cell));
}

void FrameRenderer::set_pen(Terminal& terminal, const Cell& cell, std::string& out) const {
  Pen& pen = terminal.pen;
  if (pen_fits(pen, cell)) return;
  const bool known = pen.fg >= 0 && pen.bg >= 0 && pen.blink >= 0;
  const bool blank = look_.is_blank(cell);
  std::string params;
  auto add = [&params](int p) {
    if (!params.empty()) params += ';';
    params += std::to_string(p);
  };
  if (!known) add(0);  // from a known state: no attribute of the terminal's own left on
  const int fg = foreground_of(cell);
  if (!known || (!blank && pen.fg != fg)) {
    add(sgr_foreground(fg));
    pen.fg = fg;
  }
  const int bg = background_of(cell);
  if (!known || pen.bg != bg) {
    add(sgr_background(bg));
    pen.bg = bg;
  }
  const int blink = blink_of(cell);
  if (!known ? blink == 1 : (!blank && pen.blink != blink)) add(blink == 1 ? 5 : 25);
  if (!known || !blank) pen.blink = blink;
  out += "\x1b[" + params + "m";
}

// From `from` to column `to_col` of its row, where the terminal's cursor is. Going right, the
// cells in between may simply be written again when that is shorter and the colours fit; they
// already show what `next` holds, as everything before the cell being drawn does.
std::string FrameRenderer::horizontal(const Terminal& terminal, const Screen& next, Position from,
                                      int to_col) const {
  const int right = to_col - from.col;
  if (right == 0) return {};
  if (right < 0) {
    std::string best = csi(-right, 'D');
    if (-right < static_cast<int>(best.size()))
      best = std::string(static_cast<std::size_t>(-right), '\b');
    return best;
  }
  std::string best = csi(right, 'C');
  std::string again;
  for (int col = from.col; col < to_col && again.size() < best.size(); ++col) {
    const Cell& cell = next.at(from.row, col);
    if (!pen_fits(terminal.pen, cell)) return best;
    again += look_.glyph(cell);
  }
  keep_shorter(best, std::move(again));
  return best;
}

// Raw mode leaves output unprocessed, so a line feed goes straight down and keeps the column.
std::string FrameRenderer::move_bytes(const Terminal& terminal, const Screen& next,
                                      Position to) const {
  const Position at = terminal.cursor;
  if (at == to) return {};
  std::string best = cursor_position(to);
  if (at.row == 0) return best;
  const int down = to.row - at.row;
  std::string vertical;
  if (down > 0) {
    vertical = csi(down, 'B');
    if (down <= static_cast<int>(vertical.size()))
      vertical = std::string(static_cast<std::size_t>(down), '\n');
  } else if (down < 0) {
    vertical = csi(-down, 'A');
  }
  keep_shorter(best, vertical + horizontal(terminal, next, {to.row, at.col}, to.col));
  keep_shorter(best, vertical + "\r" + horizontal(terminal, next, {to.row, 1}, to.col));
  return best;
}

void FrameRenderer::draw_cell(Terminal& terminal, const Screen& next, Position at,
                              std::string& out) const {
  const Cell& cell = next.at(at);
  out += move_bytes(terminal, next, at);
  set_pen(terminal, cell, out);
  out += look_.glyph(cell);
  terminal.cursor = at.col == Screen::cols ? Position{0, 0} : Position{at.row, at.col + 1};
}

FrameRenderer::RowCells FrameRenderer::changed_cells(const Screen& next, int row) const {
  RowCells changed{};
  for (int col = 1; col <= Screen::cols; ++col) {
    changed[static_cast<std::size_t>(col)] =
        !shown_ || !look_.looks_same(shown_->at(row, col), next.at(row, col));
  }
  return changed;
}

FrameRenderer::PlainRow FrameRenderer::draw_plain(const Screen& next, int row,
                                                  const RowCells& changed) const {
  PlainRow plain;
  plain.way.end = terminal_;
  for (int col = 1; col <= Screen::cols; ++col) {
    plain.length_before[static_cast<std::size_t>(col)] = plain.way.bytes.size();
    plain.terminal_before[static_cast<std::size_t>(col)] = plain.way.end;
    if (!changed[static_cast<std::size_t>(col)]) continue;
    draw_cell(plain.way.end, next, {row, col}, plain.way.bytes);
    plain.last_changed = col;
  }
  return plain;
}

// An erase starts at a changed blank that ends a run of other cells, or at any blank right
// after a changed cell, where the cursor stands once that is drawn.
bool FrameRenderer::starts_erase(const Screen& next, const RowCells& changed, Position from) const {
  const Cell& cell = next.at(from);
  if (!look_.is_blank(cell)) return false;
  const bool after_changed = from.col > 1 && changed[static_cast<std::size_t>(from.col - 1)];
  if (!changed[static_cast<std::size_t>(from.col)]) return after_changed;
  // Erasing from the earlier blank does as much.
  return !(after_changed && look_.erases_to(next.at(from.row, from.col - 1), cell));
}

// The plain way up to `from`, the erase from there to column 80, then the cells after it that
// the erase does not leave as they should look.
void FrameRenderer::erase_from(const Screen& next, Position from, const PlainRow& plain,
                               RowWay& way) const {
  const Cell& blank = next.at(from);
  const auto before = static_cast<std::size_t>(from.col);
  way.end = plain.terminal_before[before];
  way.bytes.assign(plain.way.bytes, 0, plain.length_before[before]);
  way.bytes += move_bytes(way.end, next, from);
  way.end.cursor = from;
  set_pen(way.end, blank, way.bytes);
  way.bytes += csi(Screen::cols + 1 - from.col, 'X');
  for (int col = from.col + 1; col <= Screen::cols; ++col) {
    const Position at{from.row, col};
    if (!look_.erases_to(next.at(at), blank)) draw_cell(way.end, next, at, way.bytes);
  }
}

// The plain way, or the row erased from one of its blanks on, whichever is shorter; an erase
// only with something changed from its start on. A way that leaves the cursor unknown counts a
// few bytes more: the next row must then be reached by an absolute move.
FrameRenderer::RowWay FrameRenderer::cheapest_way(const Screen& next, int row,
                                                  const RowCells& changed,
                                                  const PlainRow& plain) const {
  constexpr std::size_t lost_cursor = 3;
  const auto cost = [](const RowWay& way) {
    return way.bytes.size() + (way.end.cursor.row == 0 ? lost_cursor : 0);
  };
  RowWay best = plain.way;
  RowWay way;
  for (int from = 1; from <= plain.last_changed; ++from) {
    if (!starts_erase(next, changed, {row, from})) continue;
    erase_from(next, {row, from}, plain, way);
    if (cost(way) < cost(best)) best = way;
  }
  return best;
}

void FrameRenderer::render_row(const Screen& next, int row, std::string& out) {
  const RowCells changed = changed_cells(next, row);
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) return;
  RowWay way = cheapest_way(next, row, changed, draw_plain(next, row, changed));
  out += way.bytes;
  terminal_ = way.end;
}

void FrameRenderer::render(const Screen& next, std::string& out) {
  if (!next.cursor_visible && terminal_.cursor_shown != 0) {
    out += "\x1b[?25l";  // before drawing, so that the cursor is not seen wandering
    terminal_.cursor_shown = 0;
  }
  for (int row = 1; row <= Screen::rows; ++row) render_row(next, row, out);
  if (next.cursor_visible) {
    out += move_bytes(terminal_, next, next.cursor);
    terminal_.cursor = next.cursor;
    if (terminal_.cursor_shown != 1) out += "\x1b[?25h";
    terminal_.cursor_shown = 1;
  }
  shown_ = next;
}

}  // namespace almanac
