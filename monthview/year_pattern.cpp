// classify_year: the reform year first, then the year lists.
#include "monthview/year_pattern.h"

#include <optional>

#include "calendar/year_class.h"

namespace almanac {

YearPattern classify_year(float year) {
  if (year == 1582.0f) return {YearPattern::Kind::reform_year};
  const std::optional<ClassNumber> class_number = find_year_class(year);
  if (!class_number) return {};
  return {YearPattern::Kind::year_class, *class_number};
}

}  // namespace almanac
