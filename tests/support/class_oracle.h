// A year's class worked out with std::chrono, independently of the program's own calendar rules,
// for the tests to check those rules against.
#pragma once

namespace almanac {

// 10 + the weekday of 1 January (0 = Sunday) + 7 for a leap year, in the Gregorian calendar.
int oracle_class_number(int year);

}  // namespace almanac
