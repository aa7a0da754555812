// Every month of every year from 1582 to 2100, drawn as the dialogue draws it and compared cell by
// cell with the page that std::chrono's calendar gives. 1582 runs by the Julian calendar up to
// 4 October and by the Gregorian calendar from 15 October.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/month_names.h"
#include "console/console.h"
#include "console/memory_host.h"
#include "monthview/month_answer.h"
#include "monthview/year_pattern.h"
#include "tests/support/screen_text.h"

namespace almanac {
namespace {

namespace chr = std::chrono;

const std::array<std::string, 12> full_names = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

constexpr int reform_year = 1582;
constexpr int last_julian_day = 4;       // of October 1582
constexpr int first_gregorian_day = 15;  // of October 1582

bool julian(int year, int month, int day) {
  return year == reform_year && (month < 10 || (month == 10 && day <= last_julian_day));
}

// 0 = Sunday. In the 1500s a Julian date falls on the weekday of the Gregorian date ten days
// later.
int weekday_of(int year, int month, int day) {
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  const chr::sys_days days = chr::sys_days{date} + chr::days{julian(year, month, day) ? 10 : 0};
  return static_cast<int>(chr::weekday{days}.c_encoding());
}

// 1582 is a common year in both calendars.
int length_of(int year, int month) {
  const chr::year_month_day_last last{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                      chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool dropped(int year, int month, int day) {
  return year == reform_year && month == 10 && day > last_julian_day && day < first_gregorian_day;
}

using Page = std::array<std::string, 25>;

// Copied over the row's blanks (replace draws GCC 12's false -Wrestrict warning at -O2); a text
// that does not fit is a mistake of the test.
void put(Page& page, int row, int col, const std::string& text) {
  if (row < 1 || col < 1) throw std::out_of_range(text);
  std::string& line = page.at(static_cast<std::size_t>(row - 1));
  const auto start = static_cast<std::size_t>(col - 1);
  if (start + text.size() > line.size()) throw std::out_of_range(text);
  std::ranges::copy(text, line.begin() + col - 1);
}

// The page of a month: head, weekday header, every date shown in order, a new row from each
// Sunday after the first date, digits from column 22 + 5 x weekday; the frame; the reform note
// under October 1582.
Page expected_page(int year, int month) {
  Page page;
  page.fill(std::string(80, ' '));
  const std::string rule(35, '\xCD');
  put(page, 5, 20, std::string{'\xC9'} + rule + '\xBB');
  for (int row = 6; row <= 15; ++row) {
    put(page, row, 20, "\xBA");
    put(page, row, 56, "\xBA");
  }
  put(page, 16, 20, std::string{'\xC8'} + rule + '\xBC');
  put(page, 6, 31, full_names[static_cast<std::size_t>(month - 1)]);
  put(page, 6, 41, std::to_string(year));
  put(page, 8, 22, "SUN  MON  TUE  WED  THU  FRI  SAT");

  int row = 9;
  bool first = true;
  for (int day = 1; day <= length_of(year, month); ++day) {
    if (dropped(year, month, day)) continue;
    const int weekday = weekday_of(year, month, day);
    if (weekday == 0 && !first) ++row;
    first = false;
    put(page, row, 22 + 5 * weekday, std::to_string(day));
  }

  if (year == reform_year && month == 10) {
    put(page, 17, 1,
        "In October of 1582, Pope Gregory XIII decreed that the day following October 4,");
    put(page, 18, 1, "1582, should be called October 15, thus dropping 10 days to make up for the");
    put(page, 19, 1, "days gained with the Julian Calendar.");
  }
  return page;
}

TEST(MonthviewWalk, EveryMonthFrom1582To2100IsTheCalendarsMonth) {
  MemoryHost host;
  Console console(host, host);
  for (int year = reform_year; year <= 2100; ++year) {
    const float typed = static_cast<float>(year);
    const YearPattern pattern = classify_year(typed);
    for (int month = 1; month <= 12; ++month) {
      const MonthMatch match = match_month(full_names[static_cast<std::size_t>(month - 1)]);
      ASSERT_TRUE(draw_month_answer(console, typed, pattern, match)) << year << "-" << month;
      const Page want = expected_page(year, month);
      for (int row = 1; row <= Screen::rows; ++row) {
        ASSERT_EQ(row_text(console.screen(), row), want[static_cast<std::size_t>(row - 1)])
            << full_names[static_cast<std::size_t>(month - 1)] << " " << year << ", row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace almanac
