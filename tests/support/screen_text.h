// A screen's cells read back as text in tests: each cell's character code as one byte, so a
// comparison shows exactly what the cells hold, code page bytes included.
#pragma once

#include <string>

#include "console/screen.h"

namespace almanac {

// The codes of `length` cells of a row from column `col` on (both counted from 1).
std::string text_at(const Screen& screen, int row, int col, int length);

// The codes of a whole row, all 80 cells.
std::string row_text(const Screen& screen, int row);

}  // namespace almanac
