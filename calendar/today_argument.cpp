// The words for today and the days beside it, and the text of a date.
#include "calendar/today_argument.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace almanac {
namespace {

bool equal_folded(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// How many days from today the word names.
std::optional<int> day_offset(std::string_view operand) {
  if (equal_folded(operand, "today") || equal_folded(operand, "now")) return 0;
  if (equal_folded(operand, "tomorrow")) return 1;
  if (equal_folded(operand, "yesterday")) return -1;
  return std::nullopt;
}

// A number of at least `width` digits, zeros in front.
std::string zero_padded(int number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The Julian date of a day counted from 1970-01-01, by the arithmetic of the Julian day number.
CivilDate julian_date(std::chrono::sys_days day) {
  const long long c = day.time_since_epoch().count() + 2440588 + 32082;
  const long long d = (4 * c + 3) / 1461;
  const long long e = c - 1461 * d / 4;
  const long long m = (5 * e + 2) / 153;
  return {static_cast<int>(d - 4800 + m / 10), Month{static_cast<int>(m + 3 - 12 * (m / 10))},
          static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

}  // namespace

bool names_today(std::string_view operand) {
  return day_offset(operand).has_value();
}

std::optional<CivilDate> named_day(std::string_view operand, CivilDate clock) {
  using namespace std::chrono;
  const std::optional<int> offset = day_offset(operand);
  if (!offset) return std::nullopt;
  const sys_days day =
      sys_days{year{clock.year} / clock.month.number() / clock.day} + days{*offset};
  if (day < sys_days{1582y / October / 15}) return julian_date(day);
  const year_month_day date{day};
  return CivilDate{static_cast<int>(date.year()),
                   Month{static_cast<int>(static_cast<unsigned>(date.month()))},
                   static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string date_text(CivilDate date) {
  return zero_padded(date.year, 4) + "-" + zero_padded(date.month.number(), 2) + "-" +
         zero_padded(date.day, 2);
}

std::string today_named(std::string_view word, CivilDate date) {
  return std::string(word) + " (" + date_text(date) + ")";
}

}  // namespace almanac
