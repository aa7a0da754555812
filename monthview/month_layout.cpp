// The lookup of a month's layout, computed from the pattern's weekday of 1 January: each month
// starts the days of the month before it later, modulo 7.
#include "monthview/month_layout.h"

namespace almanac {

std::optional<MonthLayout> find_month_layout(int class_number, int month) {
  if (class_number < first_class_number || class_number > last_class_number) return std::nullopt;
  if (month < 1 || month > 12) return std::nullopt;
  return month_layout(YearClass::from_number(class_number), month);
}

}  // namespace almanac
