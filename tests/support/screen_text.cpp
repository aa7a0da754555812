// A screen's cells as bytes, for comparing with expected text.
#include "tests/support/screen_text.h"

namespace almanac {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): row, column, length, as Screen::at
std::string text_at(const Screen& screen, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) text += static_cast<char>(screen.at(row, c).code);
  return text;
}

std::string row_text(const Screen& screen, int row) {
  return text_at(screen, row, 1, Screen::cols);
}

}  // namespace almanac
