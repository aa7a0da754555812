// Builds the week rows of the year files from the weekday of each month's 1st and its length.
#include "tools/year_file_text.h"

#include <array>
#include <string_view>

namespace almanac {
namespace {

constexpr int block_width = 26;
constexpr int weeks_per_month = 6;

// The week rows as they are built: every row a week row wide, blank where no day stands.
using RowChars = std::array<char, year_file_line_width>;
using RowGrid = std::array<RowChars, year_file_line_count>;

// Writes the month's days into the six week rows of its block. A one-digit day stands in the
// right of its weekday's two columns, under the second letter, so the numbers align on the right
// like the two-digit ones.
// The months stand three to a quarter's six lines, January to March at the top.
void place_month(RowGrid& rows, YearClass year_class, Month month) {
  const int first_line = weeks_per_month * ((month.number() - 1) / 3);
  const int block = (month.number() - 1) % 3;
  const int first = first_weekday(year_class, month).number();
  const int length = month_length(year_class, month);
  for (int day = 1; day <= length; ++day) {
    const int week = (first + day - 1) / 7;
    const int weekday = (first + day - 1) % 7;
    RowChars& line = rows[static_cast<std::size_t>(first_line + week)];
    // The weekday's letters stand in columns 3 + 26b + 3c and 4 + 26b + 3c (counted from 1).
    const auto right = static_cast<std::size_t>(3 + block_width * block + 3 * weekday);
    line[right] = static_cast<char>('0' + day % 10);
    if (day >= 10) line[right - 1] = static_cast<char>('0' + day / 10);
  }
}

}  // namespace

YearLines year_file_lines(YearClass year_class) {
  RowGrid rows;
  for (RowChars& row : rows) row.fill(' ');
  for (int number = 1; number <= 12; ++number) place_month(rows, year_class, Month{number});
  YearLines lines;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    lines[k] = WeekRow(std::string_view(rows[k].data(), rows[k].size()));
  }
  return lines;
}

std::string year_file_text(YearClass year_class) {
  std::string text;
  for (const WeekRow& line : year_file_lines(year_class)) {
    text += year_file_quote;
    text += line.text();
    text += year_file_quote;
    text += year_file_line_end;
  }
  return text;
}

}  // namespace almanac
