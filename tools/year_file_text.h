// The content of the year files that halfyear reads: for one year class, 24 screen lines of three
// month grids side by side, one week row per line, as a file of quoted lines.
#pragma once

#include <string>

#include "calendar/year_class.h"
#include "halfyear/year_lines.h"

namespace almanac {

// Line 6(q-1)+r holds week row r of the three months of quarter q, each 74 characters.
YearLines year_file_lines(YearClass year_class);

// The file as written: every line in quotes, each followed by the line end.
std::string year_file_text(YearClass year_class);

}  // namespace almanac
