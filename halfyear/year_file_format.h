// The year files as the generator in tools/ writes them and halfyear reads them: one file for each
// year class, YEAR10.DAT .. YEAR23.DAT, holding 24 week rows of 74 characters, each row in double
// quotes (they keep its leading blanks) and ended by CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calendar/calendar_types.h"

namespace almanac {

inline constexpr int year_file_line_count = 24;
inline constexpr std::size_t year_file_line_width = 74;
inline constexpr char year_file_quote = '"';
inline constexpr std::string_view year_file_line_end = "\r\n";

// "YEAR" + the last two digits of the class number + ".DAT".
inline std::string year_file_name(ClassNumber class_number) {
  const int number = class_number.number();
  const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
  return std::string("YEAR") + digit(number / 10) + digit(number) + ".DAT";
}

}  // namespace almanac
