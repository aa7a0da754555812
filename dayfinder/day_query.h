// The state of one pass of the weekday dialogue. One record lives for the whole run; each pass
// overwrites its fields as the questions are answered, so weekday_name may still hold the name of
// an earlier pass until the result of this one is computed.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

struct DayQuery {
  // The year answer as the text field yields it, less its trailing blanks: four digits once the
  // year is accepted.
  std::string year_text;
  float century = 0;            // value of the first two characters of year_text
  float year_of_century = 0;    // value of the last two characters of year_text
  std::string_view month_name;  // full name of the matched month
  float shifted_month = 0;      // March 1 .. December 10, January 11, February 12; 0: no match
  float day_limit = 0;          // largest day number accepted for the month in this year
  float day = 0;
  std::string_view weekday_name;  // empty until the first result
};

}  // namespace almanac
