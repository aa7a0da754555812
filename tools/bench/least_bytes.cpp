// The state tracker and the least-bytes programme. The programme walks the cells in drawing
// order keeping, for each cursor place, colour state and erase of the row reachable so far, the
// fewest bytes that reach it; a state that a cheaper one can turn into is dropped.
#include "tools/bench/least_bytes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace almanac {
namespace {

constexpr int cell_count = Screen::rows * Screen::cols;

// SGR colour numbers of the PC colours, and back.
constexpr std::array<int, 8> ansi_colour = {0, 4, 2, 6, 1, 5, 3, 7};
int pc_colour(int ansi) {
  for (int pc = 0; pc < 8; ++pc) {
    if (ansi_colour[static_cast<std::size_t>(pc)] == ansi) return pc;
  }
  return -1;
}

std::string_view glyph_of(const Cell& cell, bool utf8) {
  static const std::array<char, 256> ascii = [] {
    std::array<char, 256> table{};
    for (int code = 0; code < 256; ++code) {
      table[static_cast<std::size_t>(code)] = cp437_ascii(static_cast<std::uint8_t>(code));
    }
    return table;
  }();
  if (utf8) return cp437_utf8(cell.code);
  return {&ascii[cell.code], 1};
}

bool is_blank(const Cell& cell, bool utf8) {
  return glyph_of(cell, utf8) == " ";
}

// A blank shows only its background.
bool looks_same(const Cell& a, const Cell& b, bool utf8) {
  if (glyph_of(a, utf8) != glyph_of(b, utf8) || (a.bg & 7) != (b.bg & 7)) return false;
  return is_blank(a, utf8) || (a.fg & 31) == (b.fg & 31);
}

// Colour states as small numbers: foreground -1..15, background -1..7, blink; one more for a
// state not known.
constexpr int pen_count = 17 * 9 * 2;
constexpr int unknown_pen = pen_count;

int pen_index(int fg, int bg, int blink) {
  return ((fg + 1) * 9 + (bg + 1)) * 2 + blink;
}
int fg_of(int pen) {
  return pen / 18 - 1;
}
int bg_of(int pen) {
  return pen / 2 % 9 - 1;
}
int blink_of(int pen) {
  return pen % 2;
}

// The shortest SGR from one state to an explicit one: the attributes that differ, or a reset and
// all of them.
int sgr_bytes(int from, int to) {
  if (from == to) return 0;
  const int reset = 10 + (blink_of(to) ? 2 : 0);  // ESC [ 0 ; 3x ; 4x [; 5] m
  if (from == unknown_pen) return reset;
  int length = 0;
  int count = 0;
  if (fg_of(from) != fg_of(to)) length += 2, ++count;
  if (bg_of(from) != bg_of(to)) length += 2, ++count;
  if (blink_of(from) != blink_of(to)) length += blink_of(to) ? 1 : 2, ++count;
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
int absolute(int row, int col) {
  if (col == 1) return row == 1 ? 3 : 3 + digits(row);
  return 4 + digits(row) + digits(col);
}

// From the cursor at cell index `pos` (-1: not known) to row, col.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a place, then its row and column
int move_bytes(int pos, int row, int col) {
  if (pos < 0) return absolute(row, col);
  const int row0 = pos / Screen::cols + 1;
  const int col0 = pos % Screen::cols + 1;
  if (row0 == row && col0 == col) return 0;
  const int down = row - row0;
  const int vertical = down > 0 ? std::min(down, counted(down)) : down < 0 ? counted(-down) : 0;
  const int right = col - col0;
  const int horizontal = right > 0   ? counted(right)
                         : right < 0 ? std::min(-right, counted(-right))
                                     : 0;
  const int from_start = 1 + (col > 1 ? counted(col - 1) : 0);
  return std::min(absolute(row, col), vertical + std::min(horizontal, from_start));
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
  return move_bytes(from, to / Screen::cols + 1, to % Screen::cols + 1);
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

TerminalState state_after(std::string_view bytes, TerminalState state) {
  auto lose_cursor = [&state] { state.row = state.col = -1; };
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7e)) ++end;
      if (end >= bytes.size()) break;
      const std::string_view params = bytes.substr(i + 2, end - i - 2);
      const char final = bytes[end];
      i = end + 1;
      std::vector<int> numbers;
      if (!params.empty() && params[0] != '?') {
        numbers.push_back(0);
        for (const char c : params) {
          if (c == ';') {
            numbers.push_back(0);
          } else {
            numbers.back() = numbers.back() * 10 + (c - '0');
          }
        }
      }
      const auto count = [&numbers](std::size_t k) {
        return k < numbers.size() && numbers[k] > 0 ? numbers[k] : 1;
      };
      const bool known = state.row > 0;
      switch (final) {
        case 'h':
        case 'l':
          if (params == "?25") state.cursor_shown = final == 'h' ? 1 : 0;
          break;
        case 'H':
          state.row = count(0);
          state.col = count(1);
          break;
        case 'A':
          if (known) state.row = std::max(1, state.row - count(0));
          break;
        case 'B':
          if (known) state.row = std::min(Screen::rows, state.row + count(0));
          break;
        case 'C':
          if (known) state.col = std::min(Screen::cols, state.col + count(0));
          break;
        case 'D':
          if (known) state.col = std::max(1, state.col - count(0));
          break;
        case 'm':
          if (numbers.empty()) numbers.push_back(0);
          for (const int n : numbers) {
            if (n == 0) {
              state = {state.row, state.col, true, -1, -1, 0, state.cursor_shown};
            } else if (n >= 30 && n <= 37) {
              state.fg = pc_colour(n - 30);
            } else if (n >= 90 && n <= 97) {
              state.fg = pc_colour(n - 90) + 8;
            } else if (n >= 40 && n <= 47) {
              state.bg = pc_colour(n - 40);
            } else if (n == 5 || n == 25) {
              state.blink = n == 5 ? 1 : 0;
            }
          }
          break;
        default:
          break;  // erasing moves nothing
      }
    } else if (b == '\r') {
      if (state.row > 0) state.col = 1;
      ++i;
    } else if (b == '\n') {
      if (state.row > 0) state.row = std::min(Screen::rows, state.row + 1);
      ++i;
    } else if (b == '\b') {
      if (state.row > 0) state.col = std::max(1, state.col - 1);
      ++i;
    } else {
      // One glyph: its lead byte and continuation bytes.
      ++i;
      while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xc0) == 0x80) ++i;
      if (state.row > 0 && state.col < Screen::cols) {
        ++state.col;
      } else {
        lose_cursor();
      }
    }
  }
  return state;
}

