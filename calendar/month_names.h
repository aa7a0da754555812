// The month-name table and the matching of a typed answer by its first three characters.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calendar/calendar_types.h"

namespace almanac {

struct MonthName {
  std::string_view full;         // "September", as shown
  std::string_view capitalised;  // "Sep"
  std::string_view lower;        // "sep"
  std::string_view upper;        // "SEP"
};

extern const std::array<MonthName, 12> month_names;

struct MonthMatch {
  std::optional<Month> month;  // none when nothing matched
  std::string_view full_name;  // empty when nothing matched
};

// Compares the first three characters (or the whole text, if shorter) exactly with the three
// spellings of each month's abbreviation.
MonthMatch match_month(std::string_view text);

}  // namespace almanac
