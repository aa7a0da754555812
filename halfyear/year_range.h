// The year answer of the six-month program: the years it shows, 1583 to 2100.
#pragma once

#include <optional>

namespace almanac {

// Whether a year answer lies in 1583..2100; none, a number beyond the single-precision range,
// does not.
bool year_in_range(std::optional<float> year);

}  // namespace almanac
