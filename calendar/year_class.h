// Year classes: the 14 calendar patterns of the Gregorian years 1583 to 2100, each fixed by the
// weekday of 1 January and whether the year is a leap year, and the year lists that name them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>

#include "calendar/calendar_types.h"

namespace almanac {

struct YearClass {
  Weekday jan1_weekday{0};
  bool leap = false;

  // 10 + weekday + 7 for a leap year: 10..23, the order in which the lists are searched.
  constexpr ClassNumber number() const {
    return ClassNumber{first_class_number + jan1_weekday.number() + (leap ? 7 : 0)};
  }
  static constexpr YearClass from_number(ClassNumber number) {
    const int past_first = number.number() - first_class_number;
    return {Weekday{past_first}, past_first >= 7};
  }
  friend constexpr bool operator==(const YearClass&, const YearClass&) = default;
};

inline constexpr int first_listed_year = 1583;
inline constexpr int last_listed_year = 2100;

constexpr bool is_gregorian_leap_year(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The Gregorian weekday of 1 January of a positive year.
constexpr Weekday gregorian_jan1_weekday(int year) {
  const int before = year - 1;
  return Weekday{1 + 5 * (before % 4) + 4 * (before % 100) + 6 * (before % 400)};
}

// The pattern a positive Gregorian year has, by the calendar rules alone.
constexpr YearClass gregorian_year_class(int year) {
  return {gregorian_jan1_weekday(year), is_gregorian_leap_year(year)};
}

// The class number of a year as typed (10..23), found by exact equality in the year lists,
// searched group by group from class 10; none for a fraction, 1582 or a year outside 1583..2100.
std::optional<ClassNumber> find_year_class(float year);

// The years of one class's list, in ascending order; empty for a number outside 10..23.
std::span<const short> year_list(ClassNumber class_number);

namespace calendar_detail {

constexpr Month checked_month(Month month) {
  if (!month.ok()) throw std::out_of_range("month out of range");
  return month;
}

}  // namespace calendar_detail

// The number of days of a month: the one table of month lengths, and February's leap day.
constexpr int days_in_month(Month month, bool leap_year) {
  constexpr std::array<int, 12> common_lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return common_lengths[calendar_detail::checked_month(month).index()] +
         (month == february && leap_year ? 1 : 0);
}

// The number of days of a month in a year of this class.
constexpr int month_length(YearClass year_class, Month month) {
  return days_in_month(month, year_class.leap);
}

// The weekday of the 1st of a month in a year of this class.
constexpr Weekday first_weekday(YearClass year_class, Month month) {
  int days_before = 0;
  for (int earlier = 1; earlier < calendar_detail::checked_month(month).number(); ++earlier) {
    days_before += month_length(year_class, Month{earlier});
  }
  return year_class.jan1_weekday + days_before;
}

}  // namespace almanac
