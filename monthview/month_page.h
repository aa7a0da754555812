// The month page: the month name and year, the weekday header, the day numbers and a double-line
// frame, in the box of rows 5..16 and columns 20..56. The page sets no colours of its own.
#pragma once

#include <string_view>

#include "console/console.h"
#include "monthview/month_layout.h"

namespace almanac {

// Clears the screen and writes the month's full name and the year on row 6 and the weekday
// header on row 8, leaving the cursor at row 9, column 1.
void draw_page_head(Console& console, std::string_view month_name, float year);

// The frame comes last: the tabs of the day numbers blank columns 1..20 of every grid row.
void draw_month_frame(Console& console);

void draw_month_page(Console& console, std::string_view month_name, float year,
                     const MonthLayout& layout);

}  // namespace almanac
