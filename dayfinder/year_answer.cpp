// The year test. The text field keeps the blanks typed after the year. They are dropped before
// every test and before the century and year are read: with them "1999 " would read as year 9 of
// century 19 and "2100 " would sort after "2100", both plainly wrong for what was meant. Answers
// that are not four digits ("19", "1600.5") would give meaningless centuries or fractions, so they
// are refused like any year out of range.
#include "dayfinder/year_answer.h"

#include <algorithm>

#include "console/number_reading.h"

namespace almanac {
namespace {

constexpr std::string_view first_year = "1583";
constexpr std::string_view last_year = "2100";

std::string_view without_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t\n");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

bool is_four_digits(std::string_view text) {
  return text.size() == 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool in_year_order(std::string_view text) {
  return text >= first_year && text <= last_year;
}

YearFault year_fault(std::string_view field) {
  const std::string_view text = without_trailing_blanks(field);
  if (!is_four_digits(text)) return YearFault::not_four_digits;
  if (!in_year_order(text)) return YearFault::out_of_order;
  return YearFault::none;
}

std::optional<YearAnswer> accept_year(std::string_view field) {
  if (year_fault(field) != YearFault::none) return std::nullopt;
  const std::string_view text = without_trailing_blanks(field);
  return YearAnswer{std::string(text), number_value(text.substr(0, 2)),
                    number_value(text.substr(text.size() - 2))};
}

}  // namespace almanac