std::size_t changed_glyph_bytes(const Screen* from, const Screen& to, bool utf8) {
  std::size_t bytes = 0;
  for (int i = 0; i < cell_count; ++i) {
    const Cell& cell = to.cells[static_cast<std::size_t>(i)];
    if (from && looks_same(from->cells[static_cast<std::size_t>(i)], cell, utf8)) continue;
    bytes += glyph_of(cell, utf8).size();
  }
  return bytes;
}

std::size_t least_bytes(const Screen* from, const Screen& to, const TerminalState& start,
                        bool utf8) {
  const std::vector<int>& sgr = sgr_table();
  constexpr int none = INT_MAX / 2;
  const bool start_known =
      start.row >= 1 && start.row <= Screen::rows && start.col >= 1 && start.col <= Screen::cols;
  const int start_pen = start.pen_known ? pen_index(start.fg, start.bg, start.blink) : unknown_pen;
  const int hide = !to.cursor_visible && start.cursor_shown != 0 ? 6 : 0;
  std::vector<State> states{
      {start_known ? (start.row - 1) * Screen::cols + start.col - 1 : -1, start_pen, -1, hide}};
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
      r = std::min(r, s.bytes + move_bytes(s.pos, row, col));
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
    const bool blank = is_blank(cell, utf8);
    const int bg = cell.bg & 7;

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
      changes_later = !looks_same(from->at(row, later), to.at(row, later), utf8);
    }
    for (int later = col; later <= Screen::cols && changes_later; ++later) {
      const Cell& c = to.at(row, later);
      const int erase_bg = c.bg & 7;
      if (!is_blank(c, utf8) || tried[erase_bg]) continue;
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
                        : from && looks_same(from->cells[static_cast<std::size_t>(i)], cell, utf8);
      if (right) next.push_back(s);
    }
    // Drawing it, from wherever each state's cursor is, the erases just added included. The
    // rest of an erased row stays erased.
    reach_cell(row, col);
    if (blank) {
      any_pen_on(bg);
    } else {
      pens.assign(1, pen_index(cell.fg & 15, bg, (cell.fg & 16) != 0 ? 1 : 0));
    }
    const int glyph = static_cast<int>(glyph_of(cell, utf8).size());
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
      bytes += move_bytes(s.pos, to.cursor_row, to.cursor_col) + (start.cursor_shown != 1 ? 6 : 0);
    }
    least = std::min(least, bytes);
  }
  return static_cast<std::size_t>(least);
}

}  // namespace almanac
