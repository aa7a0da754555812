// Builds the week rows of the year files from the weekday of each month's 1st and its length.
#include "tools/year_file_text.h"

namespace almanac {
namespace {

constexpr int block_width = 26;
constexpr int weeks_per_month = 6;

// Writes the month's days into the six week rows of its block. A one-digit day stands in the
// right of its weekday's two columns, under the second letter, so the numbers align on the right
// like the two-digit ones.
// The months stand three to a quarter's six lines, January to March at the top.
void place_month(YearLines& lines, YearClass year_class, Month month) {
  const int first_line = weeks_per_month * ((month.number() - 1) / 3);
  const int block = (month.number() - 1) % 3;
  const int first = first_weekday(year_class, month).number();
  const int length = month_length(year_class, month);
  for (int day = 1; day <= length; ++day) {
    const int week = (first + day - 1) / 7;
    const int weekday = (first + day - 1) % 7;
    std::string& line = lines[static_cast<std::size_t>(first_line + week)];
    // The weekday's letters stand in columns 3 + 26b + 3c and 4 + 26b + 3c (counted from 1).
    const auto right = static_cast<std::size_t>(3 + block_width * block + 3 * weekday);
    line[right] = static_cast<char>('0' + day % 10);
    if (day >= 10) line[right - 1] = static_cast<char>('0' + day / 10);
  }
}

}  // namespace

YearLines year_file_lines(YearClass year_class) {
  YearLines lines;
  lines.fill(std::string(year_file_line_width, ' '));
  for (int number = 1; number <= 12; ++number) place_month(lines, year_class, Month{number});
  return lines;
}

std::string year_file_text(YearClass year_class) {
  std::string text;
  for (const std::string& line : year_file_lines(year_class)) {
    text += year_file_quote + line + year_file_quote;
    text += year_file_line_end;
  }
  return text;
}

}  // namespace almanac
