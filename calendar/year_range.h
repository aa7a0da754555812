// The span of years a program shows: the test of a year answer against it, and the words that
// refuse a year argument outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace almanac {

struct YearRange {
  int first;
  int last;

  // Whether a year answer lies in first..last; none, a number beyond the single-precision range,
  // does not.
  constexpr bool holds(std::optional<float> year) const {
    return year && *year >= static_cast<float>(first) && *year <= static_cast<float>(last);
  }

  // "is not a year from 1583 to 2100"
  std::string refusal() const {
    return "is not a year from " + std::to_string(first) + " to " + std::to_string(last);
  }
};

// Why a year argument in the range but with a fraction is refused: the dialogue would ask again,
// and a command line has no place to ask.
inline constexpr std::string_view whole_year_refusal = "is not a whole year";

}  // namespace almanac
