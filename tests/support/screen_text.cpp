// A screen's cells as bytes, for comparing with expected text.
#include "tests/support/screen_text.h"

namespace almanac {

std::string text_at(const Screen& screen, Position from, int length) {
  std::string text;
  for (int col = from.col; col < from.col + length; ++col) {
    text += static_cast<char>(screen.at(from.row, col).code);
  }
  return text;
}

std::string row_text(const Screen& screen, int row) {
  return text_at(screen, {row, 1}, Screen::cols);
}

}  // namespace almanac
