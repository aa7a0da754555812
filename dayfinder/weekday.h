// The weekday of a Gregorian date by a closed formula, with months counted from March.
#pragma once

#include <array>
#include <string_view>

namespace almanac {

// Indexed by the remainder of weekday_of: 0 Sunday .. 6 Saturday.
extern const std::array<std::string_view, 7> weekday_names;

// The remainder S mod 7 of the formula, 0..6 for whole inputs. January and February (shifted
// months 11 and 12) count as months of the year before.
float weekday_of(float century, float year_of_century, float shifted_month, float day);

}  // namespace almanac
