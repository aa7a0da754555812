// The number reading rule: what number a typed text stands for. Text that is no number reads as 0.
#pragma once

#include <optional>
#include <string_view>

namespace almanac {

struct NumberReading {
  float value = 0;
  bool overflow = false;  // beyond the single-precision range; value is then meaningless
};

// Reads the number at the start of the text (after blanks, tabs and line feeds) and ignores the
// rest: decimal with optional exponent, or &H, &B, &O/&Q and & (octal) 16-bit whole numbers.
NumberReading scan_number(std::string_view text);

// scan_number, with a number beyond the single-precision range raising the overflow error.
float number_value(std::string_view text);

// The number a typed answer stands for, as the dialogues take it: none for a number beyond the
// single-precision range, which they refuse like any number out of range instead of ending.
std::optional<float> number_answer(std::string_view text);

}  // namespace almanac
