// A month given on the command line: a name matched as the dialogues match it, or, there only,
// its number.
#pragma once

#include <string_view>

#include "calendar/month_names.h"

namespace almanac {

// One or two digits standing for 1..12 give that month; any other text goes to match_month.
MonthMatch match_month_argument(std::string_view text);

// Why a month argument was refused.
inline constexpr std::string_view month_refusal = "is not a month name or a number from 1 to 12";

}  // namespace almanac
