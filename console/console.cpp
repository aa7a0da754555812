// The console's operations over the screen model. Output follows three rules: writing into
// column 80 wraps at once; a line end below row 23 scrolls rows 1..24 and never touches row 25;
// a text that would run past column 80 starts on a new line first (the fit rule).
#include "console/console.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "console/console_error.h"
#include "console/number_format.h"
#include "console/text_field.h"

namespace almanac {
namespace {

constexpr std::size_t max_line_length = 255;

// Eight cells of one colour and code 0 as the three words that hold their 24 bytes, in
// little-endian order; each word starts at a different byte of a cell.
struct ColouredBlanks {
  std::uint64_t first;
  std::uint64_t second;
  std::uint64_t third;
};

[[gnu::always_inline]] inline ColouredBlanks coloured_blanks(std::uint8_t fg, std::uint8_t bg) {
  const std::uint64_t cell = std::uint64_t{fg} << 8 | std::uint64_t{bg} << 16;
  const std::uint64_t first = cell * (1 | std::uint64_t{1} << 24 | std::uint64_t{1} << 48);
  return {first, first << 8 | bg, first >> 8 | std::uint64_t{bg} << 56};
}

// Eight cells from `out` on: the coloured cells as three words, then the eight codes over them, a
// byte each. Writing the cells of a page was the dearest part of drawing it; this is about two
// stores a cell where a store of code and colours together took three instructions.
[[gnu::always_inline]] inline void write_eight(unsigned char* out, const char* code,
                                               const ColouredBlanks& blanks) {
  std::memcpy(out, &blanks.first, sizeof blanks.first);
  std::memcpy(out + 8, &blanks.second, sizeof blanks.second);
  std::memcpy(out + 16, &blanks.third, sizeof blanks.third);
  const auto put = [out, code](std::size_t i) { out[3 * i] = static_cast<unsigned char>(code[i]); };
  put(0);
  put(1);
  put(2);
  put(3);
  put(4);
  put(5);
  put(6);
  put(7);
}

// Writes the text's codes (one at least) in the colours into the cells from `first` on. A text of
// eight or more goes eight cells a step, the last eight written once more for what is left over;
// a shorter one as one four-byte store a cell but the last, whose fourth byte is the next cell's
// code, written over by the next store.
[[gnu::always_inline]] inline void write_cells(Cell* first, std::string_view text, std::uint8_t fg,
                                               std::uint8_t bg) {
  static_assert(sizeof(Cell) == 3, "cells written as bytes have no padding");
  if constexpr (std::endian::native != std::endian::little) {
    for (const char c : text) *first++ = Cell{static_cast<std::uint8_t>(c), fg, bg};
  } else {
    const char* code = text.data();
    auto* out = reinterpret_cast<unsigned char*>(first);
    if (text.size() >= 8) {
      const ColouredBlanks blanks = coloured_blanks(fg, bg);
      for (std::size_t steps = text.size() / 8; steps != 0; --steps, code += 8, out += 24) {
        write_eight(out, code, blanks);
      }
      if (text.size() % 8 != 0) {
        const std::size_t back = 8 - text.size() % 8;
        write_eight(out - 3 * back, code - back, blanks);
      }
      return;
    }
    const char* const last = code + text.size() - 1;
    const std::uint32_t colours =
        static_cast<std::uint32_t>(fg) << 8 | static_cast<std::uint32_t>(bg) << 16;
    for (; code != last; ++code, out += 3) {
      const std::uint32_t cell = static_cast<unsigned char>(*code) | colours;
      std::memcpy(out, &cell, sizeof cell);
    }
    out[0] = static_cast<unsigned char>(*last);
    out[1] = fg;
    out[2] = bg;
  }
}

// Writes `count` blanks (one at least) in the colours from `first` on, the same way: one word for
// them all.
[[gnu::always_inline]] inline void write_blanks(Cell* first, std::size_t count, std::uint8_t fg,
                                                std::uint8_t bg) {
  const Cell blank{32, fg, bg};
  if constexpr (std::endian::native != std::endian::little) {
    std::fill_n(first, count, blank);
  } else {
    auto* out = reinterpret_cast<unsigned char*>(first);
    unsigned char* const last = out + 3 * (count - 1);
    const std::uint32_t word = std::uint32_t{blank.code} | static_cast<std::uint32_t>(fg) << 8 |
                               static_cast<std::uint32_t>(bg) << 16;
    const auto put = [&word](unsigned char* at) { std::memcpy(at, &word, sizeof word); };
    for (; last - out >= 24; out += 24) {
      put(out);
      put(out + 3);
      put(out + 6);
      put(out + 9);
      put(out + 12);
      put(out + 15);
      put(out + 18);
      put(out + 21);
    }
    for (; out != last; out += 3) put(out);
    std::memcpy(last, &blank, sizeof blank);
  }
}

// Out of line: the error built in place gave move_to, called for nearly every line of a page, a
// stack frame and its guard.
[[noreturn, gnu::noinline]] void refuse_the_call() {
  throw ConsoleError::illegal_function_call();
}

}  // namespace

Console::Console(Display& display, Keyboard& keyboard)
    : display_(display), keyboard_(keyboard), own_screen_(std::in_place), screen_(&*own_screen_) {}

Console::Console(Display& display, Keyboard& keyboard, Screen& screen)
    : display_(display), keyboard_(keyboard), screen_(&screen) {}

void Console::clear_screen() {
  // One row of blanks, then the filled part copied onto the rest in doubling steps: a plain fill
  // goes cell by cell, which made clearing the dearest step of a whole page.
  auto& cells = screen_->cells;
  write_blanks(cells.data(), Screen::cols, fg_, bg_);
  for (std::size_t filled = Screen::cols; filled < cells.size(); filled *= 2) {
    std::copy_n(cells.begin(), std::min(filled, cells.size() - filled), cells.begin() + filled);
  }
  screen_->cursor = Position{};
}

void Console::move_to(int row, int col) {
  if (row < 1 || row > Screen::rows || col < 1 || col > Screen::cols) {
    refuse_the_call();
  }
  screen_->cursor = {row, col};
}

void Console::set_colours(int fg, int bg) {
  if (fg < 0 || fg > 31) refuse_the_call();
  fg_ = static_cast<std::uint8_t>(fg);
  if (bg < 0 || bg > 15) refuse_the_call();
  bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Console::put_char(std::uint8_t code) {
  screen_->at(screen_->cursor) = Cell{code, fg_, bg_};
  if (++screen_->cursor.col > Screen::cols) line_end();
}

void Console::line_end() {
  screen_->cursor.col = 1;
  if (screen_->cursor.row < Screen::rows - 1) {
    ++screen_->cursor.row;
    return;
  }
  // Rows 2..24 move up; row 25 stays where it is.
  auto& cells = screen_->cells;
  const auto row_cells = static_cast<std::ptrdiff_t>(Screen::cols);
  std::copy(cells.begin() + row_cells, cells.begin() + 24 * row_cells, cells.begin());
  std::fill(cells.begin() + 23 * row_cells, cells.begin() + 24 * row_cells, Cell{32, fg_, bg_});
  screen_->cursor.row = Screen::rows - 1;
}

void Console::put_text(std::string_view s) {
  // Mostly the text fits the rest of the row and is one run of cells.
  if (s.size() > static_cast<std::size_t>(Screen::cols + 1 - screen_->cursor.col)) {
    put_wrapped(s);
    return;
  }
  if (s.empty()) return;
  write_cells(&screen_->at(screen_->cursor), s, fg_, bg_);
  screen_->cursor.col += static_cast<int>(s.size());
  if (screen_->cursor.col > Screen::cols) line_end();
}

// A text that does not fit the rest of the row: on a new line, a row's run of cells at a time.
void Console::put_wrapped(std::string_view s) {
  line_end();
  while (!s.empty()) {
    const std::size_t count = std::min(std::size_t{Screen::cols}, s.size());
    write_cells(&screen_->at(screen_->cursor), s.substr(0, count), fg_, bg_);
    screen_->cursor.col += static_cast<int>(count);
    if (screen_->cursor.col > Screen::cols) line_end();
    s.remove_prefix(count);
  }
}

void Console::put_number(float x) {
  // The text and its trailing blank in one run, as one text.
  std::array<char, number_text_room + 1> room;
  room.back() = ' ';
  const char* start = write_number_text(x, room.data() + number_text_room);
  put_text({start, static_cast<std::size_t>(room.data() + room.size() - start)});
}

void Console::tab_to(int col) {
  int target = 1;
  if (col >= 1 && col <= Screen::cols) {
    target = col;
  } else if (col > Screen::cols && col <= 256) {
    target = (col - 1) % Screen::cols + 1;
  }
  if (target < screen_->cursor.col) line_end();
  // The blanks end on this row, so they never wrap.
  if (screen_->cursor.col < target) {
    const auto count = static_cast<std::size_t>(target - screen_->cursor.col);
    write_blanks(&screen_->at(screen_->cursor), count, fg_, bg_);
    screen_->cursor.col = target;
  }
}

void Console::put_line_at(int row, int col, std::string_view text) {
  move_to(row, col);
  put_text(text);
  new_line();
}

Key Console::wait_key(Moment moment) {
  display_.show(*screen_, moment);
  const std::optional<Key> key = keyboard_.next_key();
  if (!key) throw ConsoleError::input_ended();
  if (*key == Key::interrupt) throw ConsoleError::interrupted();
  return *key;
}

char Console::read_key() {
  return static_cast<char>(wait_key(Moment::wait).code());
}

// Steps the cursor back one cell (across the row start, never before row 1, column 1) and
// blanks the cell it lands on.
void Console::erase_back() {
  if (screen_->cursor.col > 1) {
    --screen_->cursor.col;
  } else if (screen_->cursor.row > 1) {
    --screen_->cursor.row;
    screen_->cursor.col = Screen::cols;
  }
  screen_->at(screen_->cursor) = Cell{32, fg_, bg_};
}

std::string Console::read_line(std::string_view prompt) {
  for (char c : prompt) put_char(static_cast<std::uint8_t>(c));
  put_char('?');
  put_char(' ');
  screen_->cursor_visible = true;
  std::string line;
  for (Moment moment = Moment::wait;; moment = Moment::echo) {
    const Key key = wait_key(moment);
    const std::uint8_t code = key.code();
    if (code >= 32 && code <= 126) {
      if (line.size() < max_line_length) {
        line += static_cast<char>(code);
        put_char(code);
      }
    } else if (key == Key::backspace || key == Key::cursor_left) {
      if (!line.empty()) {
        line.pop_back();
        erase_back();
      }
    } else if (key == Key::escape) {
      for (; !line.empty(); line.pop_back()) erase_back();
    } else if (key == Key::enter) {
      break;
    }
  }
  screen_->cursor_visible = false;
  line_end();
  return line;
}

std::string Console::read_text_field(std::string_view prompt) {
  return text_field(read_line(prompt));
}

void Console::end_program() {
  screen_->cursor_visible = true;
  display_.show(*screen_, Moment::end);
}

}  // namespace almanac
