// The words for today and the text of a date.
#include "calendar/today_argument.h"

#include <algorithm>
#include <cstddef>

namespace almanac {
namespace {

bool equal_folded(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// A number of at least `width` digits, zeros in front.
std::string zero_padded(int number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

bool names_today(std::string_view operand) {
  return equal_folded(operand, "today") || equal_folded(operand, "now");
}

std::string date_text(CivilDate date) {
  return zero_padded(date.year, 4) + "-" + zero_padded(date.month.number(), 2) + "-" +
         zero_padded(date.day, 2);
}

std::string today_named(std::string_view word, CivilDate date) {
  return std::string(word) + " (" + date_text(date) + ")";
}

}  // namespace almanac
