// Year classes: the 14 calendar patterns of the Gregorian years 1583 to 2100, each fixed by the
// weekday of 1 January and whether the year is a leap year, and the year lists that name them.
// Weekdays count 0 = Sunday .. 6 = Saturday; months 1 = January .. 12 = December.
#pragma once

#include <optional>
#include <span>

namespace almanac {

struct YearClass {
  int jan1_weekday = 0;  // 0 = Sunday
  bool leap = false;

  // 10 + weekday + 7 for a leap year: 10..23, the order in which the lists are searched.
  constexpr int number() const { return 10 + jan1_weekday + (leap ? 7 : 0); }
  static constexpr YearClass from_number(int number) {
    return {(number - 10) % 7, number >= 17};
  }
  friend constexpr bool operator==(const YearClass&, const YearClass&) = default;
};

inline constexpr int first_class_number = 10;
inline constexpr int last_class_number = 23;
inline constexpr int first_listed_year = 1583;
inline constexpr int last_listed_year = 2100;

// The class number of a year as typed (10..23), found by exact equality in the year lists,
// searched group by group from class 10; none for a fraction, 1582 or a year outside 1583..2100.
std::optional<int> find_year_class(float year);

// The years of one class's list, in ascending order.
std::span<const short> year_list(int class_number);

// The number of days of a month in a year of this class.
int month_length(YearClass year_class, int month);
// The weekday (0 = Sunday) of the 1st of a month in a year of this class.
int first_weekday(YearClass year_class, int month);

}  // namespace almanac
