// How a number looks as text: a sign position, then fixed or exponent notation from the
// 16 significant digits of the exact single-precision value.
#pragma once

#include <string>

namespace almanac {

// The number format without the trailing blank that put_number adds: " 5", "-7", " .5",
// " 1.000000020040877E+020".
std::string number_text(float x);

}  // namespace almanac
