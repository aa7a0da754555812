// The year answer: which typed texts are accepted as a year, and the century and year of the
// century they stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace almanac {

struct YearAnswer {
  std::string text;           // the four digits as typed
  float century = 0;          // value of the first two characters, 15..21
  float year_of_century = 0;  // value of the last two characters, 0..99
};

// The year text compared as text: not before "1583" and not after "2100". For four digits this
// admits exactly the years 1583 to 2100.
bool in_year_order(std::string_view text);

// The test a year answer fails, after its trailing blanks are dropped: none, four digits, or the
// text order. A refusal names it.
enum class YearFault { none, not_four_digits, out_of_order };
YearFault year_fault(std::string_view field);

// The answer of the text field, or none when it is refused. Trailing blanks are dropped first;
// what is left must be four digits and pass the text order test.
std::optional<YearAnswer> accept_year(std::string_view field);

}  // namespace almanac
