// The least-bytes programme. It walks the cells in drawing order keeping, for each cursor place,
// colour state and erase of the row reachable so far, the fewest bytes that reach it; a state
// that a cheaper one can turn into is dropped.
#include "tools/bench/least_bytes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "console/cell_look.h"

namespace almanac {
namespace {

constexpr int cell_count = Screen::rows * Screen::cols;

// Colour states as small numbers: foreground 0..15, background 0..7, blink; one more for a
// state not known.
constexpr int pen_count = 16 * 8 * 2;
constexpr int unknown_pen = pen_count;

int pen_index(int fg, int bg, int blink) {
  return (fg * 8 + bg) * 2 + blink;
}
int pen_fg(int pen) {
  return pen / 16;
}
int pen_bg(int pen) {
  return pen / 2 % 8;
}
int pen_blink(int pen) {
  return pen % 2;
}

// The shortest SGR from one state to an explicit one: the attributes that differ, or a reset and
// all of them.
int sgr_bytes(int from, int to) {
  if (from == to) return 0;
  const int reset = 10 + (pen_blink(to) ? 2 : 0);  // ESC [ 0 ; 3x ; 4x [; 5] m
  if (from == unknown_pen) return reset;
  int length = 0;
  int count = 0;
  if (pen_fg(from) != pen_fg(to)) length += 2, ++count;
  if (pen_bg(from) != pen_bg(to)) length += 2, ++count;
  if (pen_blink(from) != pen_blink(to)) length += pen_blink(to) ? 1 : 2, ++count;
  return std::min(reset, 3 + length + count - 1);
}

const std::vector<int>& sgr_table() {
  static const std::vector<int> table = [] {
    std::vector<int> t(static_cast<std::size_t>((pen_count + 1) * pen_count));
    for (int from = 0; from <= pen_count; ++from) {
      for (int to = 0; to < pen_count; ++to) {
        t[static_cast<std::size_t>(from * pen_count + to)] = sgr_bytes(from, to);
      }
    }
    return t;
  }();
  return table;
}

int digits(int n) {
  return n >= 10 ? 2 : 1;
}
// ESC [ n letter, the count left out when it is 1.
int counted(int n) {
  return n == 1 ? 3 : 3 + digits(n);
}
int absolute(Position to) {
  if (to.col == 1) return to.row == 1 ? 3 : 3 + digits(to.row);
  return 4 + digits(to.row) + digits(to.col);
}

Position position_of(int pos) {
  return {pos / Screen::cols + 1, pos % Screen::cols + 1};
}

// From the cursor at cell index `pos` (-1: not known) to `to`.
int move_bytes(int pos, Position to) {
  if (pos < 0) return absolute(to);
  const Position at = position_of(pos);
  if (at == to) return 0;
  const int down = to.row - at.row;
  const int vertical = down > 0 ? std::min(down, counted(down)) : down < 0 ? counted(-down) : 0;
  const int right = to.col - at.col;
  const int horizontal = right > 0   ? counted(right)
                         : right < 0 ? std::min(-right, counted(-right))
                                     : 0;
  const int from_start = 1 + (to.col > 1 ? counted(to.col - 1) : 0);
  return std::min(absolute(to), vertical + std::min(horizontal, from_start));
}

struct State {
  int pos;  // cell index the next glyph goes to, -1 when not known
  int pen;
  int erased;  // the background the rest of the row was erased to, -1 for none
  int bytes;
};

// From the cursor at one place to another, either not known: knowing where the cursor is never
// costs more than not knowing.
int place_bytes(int from, int to) {
  if (to < 0) return 0;
  return move_bytes(from, position_of(to));
}

// Keeps, of the states, those no other can turn into for no more than the difference: one
// whose cursor and colours a cheaper state reaches by a move and a colour sequence, with the
// same erase, does everything it could do for as little.
void keep_cheapest(std::vector<State>& states, const std::vector<int>& sgr) {
  std::sort(states.begin(), states.end(),
            [](const State& a, const State& b) { return a.bytes < b.bytes; });
  std::vector<State> kept;
  for (const State& s : states) {
    bool dominated = false;
    for (const State& t : kept) {
      // Colours not known are never cheaper than any known.
      const int colours =
          s.pen == unknown_pen ? 0 : sgr[static_cast<std::size_t>(t.pen * pen_count + s.pen)];
      if (t.erased == s.erased && t.bytes + place_bytes(t.pos, s.pos) + colours <= s.bytes) {
        dominated = true;
        break;
      }
    }
    if (!dominated) kept.push_back(s);
  }
  states.swap(kept);
}

}  // namespace

std::size_t changed_glyph_bytes(const Screen* from, const Screen& to, bool utf8) {
  const CellLook look(utf8, true);
  std::size_t bytes = 0;
  for (int i = 0; i < cell_count; ++i) {
    const Cell& cell = to.cells[static_cast<std::size_t>(i)];
    if (from && look.looks_same(from->cells[static_cast<std::size_t>(i)], cell)) continue;
    bytes += look.glyph(cell).size();
  }
  return bytes;
}

std::size_t least_bytes(const Screen* from, const Screen& to, const TerminalState& start,
                        bool utf8) {
  const CellLook look(utf8, true);
  const std::vector<int>& sgr = sgr_table();
  constexpr int none = INT_MAX / 2;
  const bool start_known = start.cursor.row >= 1 && start.cursor.row <= Screen::rows &&
                           start.cursor.col >= 1 && start.cursor.col <= Screen::cols;
  const TerminalState::Pen& colours = start.pen;
  const bool colours_known = colours.fg >= 0 && colours.bg >= 0 && colours.blink >= 0;
  const int start_pen =
      colours_known ? pen_index(colours.fg, colours.bg, colours.blink) : unknown_pen;
  const int hide = !to.cursor_visible && start.cursor_shown != 0 ? 6 : 0;
  std::vector<State> states{
      {start_known ? (start.cursor.row - 1) * Screen::cols + start.cursor.col - 1 : -1, start_pen,
       -1, hide}};
  std::vector<State> next;
  // reach[erased + 1][pen]: the fewest bytes that bring a state of that erase and colours to
  // the cell; best[pen]: the fewest that also set `pen` there.
  std::array<std::array<int, pen_count + 1>, 9> reach{};
  std::array<int, pen_count> best{};
  std::vector<int> pens;
  const auto set_pens = [&](const std::array<int, pen_count + 1>& from_reach) {
    for (const int pen : pens) best[static_cast<std::size_t>(pen)] = none;
    for (int from_pen = 0; from_pen <= pen_count; ++from_pen) {
      const int base = from_reach[static_cast<std::size_t>(from_pen)];
      if (base >= none) continue;
      const int* cost = &sgr[static_cast<std::size_t>(from_pen * pen_count)];
      for (const int pen : pens) {
        int& b = best[static_cast<std::size_t>(pen)];
        b = std::min(b, base + cost[pen]);
      }
    }
  };
  const auto any_pen_on = [&pens](int bg) {
    pens.clear();
    for (int fg = 0; fg < 16; ++fg) {
      for (int blink = 0; blink < 2; ++blink) pens.push_back(pen_index(fg, bg, blink));
    }
  };
  const auto reach_cell = [&](int row, int col) {
    for (auto& r : reach) r.fill(none);
    for (const State& s : states) {
      int& r = reach[static_cast<std::size_t>(s.erased + 1)][static_cast<std::size_t>(s.pen)];
      r = std::min(r, s.bytes + move_bytes(s.pos, {row, col}));
    }
  };

  for (int i = 0; i < cell_count; ++i) {
    const int row = i / Screen::cols + 1;
    const int col = i % Screen::cols + 1;
    if (col == 1) {
      for (State& s : states) s.erased = -1;  // an erase holds for its own row
      keep_cheapest(states, sgr);
    }
    const Cell& cell = to.cells[static_cast<std::size_t>(i)];
    const bool blank = look.is_blank(cell);
    const int bg = background_of(cell);

    // An erase from here to column 80, to the background of a blank still to come in
    // it (no other erase can help), in any colours; whatever was erased before no matter.
    reach_cell(row, col);
    std::array<int, pen_count + 1> any_erase{};
    any_erase.fill(none);
    for (const auto& r : reach) {
      for (std::size_t pen = 0; pen < r.size(); ++pen)
        any_erase[pen] = std::min(any_erase[pen], r[pen]);
    }
    // Only where something in the rest of the row is to change: elsewhere the row as it is
    // does better.
    bool tried[8] = {};
    bool changes_later = !from;
    for (int later = col; later <= Screen::cols && !changes_later; ++later) {
      changes_later = !look.looks_same(from->at(row, later), to.at(row, later));
    }
    for (int later = col; later <= Screen::cols && changes_later; ++later) {
      const Cell& c = to.at(row, later);
      const int erase_bg = background_of(c);
      if (!look.is_blank(c) || tried[erase_bg]) continue;
      tried[erase_bg] = true;
      any_pen_on(erase_bg);
      set_pens(any_erase);
      for (const int pen : pens) {
        if (best[static_cast<std::size_t>(pen)] < none) {
          states.push_back({i, pen, erase_bg,
                            best[static_cast<std::size_t>(pen)] + counted(Screen::cols + 1 - col)});
        }
      }
    }

    // Passing the cell without drawing it, where it already looks right.
    next.clear();
    for (const State& s : states) {
      const bool right =
          s.erased >= 0 ? blank && bg == s.erased
                        : from && look.looks_same(from->cells[static_cast<std::size_t>(i)], cell);
      if (right) next.push_back(s);
    }
    // Drawing it, from wherever each state's cursor is, the erases just added included. The
    // rest of an erased row stays erased.
    reach_cell(row, col);
    if (blank) {
      any_pen_on(bg);
    } else {
      pens.assign(1, pen_index(foreground_of(cell), bg, blink_of(cell)));
    }
    const int glyph = static_cast<int>(look.glyph(cell).size());
    const int after = col == Screen::cols ? -1 : i + 1;
    for (int erased = -1; erased < 8; ++erased) {
      set_pens(reach[static_cast<std::size_t>(erased + 1)]);
      for (const int pen : pens) {
        if (best[static_cast<std::size_t>(pen)] < none) {
          next.push_back({after, pen, erased, best[static_cast<std::size_t>(pen)] + glyph});
        }
      }
    }
    keep_cheapest(next, sgr);
    states.swap(next);
  }

  int least = none;
  for (const State& s : states) {
    int bytes = s.bytes;
    if (to.cursor_visible) {
      bytes += move_bytes(s.pos, to.cursor) + (start.cursor_shown != 1 ? 6 : 0);
    }
    least = std::min(least, bytes);
  }
  return static_cast<std::size_t>(least);
}

}  // namespace almanac
