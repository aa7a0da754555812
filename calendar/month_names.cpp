// The month-name table and the exact three-character match of a typed answer.
#include "calendar/month_names.h"

#include <algorithm>

namespace almanac {

const std::array<MonthName, 12> month_names = {{
    {"January", "Jan", "jan", "JAN"},
    {"February", "Feb", "feb", "FEB"},
    {"March", "Mar", "mar", "MAR"},
    {"April", "Apr", "apr", "APR"},
    {"May", "May", "may", "MAY"},
    {"June", "Jun", "jun", "JUN"},
    {"July", "Jul", "jul", "JUL"},
    {"August", "Aug", "aug", "AUG"},
    {"September", "Sep", "sep", "SEP"},
    {"October", "Oct", "oct", "OCT"},
    {"November", "Nov", "nov", "NOV"},
    {"December", "Dec", "dec", "DEC"},
}};

MonthMatch match_month(std::string_view text) {
  const std::string_view head = text.substr(0, std::min<std::size_t>(text.size(), 3));
  for (std::size_t i = 0; i < month_names.size(); ++i) {
    const MonthName& name = month_names[i];
    // Most months differ in the first letter, and a year's digits match none: one look at it
    // spares the three comparisons (every argument form asks whether a number is a month).
    if (head.empty() || (head[0] != name.capitalised[0] && head[0] != name.lower[0])) continue;
    if (head == name.capitalised || head == name.lower || head == name.upper) {
      return {Month{static_cast<int>(i) + 1}, name.full};
    }
  }
  return {};
}

}  // namespace almanac
