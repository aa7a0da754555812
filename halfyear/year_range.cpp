// The range of the six-month program's years: those the year lists hold.
#include "halfyear/year_range.h"

#include "calendar/year_class.h"

namespace almanac {

bool year_in_range(std::optional<float> year) {
  return year && *year >= static_cast<float>(first_listed_year) &&
         *year <= static_cast<float>(last_listed_year);
}

}  // namespace almanac
