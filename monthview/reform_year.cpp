// The months of 1582 and the fixed October page.
#include "monthview/reform_year.h"

#include <array>
#include <string_view>

#include "calendar/month_names.h"
#include "monthview/month_page.h"

namespace almanac {
namespace {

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

// 1582 is a common year in both calendars. Its Julian 1 January was the Gregorian 11 January, so
// the Julian year starts ten days further on in the week.
constexpr YearClass gregorian_1582 = gregorian_year_class(1582);
constexpr YearClass julian_1582{gregorian_1582.jan1_weekday + 10, false};
static_assert(julian_1582.jan1_weekday == Weekday{1});  // 1 January 1582 was a Monday

}  // namespace

std::optional<MonthLayout> find_reform_layout(Month month) {
  if (!month.ok() || month == october) return std::nullopt;
  return month_layout(month < october ? julian_1582 : gregorian_1582, month);
}

void draw_october_1582(Console& console) {
  draw_page_head(console, month_names[october.index()].full, 1582.0f);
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
