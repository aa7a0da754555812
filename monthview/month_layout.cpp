// The lookup of a month's layout, computed from the pattern's weekday of 1 January: each month
// starts the days of the month before it later, modulo 7.
#include "monthview/month_layout.h"

namespace almanac {

std::optional<MonthLayout> find_month_layout(ClassNumber class_number, Month month) {
  if (!class_number.ok() || !month.ok()) return std::nullopt;
  return month_layout(YearClass::from_number(class_number), month);
}

}  // namespace almanac
