// Year classes and the year lists, checked against the standard library's calendar.
#include "calendar/year_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "tests/support/class_oracle.h"
#include "tests/support/printers.h"

namespace almanac {
namespace {

namespace chr = std::chrono;

// The month is cast to unsigned, so callers pass 1 to 12; a negative one would wrap to a large
// value.
chr::year_month_day first_of(int year, int month) {
  return chr::year{year} / chr::month{static_cast<unsigned>(month)} / 1;
}

// The lists are turned round into a map from year to class. Then each year from 1583 to 2100 is
// worked out by the oracle and compared with both find_year_class and the map, so the search and
// the lists cannot drift apart unnoticed.
TEST(YearClass, EveryListedYearHasTheOracleClassAndStandsInExactlyOneList) {
  std::map<int, int> list_of_year;  // year -> class number of the list that holds it
  for (int number = first_class_number; number <= last_class_number; ++number) {
    for (const short year : year_list(ClassNumber{number})) {
      const auto [it, inserted] = list_of_year.emplace(year, number);
      // emplace leaves an existing entry alone, so for a year listed twice `it` still holds the
      // earlier list and the message can name both.
      EXPECT_TRUE(inserted) << year << " is in list " << number << " and list " << it->second;
    }
  }
  for (int year = 1583; year <= 2100; ++year) {
    const int expected = oracle_class_number(year);
    EXPECT_EQ(find_year_class(static_cast<float>(year)), ClassNumber{expected}) << year;
    const auto it = list_of_year.find(year);
    // An ASSERT, since the next line dereferences `it`.
    ASSERT_NE(it, list_of_year.end()) << year << " is in no list";
    EXPECT_EQ(it->second, expected) << year;
  }
  // The map is ordered by year, so its two ends show that no list holds a year outside the range
  // looped over above.
  EXPECT_EQ(list_of_year.begin()->first, 1583);
  EXPECT_EQ(list_of_year.rbegin()->first, 2100);
}

// The lengths add up to 518, the number of years from 1583 to 2100: 392 in classes 10 to 16 and
// 126 in the leap classes 17 to 23.
TEST(YearClass, ListLengthsAreTheDocumentedCountsAndYearsAscend) {
  const std::map<int, std::size_t> lengths = {{10, 55}, {11, 55}, {12, 57}, {13, 56}, {14, 57},
                                              {15, 56}, {16, 56}, {17, 20}, {18, 17}, {19, 18},
                                              {20, 18}, {21, 17}, {22, 19}, {23, 17}};
  for (const auto& [number, length] : lengths) {
    const auto list = year_list(ClassNumber{number});
    EXPECT_EQ(list.size(), length) << number;
    // is_sorted accepts equal neighbours; a year repeated within a list is caught by the test
    // before this one.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << number;
  }
  // The numbers just outside the classes give an empty list, not an exception.
  EXPECT_TRUE(year_list(ClassNumber{9}).empty());
  EXPECT_TRUE(year_list(ClassNumber{24}).empty());
}

// A year must be whole and within 1583 to 2100. The nextafter rows are the closest floats outside
// each end, which rounding or truncating to an integer first could let in. The century rows tell
// 1600 and 2000, leap years, from 1700, 1800, 1900 and 2100, which are not.
TEST(YearClass, FindYearClassEdges) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float year;
    std::optional<int> number;
  } cases[] = {
      {1583.0f, 16},
      {1584.0f, 17},
      {1600.0f, 23},
      {2000.0f, 23},
      {1700.0f, 15},
      {1800.0f, 13},
      {1900.0f, 11},
      {2100.0f, 15},
      {1990.0f, 11},
      {2024.0f, 18},
      {1990.5f, std::nullopt},
      {std::nextafter(1583.0f, 0.0f), std::nullopt},
      {std::nextafter(2100.0f, 3000.0f), std::nullopt},
      {1582.0f, std::nullopt},
      {2101.0f, std::nullopt},
      {0.0f, std::nullopt},
      {-1990.0f, std::nullopt},
      {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<ClassNumber> want =
        c.number ? std::optional(ClassNumber{*c.number}) : std::nullopt;
    EXPECT_EQ(find_year_class(c.year), want) << c.year;
  }
}

// The number encodes both facts: from 17 on the year is leap, and the distance from 10, modulo 7,
// is the weekday of 1 January with Sunday as 0. Class 23 is thus a leap year starting on (23 - 10)
// % 7 = 6, a Saturday, as 2000 did.
TEST(YearClass, ClassNumberRoundTrips) {
  for (int number = first_class_number; number <= last_class_number; ++number) {
    const YearClass year_class = YearClass::from_number(ClassNumber{number});
    EXPECT_EQ(year_class.number(), ClassNumber{number});
    EXPECT_EQ(year_class.leap, number >= 17) << number;
    EXPECT_EQ(year_class.jan1_weekday, Weekday{(number - 10) % 7}) << number;
  }
}

TEST(YearClass, MonthStartsAndLengthsMatchTheOracleForEveryMonth) {
  for (int year = 1583; year <= 2100; ++year) {
    const std::optional<ClassNumber> number = find_year_class(static_cast<float>(year));
    // Stops the test here, because the optional is dereferenced next.
    ASSERT_TRUE(number) << year;
    const YearClass year_class = YearClass::from_number(*number);
    for (int month = 1; month <= 12; ++month) {
      const chr::year_month_day first = first_of(year, month);
      // chrono finds the month's last day itself, so February's expected length does not rest on
      // the leap rule under test.
      const chr::year_month_day_last last = chr::year{year} / first.month() / chr::last;
      EXPECT_EQ(first_weekday(year_class, Month{month}),
                Weekday{static_cast<int>(chr::weekday{chr::sys_days{first}}.c_encoding())})
          << year << '-' << month;
      EXPECT_EQ(month_length(year_class, Month{month}), static_cast<int>(unsigned{last.day()}))
          << year << '-' << month;
    }
  }
}

// 0 and 13 are the nearest values outside the year; both helpers must throw for them instead of
// reading past a table or returning a number.
TEST(YearClass, MonthOutsideTheYearIsRefused) {
  const YearClass year_class = YearClass::from_number(ClassNumber{17});
  for (const int month : {0, 13, -1}) {
    EXPECT_THROW(month_length(year_class, Month{month}), std::out_of_range) << month;
    EXPECT_THROW(first_weekday(year_class, Month{month}), std::out_of_range) << month;
  }
}

// The grid helpers work at compile time, so other tables can be built from them.
static_assert(first_weekday(YearClass::from_number(ClassNumber{11}), Month{3}) ==
              Weekday{4});  // 1 March 1990: Thursday
// Class 18 is a leap class, the one 2024 falls in; a wrong length stops the build, before any test
// runs.
static_assert(month_length(YearClass::from_number(ClassNumber{18}), february) == 29);

}  // namespace
}  // namespace almanac
