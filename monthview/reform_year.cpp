// The months of 1582 and the fixed October page.
#include "monthview/reform_year.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/month_names.h"
#include "monthview/month_page.h"

namespace almanac {
namespace {

constexpr int october = 10;

// The fixed grid rows of October 1582, written from the column of a Sunday's digits so that every
// number stands where the generic grid would put it.
struct FixedRow {
  int row;
  std::string_view text;
};
constexpr std::array<FixedRow, 4> october_1582_rows = {{
    {9, "     1    2    3    4    15   16"},
    {10, "17   18   19   20   21   22   23"},
    {11, "24   25   26   27   28   29   30"},
    {12, "31"},
}};

constexpr std::array<std::string_view, 3> reform_note = {
    "In October of 1582, Pope Gregory XIII decreed that the day following October 4,",
    "1582, should be called October 15, thus dropping 10 days to make up for the",
    "days gained with the Julian Calendar.",
};

// The months of 1582 in calendar order; October has none, since it is drawn by
// draw_october_1582.
constexpr std::array<std::optional<MonthLayout>, 12> reform_year_layouts = {{
    MonthLayout{26, 31},  // January, Monday
    MonthLayout{41, 28},  // February, Thursday
    MonthLayout{41, 31},  // March, Thursday
    MonthLayout{21, 30},  // April, Sunday
    MonthLayout{31, 31},  // May, Tuesday
    MonthLayout{46, 30},  // June, Friday
    MonthLayout{21, 31},  // July, Sunday
    MonthLayout{36, 31},  // August, Wednesday
    MonthLayout{51, 30},  // September, Saturday
    std::nullopt,         // October has its own page
    MonthLayout{26, 30},  // November, Monday
    MonthLayout{36, 31},  // December, Wednesday
}};

}  // namespace

std::optional<MonthLayout> find_reform_layout(int month) {
  if (month < 1 || month > 12) return std::nullopt;
  return reform_year_layouts[static_cast<std::size_t>(month - 1)];
}

void draw_october_1582(Console& console) {
  draw_page_head(console, month_names[october - 1].full, 1582.0f);
  for (const FixedRow& fixed : october_1582_rows) {
    console.put_line_at(fixed.row, 22, fixed.text);
  }
  draw_month_frame(console);
  console.move_to(17, 1);
  for (std::string_view line : reform_note) {
    console.put_text(line);
    console.new_line();
  }
}

}  // namespace almanac
