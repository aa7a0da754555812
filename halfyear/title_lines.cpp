// The left-hand texts of halfyear's title screen, beside the maker's lines that all three share.
#include "halfyear/title_lines.h"

#include <array>

#include "console/maker_lines.h"

namespace almanac {
namespace {

constexpr std::array<TitleLine, 10> lines = {{
    {5, 6, maker_name},
    {6, 5, maker_street},
    {7, 4, maker_town},
    {10, 3, "THE GREGORIAN CALENDAR"},
    {11, 8, "FOR THE YEARS"},
    {12, 9, "1583 - 2100"},
    {14, 3, "DISPLAYED IN SIX MONTH"},
    {15, 11, "GROUPS"},
    {18, 1, "       RELEASE 5.0"},
    {19, 1, maker_credit},
}};

}  // namespace

const std::span<const TitleLine> halfyear_title_lines = lines;

}  // namespace almanac
