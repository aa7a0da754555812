// The month layouts of the 14 year patterns, computed at compile time from the pattern's weekday
// of 1 January: each month starts the days of the month before it later, modulo 7.
#include "monthview/month_layout.h"

#include <array>
#include <cstddef>

#include "calendar/year_class.h"

namespace almanac {
namespace {

// One row of twelve months for each class number 10..23, in that order.
using MonthLayoutTable = std::array<std::array<MonthLayout, 12>, 14>;

constexpr std::array<int, 12> common_day_counts = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::size_t index(int number, int first) {
  return static_cast<std::size_t>(number - first);
}

constexpr MonthLayoutTable make_month_layouts() {
  MonthLayoutTable table{};
  for (int number = first_class_number; number <= last_class_number; ++number) {
    const YearClass year_class = YearClass::from_number(number);
    int weekday = year_class.jan1_weekday;
    for (int month = 1; month <= 12; ++month) {
      const int days = common_day_counts[index(month, 1)] + (month == 2 && year_class.leap ? 1 : 0);
      table[index(number, first_class_number)][index(month, 1)] = {21 + 5 * weekday, days};
      weekday = (weekday + days) % 7;
    }
  }
  return table;
}

constexpr MonthLayoutTable month_layouts = make_month_layouts();

}  // namespace

std::optional<MonthLayout> find_month_layout(int class_number, int month) {
  if (class_number < first_class_number || class_number > last_class_number) return std::nullopt;
  if (month < 1 || month > 12) return std::nullopt;
  return month_layouts[index(class_number, first_class_number)][index(month, 1)];
}

}  // namespace almanac
