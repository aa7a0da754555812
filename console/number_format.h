// How a number looks as text: a sign position, then fixed or exponent notation from the
// 16 significant digits of the exact single-precision value.
#pragma once

#include <cstddef>
#include <string>

namespace almanac {

// Room for the longest number text, "-1.401298464324817E-045" (23 characters).
inline constexpr std::size_t number_text_room = 24;

// The number text written so that it ends just before `end`, in the number_text_room characters
// before it; returns where it starts. Whole numbers, the most of what a page shows, are written
// there with no string in between.
char* write_number_text(float x, char* end);

// The number format without the trailing blank that put_number adds: " 5", "-7", " .5",
// " 1.000000020040877E+020".
std::string number_text(float x);

}  // namespace almanac
