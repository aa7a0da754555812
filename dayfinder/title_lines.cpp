// The left-hand texts of dayfinder's title screen, beside the maker's lines that all three share.
#include "dayfinder/title_lines.h"

#include <array>

#include "console/maker_lines.h"

namespace almanac {
namespace {

constexpr std::array<TitleLine, 9> lines = {{
    {5, 6, maker_name},
    {6, 5, maker_street},
    {7, 4, maker_town},
    {10, 3, "THE GREGORIAN CALENDAR"},
    {11, 8, "FOR THE YEARS"},
    {12, 9, "1583 - 2100"},
    {14, 3, "DISPLAYING THE DAY OF"},
    {15, 9, "THE WEEK"},
    {19, 1, maker_credit},
}};

}  // namespace

const std::span<const TitleLine> dayfinder_title_lines = lines;

}  // namespace almanac
