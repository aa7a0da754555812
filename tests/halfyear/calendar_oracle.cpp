// The chrono oracle: every date of the year is visited in turn; a new week row starts after each
// Saturday.
#include "tests/halfyear/calendar_oracle.h"

#include <chrono>

namespace almanac {

namespace chr = std::chrono;

std::array<std::string, 24> oracle_week_rows(int year) {
  std::array<std::string, 24> rows;
  rows.fill(std::string(74, ' '));
  for (unsigned month = 1; month <= 12; ++month) {
    // Each quarter owns six rows and each month a block of 26 columns: November, month 11, starts
    // at row 18 in block 1.
    const std::size_t first_row = std::size_t{6} * ((month - 1) / 3);
    const std::size_t block = (month - 1) % 3;
    const chr::year_month ym = chr::year{year} / chr::month{month};
    const chr::sys_days last{ym / chr::last};
    std::size_t week = 0;
    for (chr::sys_days day{ym / 1}; day <= last; day += chr::days{1}) {
      const std::size_t weekday = chr::weekday{day}.c_encoding();
      const unsigned number = static_cast<unsigned>(chr::year_month_day{day}.day());
      // A one-digit day gets a leading blank, so that the text is two characters and replace keeps
      // the row 74 long.
      std::string text(number < 10 ? 1 : 0, ' ');
      text += std::to_string(number);
      rows[first_row + week].replace(2 + 26 * block + 3 * weekday, 2, text);
      // c_encoding counts Sunday as 0, so 6 is Saturday. A 31-day month that starts on a Saturday
      // reaches week 5, the last row of its quarter.
      if (weekday == 6) ++week;
    }
  }
  return rows;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a page of a year, in that order
std::array<std::string, 25> oracle_page(int page, int year) {
  static const char* const titles[2][6] = {
      {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE"},
      {"JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"},
  };
  const std::string header =
      "  SU MO TU WE TH FR SA      SU MO TU WE TH FR SA      SU MO TU WE TH FR SA";
  std::array<std::string, 25> rows;
  rows.fill(std::string(80, ' '));
  // Rows and columns count from 1, as on the screen. Replacing as many characters as the text has
  // keeps the row 80 wide, provided that the text fits.
  const auto put = [&](int row, std::size_t col, const std::string& text) {
    rows[static_cast<std::size_t>(row - 1)].replace(col - 1, text.size(), text);
  };
  put(1, 36, std::to_string(year));
  const std::array<std::string, 24> weeks = oracle_week_rows(year);
  const std::size_t half = static_cast<std::size_t>(page - 1);
  for (std::size_t quarter = 0; quarter < 2; ++quarter) {
    const int title_row = quarter == 0 ? 3 : 12;
    for (std::size_t block = 0; block < 3; ++block) {
      put(title_row, 10 + 26 * block, titles[half][3 * quarter + block]);
    }
    put(title_row + 1, 1, header);
    for (std::size_t week = 0; week < 6; ++week) {
      // On page 2, second quarter, first week, 12 + 6 + 0 picks week row 18, the first of October
      // to December, for screen row 14.
      put(title_row + 2 + static_cast<int>(week), 1, weeks[12 * half + 6 * quarter + week]);
    }
  }
  return rows;
}

}  // namespace almanac
