// The left-hand texts of the three title screens. The maker's address and the credit line are
// the same in all three.
#include "title_lines.h"

#include <array>

namespace almanac {
namespace {

// Fixed tables of row, column and text for three title screens, sharing four strings at the same
// places and handed out as spans.
constexpr std::string_view maker = "ZORVAN SOFTWARE";
constexpr std::string_view street = "418 LANTERN AVENUE";           // 18 characters
constexpr std::string_view town = "NORTHFIELD COVE, ME";            // 19 characters
constexpr std::string_view credit = "PROGRAM BY ELLEN T. HARKMAN";  // 27 characters
// The street fills columns 5 to 22 and the town 4 to 22; a text of another length stops the build.
static_assert(street.size() == 18 && town.size() == 19 && credit.size() == 27);

// Fewer entries than the size would still compile, leaving a line at row 0, off a screen counted
// from 1.
constexpr std::array<TitleLine, 9> monthview_lines = {{
    {5, 6, maker},
    {6, 5, street},
    {7, 4, town},
    {10, 3, "THE GREGORIAN CALENDAR"},
    {11, 8, "FOR THE YEARS"},
    {12, 9, "1582 - 2100"},
    {14, 4, "DISPLAYED ONE MONTH"},
    {15, 9, "AT A TIME"},
    {19, 1, credit},
}};

// Seven leading blanks at row 18 make its visible text start at column 8.
constexpr std::array<TitleLine, 10> halfyear_lines = {{
    {5, 6, maker},
    {6, 5, street},
    {7, 4, town},
    {10, 3, "THE GREGORIAN CALENDAR"},
    {11, 8, "FOR THE YEARS"},
    {12, 9, "1583 - 2100"},
    {14, 3, "DISPLAYED IN SIX MONTH"},
    {15, 11, "GROUPS"},
    {18, 1, "       RELEASE 5.0"},
    {19, 1, credit},
}};

constexpr std::array<TitleLine, 9> dayfinder_lines = {{
    {5, 6, maker},
    {6, 5, street},
    {7, 4, town},
    {10, 3, "THE GREGORIAN CALENDAR"},
    {11, 8, "FOR THE YEARS"},
    {12, 9, "1583 - 2100"},
    {14, 3, "DISPLAYING THE DAY OF"},
    {15, 9, "THE WEEK"},
    {19, 1, credit},
}};

}  // namespace

// The header's extern gives these constants external linkage; const alone would keep them to this
// file.
const std::span<const TitleLine> monthview_title_lines = monthview_lines;
const std::span<const TitleLine> halfyear_title_lines = halfyear_lines;
const std::span<const TitleLine> dayfinder_title_lines = dayfinder_lines;

}  // namespace almanac
