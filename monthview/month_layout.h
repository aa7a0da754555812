// The month grid of each year pattern: where day 1 is written and how many days follow.
#pragma once

#include <optional>

#include "calendar/year_class.h"

namespace almanac {

struct MonthLayout {
  int first_column = 21;  // 21 + 5 x the weekday of the 1st (0 = Sunday): the tab before day 1
  int day_count = 31;     // 28..31
  friend constexpr bool operator==(const MonthLayout&, const MonthLayout&) = default;
};

// The layout of a month in a year of the class, from the calendar rules.
constexpr MonthLayout month_layout(YearClass year_class, Month month) {
  return {21 + 5 * first_weekday(year_class, month).number(), month_length(year_class, month)};
}

// The layout of a month in a year of the class; none for a month or class number out of range.
std::optional<MonthLayout> find_month_layout(ClassNumber class_number, Month month);

}  // namespace almanac
