// Draws a six-month page. Page 2's titles are padded to cover page 1's, and every week row is as
// wide as the header, so nothing of page 1 is left once page 2 is drawn.
#include "halfyear/half_year_page.h"

#include <array>
#include <string_view>

namespace almanac {
namespace {

using Titles = std::array<std::string_view, 3>;

constexpr std::string_view weekday_header =
    "  SU MO TU WE TH FR SA      SU MO TU WE TH FR SA      SU MO TU WE TH FR SA";

// The titles of the two screen rows of each page: [page - 1][0] for row 3, [page - 1][1] for
// row 12.
constexpr std::array<std::array<Titles, 2>, 2> page_titles = {{
    {{{"JANUARY", "FEBRUARY", "MARCH"}, {"APRIL", "MAY", "JUNE"}}},
    {{{"JULY   ", "AUGUST  ", "SEPTEMBER"}, {"OCTOBER", "NOVEMBER", "DECEMBER"}}},
}};

constexpr std::array<int, 3> title_columns = {10, 36, 62};

void put_titles(Console& console, const Titles& titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    console.tab_to(title_columns[i]);
    console.put_text(titles[i]);
  }
  console.new_line();
}

// The header and the six week rows of one quarter, from line `first` (0-based) on.
void put_quarter(Console& console, const YearLines& lines, std::size_t first) {
  console.put_text(weekday_header);
  console.new_line();
  for (std::size_t i = 0; i < 6; ++i) {
    console.put_text(lines[first + i]);
    console.new_line();
  }
}

}  // namespace

void draw_half_year_page(Console& console, int page, float year, const YearLines& lines) {
  const auto index = static_cast<std::size_t>(page - 1);
  const std::size_t first_line = 12 * index;
  if (page == 1) console.clear_screen();
  console.move_to(1, 35);
  console.put_number(year);
  console.new_line();
  console.new_line();
  put_titles(console, page_titles[index][0]);
  put_quarter(console, lines, first_line);
  console.new_line();
  put_titles(console, page_titles[index][1]);
  put_quarter(console, lines, first_line + 6);
}

}  // namespace almanac
