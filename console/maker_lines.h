// The maker's lines that stand on every program's title screen: its name and address, and the
// credit line.
#pragma once

#include <string_view>

namespace almanac {

inline constexpr std::string_view maker_name = "ZORVAN SOFTWARE";
inline constexpr std::string_view maker_street = "418 LANTERN AVENUE";
inline constexpr std::string_view maker_town = "NORTHFIELD COVE, ME";
inline constexpr std::string_view maker_credit = "PROGRAM BY ELLEN T. HARKMAN";
// The title screens place them at fixed columns, centred on one another for these lengths.
static_assert(maker_street.size() == 18 && maker_town.size() == 19 && maker_credit.size() == 27);

}  // namespace almanac
