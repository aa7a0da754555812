// The two six-month pages: the year, two rows of three month titles with weekday headers, and
// the year file's week rows under them. Page 2 is drawn over page 1 and covers all of it.
#pragma once

#include "console/console.h"
#include "halfyear/year_file.h"

namespace almanac {

// Page 1 (January to June) on a cleared screen, or page 2 (July to December) over what is
// there, in the colours in force. Returns with the cursor at the start of row 20.
void draw_half_year_page(Console& console, int page, float year, const YearLines& lines);

}  // namespace almanac
