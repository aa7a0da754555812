// The words for today and the text of a date.
#include "calendar/today_argument.h"

#include <algorithm>
#include <cstdio>

namespace almanac {
namespace {

bool equal_folded(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

bool names_today(std::string_view operand) {
  return equal_folded(operand, "today") || equal_folded(operand, "now");
}

std::string date_text(CivilDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month.number(), date.day);
  return text;
}

std::string today_named(std::string_view word, CivilDate date) {
  return std::string(word) + " (" + date_text(date) + ")";
}

}  // namespace almanac
