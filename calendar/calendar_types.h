// Small value types for the calendar's numbers, so that a month, a weekday and a class number
// cannot stand in for one another: months 1 = January .. 12 = December, weekdays 0 = Sunday ..
// 6 = Saturday, class numbers 10..23. Each is built explicitly from its number.
#pragma once

#include <compare>
#include <cstddef>

namespace almanac {

class Month {
 public:
  constexpr explicit Month(int number) : number_(number) {}
  constexpr int number() const { return number_; }
  constexpr bool ok() const { return number_ >= 1 && number_ <= 12; }
  // 0 for January: the month's place in a table in calendar order.
  constexpr std::size_t index() const { return static_cast<std::size_t>(number_ - 1); }
  friend constexpr auto operator<=>(Month, Month) = default;

 private:
  int number_;
};

inline constexpr Month february{2};
inline constexpr Month october{10};

// Always one of the seven days: any whole count of days from a Sunday is taken modulo 7.
class Weekday {
 public:
  constexpr explicit Weekday(int days_from_sunday) : number_((days_from_sunday % 7 + 7) % 7) {}
  constexpr int number() const { return number_; }
  friend constexpr Weekday operator+(Weekday weekday, int days) {
    return Weekday{weekday.number_ + days};
  }
  friend constexpr bool operator==(Weekday, Weekday) = default;

 private:
  int number_;
};

inline constexpr int first_class_number = 10;
inline constexpr int last_class_number = 23;

// The number of a year class: 10 + the weekday of 1 January + 7 for a leap year.
class ClassNumber {
 public:
  constexpr explicit ClassNumber(int number) : number_(number) {}
  constexpr int number() const { return number_; }
  constexpr bool ok() const {
    return number_ >= first_class_number && number_ <= last_class_number;
  }
  // 0 for class 10: the class's place in a table in class-number order.
  constexpr std::size_t index() const {
    return static_cast<std::size_t>(number_ - first_class_number);
  }
  friend constexpr bool operator==(ClassNumber, ClassNumber) = default;

 private:
  int number_;
};

}  // namespace almanac
