// The calendar pattern of a year as typed: the reform year 1582, one of the 14 year classes, or
// none (a year with a fraction, or one that no year list holds).
#pragma once

#include "calendar/calendar_types.h"

namespace almanac {

struct YearPattern {
  enum class Kind { none, reform_year, year_class };
  Kind kind = Kind::none;
  ClassNumber class_number{0};  // 10..23 when kind is year_class
  friend constexpr bool operator==(const YearPattern&, const YearPattern&) = default;
};

// 1582 before any year list is consulted; then the class from the year lists.
YearPattern classify_year(float year);

}  // namespace almanac
