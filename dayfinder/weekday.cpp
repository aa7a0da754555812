// The weekday formula in single precision. Every quotient is floored, towards minus infinity for
// negative sums too, so the results equal those of whole-number arithmetic with floor division.
#include "dayfinder/weekday.h"

#include <cmath>

namespace almanac {

const std::array<std::string_view, 7> weekday_names = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the formula's own terms, in its order
float weekday_of(float century, float year_of_century, float shifted_month, float day) {
  float c = century;
  float d = year_of_century;
  if (shifted_month > 10) {  // January and February belong to the year before
    if (d == 0) {
      d = 99;
      c -= 1;
    } else {
      d -= 1;
    }
  }
  const float month_term = std::floor((13 * shifted_month - 1) / 5);
  const float year_term = std::floor(d / 4);
  const float century_term = std::floor(c / 4);
  const float sum = year_term + month_term + century_term + day + d - 2 * c;
  return sum - 7 * std::floor(sum / 7);
}

}  // namespace almanac
