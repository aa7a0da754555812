// The content of the year files that halfyear reads: for one year class, 24 screen lines of three
// month grids side by side, one week row per line, as a file of quoted lines.
#pragma once

#include <array>
#include <string>

#include "calendar/year_class.h"

namespace almanac {

inline constexpr int year_file_line_count = 24;
inline constexpr int year_file_line_width = 74;

// Line 6(q-1)+r holds week row r of the three months of quarter q, each 74 characters.
std::array<std::string, year_file_line_count> year_file_lines(YearClass year_class);

// The file as written: every line in double quotes (they keep its leading blanks), CR LF after
// each.
std::string year_file_text(YearClass year_class);

}  // namespace almanac
