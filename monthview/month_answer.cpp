// Choosing the layout of the answer for the year's pattern, and drawing its page.
#include "monthview/month_answer.h"

#include <optional>

#include "monthview/month_page.h"
#include "monthview/reform_year.h"

namespace almanac {

bool draw_month_answer(Console& console, float year, const YearPattern& pattern,
                       const MonthMatch& month) {
  if (!month.month) return false;
  const bool reform_year = pattern.kind == YearPattern::Kind::reform_year;
  if (reform_year && month.month == october) {
    draw_october_1582(console);
    return true;
  }
  const std::optional<MonthLayout> layout =
      reform_year ? find_reform_layout(*month.month)
                  : find_month_layout(pattern.class_number, *month.month);
  if (!layout) return false;
  draw_month_page(console, month.full_name, year, *layout);
  return true;
}

}  // namespace almanac
