// A screen's cells read back as text in tests: each cell's character code as one byte, so a
// comparison shows exactly what the cells hold, code page bytes included.
#pragma once

#include <string>

#include "console/screen.h"

namespace almanac {

// The codes of `length` cells of a row from `from` on.
std::string text_at(const Screen& screen, Position from, int length);

// The codes of a whole row, all 80 cells.
std::string row_text(const Screen& screen, int row);

}  // namespace almanac
