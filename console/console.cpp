// The console's operations over the screen model. Output follows three rules: writing into
// column 80 wraps at once; a line end below row 23 scrolls rows 1..24 and never touches row 25;
// a text that would run past column 80 starts on a new line first (the fit rule).
#include "console/console.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/console_error.h"
#include "console/number_format.h"
#include "console/text_field.h"

namespace almanac {
namespace {

constexpr std::size_t max_line_length = 255;

[[noreturn]] void refuse_the_call() {
  throw ConsoleError::illegal_function_call();
}

}  // namespace

Console::Console(Display& display, Keyboard& keyboard)
    : display_(display), keyboard_(keyboard), own_screen_(std::in_place), screen_(&*own_screen_) {}

Console::Console(Display& display, Keyboard& keyboard, Screen& screen)
    : display_(display), keyboard_(keyboard), screen_(&screen) {}

void Console::clear_screen() {
  std::fill(screen_->cells.begin(), screen_->cells.end(), Cell{32, fg_, bg_});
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
  // The fit rule: a text that would run past column 80 starts on a new line.
  if (s.size() > static_cast<std::size_t>(Screen::cols + 1 - screen_->cursor.col)) line_end();
  for (const char c : s) put_char(static_cast<std::uint8_t>(c));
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
    std::fill_n(&screen_->at(screen_->cursor), count, Cell{32, fg_, bg_});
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
