// What the six-month pages and the year files should hold, worked out with std::chrono by walking
// the days of a year, independently of the program's own calendar code.
#pragma once

#include <array>
#include <string>

namespace almanac {

// The 24 week rows of a year, each 74 characters: quarter by quarter, the three months side by
// side, a day right-aligned under its weekday's two header letters.
std::array<std::string, 24> oracle_week_rows(int year);

// The 25 rows of 80 characters that page 1 or page 2 of a year shows.
std::array<std::string, 25> oracle_page(int page, int year);

}  // namespace almanac
