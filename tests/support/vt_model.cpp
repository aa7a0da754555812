// The terminal model. It holds the pending wrap at the last column as xterm does: the cursor
// stays in column `cols` until the next glyph, which goes to the start of the next line.
#include "tests/support/vt_model.h"

#include <algorithm>
#include <sstream>

#include "console/cp437.h"

namespace almanac {
namespace {

std::vector<int> numbers_of(std::string_view params) {
  std::vector<int> numbers;
  std::string item;
  std::istringstream in{std::string(params)};
  while (std::getline(in, item, ';')) numbers.push_back(item.empty() ? 0 : std::stoi(item));
  if (!params.empty() && params.back() == ';') numbers.push_back(0);
  return numbers;
}

int count_of(const std::vector<int>& numbers, std::size_t i) {
  return i < numbers.size() && numbers[i] > 0 ? numbers[i] : 1;
}

std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The SGR numbers of the PC colours, written out here on their own so that the display's table
// is checked against them.
constexpr int sgr_foreground[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
constexpr int sgr_background[8] = {40, 44, 42, 46, 41, 45, 43, 47};

}  // namespace

::testing::AssertionResult shows_screen(const VtModel& model, const Screen& screen, bool utf8,
                                        bool with_cursor) {
  if (!model.faults().empty()) {
    return ::testing::AssertionFailure() << "terminal fault: " << model.faults().front();
  }
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const Cell& want = screen.at(row, col);
      const VtCell& got = model.at(row, col);
      const std::string glyph =
          utf8 ? std::string(cp437_utf8(want.code)) : std::string(1, cp437_ascii(want.code));
      const bool blank = glyph == " ";
      // A blank shows only its background: its foreground may be any, even the terminal's own,
      // as an erase leaves it on some terminals.
      const bool same =
          got.glyph == glyph && got.bg == sgr_background[want.bg & 7] &&
          (blank || (got.fg == sgr_foreground[want.fg & 15] && got.blink == ((want.fg & 16) != 0)));
      if (!same) {
        return ::testing::AssertionFailure()
               << "cell " << row << "," << col << ": wanted '" << glyph << "' fg "
               << sgr_foreground[want.fg & 15] << " bg " << sgr_background[want.bg & 7]
               << (want.fg & 16 ? " blinking" : "") << ", terminal has '" << got.glyph << "' fg "
               << got.fg << " bg " << got.bg << (got.blink ? " blinking" : "");
      }
    }
  }
  if (!with_cursor) return ::testing::AssertionSuccess();
  if (model.cursor_visible() != screen.cursor_visible) {
    return ::testing::AssertionFailure() << "cursor visible: " << model.cursor_visible();
  }
  if (screen.cursor_visible && (model.wrap_pending() || model.cursor_row() != screen.cursor.row ||
                                model.cursor_col() != screen.cursor.col)) {
    return ::testing::AssertionFailure()
           << "cursor at " << model.cursor_row() << "," << model.cursor_col() << ", wanted "
           << screen.cursor.row << "," << screen.cursor.col;
  }
  return ::testing::AssertionSuccess();
}

VtModel::VtModel(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

void VtModel::line_feed() {
  if (row_ < rows_) {
    ++row_;
    return;
  }
  faults_.push_back("the window scrolled");
  std::rotate(cells_.begin(), cells_.begin() + cols_, cells_.end());
  std::fill(cells_.end() - cols_, cells_.end(), VtCell{" ", fg_, bg_, false});
}

void VtModel::put_glyph(const std::string& glyph) {
  if (wrap_pending_) {
    faults_.push_back("a glyph relies on the wrap after the last column");
    wrap_pending_ = false;
    col_ = 1;
    line_feed();
  }
  cell(row_, col_) = VtCell{glyph, fg_, bg_, blink_};
  if (col_ == cols_) {
    wrap_pending_ = true;
  } else {
    ++col_;
  }
}

void VtModel::select_graphic(std::string_view params) {
  std::vector<int> numbers = numbers_of(params);
  if (numbers.empty()) numbers.push_back(0);
  for (int n : numbers) {
    if (n == 0) {
      fg_ = bg_ = -1;
      blink_ = false;
    } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
      fg_ = n;
    } else if (n >= 40 && n <= 47) {
      bg_ = n;
    } else if (n == 39 || n == 49) {
      (n == 39 ? fg_ : bg_) = -1;
    } else if (n == 5 || n == 25) {
      blink_ = n == 5;
    } else {
      faults_.push_back("SGR " + std::to_string(n));
    }
  }
}

void VtModel::control_sequence(std::string_view params, char final) {
  if (params == "?25" && (final == 'h' || final == 'l')) {
    cursor_visible_ = final == 'h';
    return;
  }
  if (final == 'm') {
    select_graphic(params);
    return;
  }
  const std::vector<int> numbers = numbers_of(params);
  if (wrap_pending_ && final != 'H' && final != 'J') {
    faults_.push_back("a relative move from the last column");
  }
  wrap_pending_ = false;
  switch (final) {
    case 'H':
      row_ = std::clamp(count_of(numbers, 0), 1, rows_);
      col_ = std::clamp(count_of(numbers, 1), 1, cols_);
      return;
    case 'A':
      row_ = std::max(1, row_ - count_of(numbers, 0));
      return;
    case 'B':
      row_ = std::min(rows_, row_ + count_of(numbers, 0));
      return;
    case 'C':
      col_ = std::min(cols_, col_ + count_of(numbers, 0));
      return;
    case 'D':
      col_ = std::max(1, col_ - count_of(numbers, 0));
      return;
    case 'X':
      // So many cells from the cursor on, in the background set, as xterm erases; the cursor
      // stays.
      {
        const auto row_start = cells_.begin() + static_cast<std::ptrdiff_t>(row_ - 1) * cols_;
        std::fill(row_start + col_ - 1,
                  row_start + std::min(cols_, col_ - 1 + count_of(numbers, 0)),
                  VtCell{" ", fg_, bg_, false});
      }
      return;
    case 'J':
      if (params == "2") {
        std::fill(cells_.begin(), cells_.end(), VtCell{" ", fg_, bg_, false});
        return;
      }
      break;
    default:
      break;
  }
  faults_.push_back("CSI " + std::string(params) + final);
}

void VtModel::feed(std::string_view input) {
  const std::string bytes = partial_ + std::string(input);
  partial_.clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1B) {
      if (i + 1 >= bytes.size()) break;
      if (bytes[i + 1] != '[') {
        faults_.push_back("ESC " + std::string(1, bytes[i + 1]));
        i += 2;
        continue;
      }
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      if (end >= bytes.size()) break;
      control_sequence(std::string_view(bytes).substr(i + 2, end - i - 2), bytes[end]);
      i = end + 1;
    } else if ((b == '\r' || b == '\n' || b == '\b') && wrap_pending_) {
      faults_.push_back("a relative move from the last column");
      wrap_pending_ = false;
      ++i;
    } else if (b == '\r') {
      col_ = 1;
      wrap_pending_ = false;
      ++i;
    } else if (b == '\n') {
      line_feed();
      ++i;
    } else if (b == '\b') {
      if (col_ > 1) --col_;
      wrap_pending_ = false;
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      faults_.push_back("control byte " + std::to_string(b));
      ++i;
    } else {
      const std::size_t length = utf8_length(b);
      if (length == 0) {
        faults_.push_back("bad UTF-8 byte " + std::to_string(b));
        ++i;
        continue;
      }
      if (i + length > bytes.size()) break;
      put_glyph(bytes.substr(i, length));
      i += length;
    }
  }
  partial_ = bytes.substr(i);
}

}  // namespace almanac
