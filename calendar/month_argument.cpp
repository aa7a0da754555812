// Months by number. Only plain digits count: "2nd" or "1.5" are texts, and match no name.
#include "calendar/month_argument.h"

#include <algorithm>

namespace almanac {

MonthMatch match_month_argument(std::string_view text) {
  const bool digits =
      !text.empty() && text.size() <= 2 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return match_month(text);
  int month = 0;
  for (const char c : text) month = month * 10 + (c - '0');
  const Month number{month};
  if (!number.ok()) return {};
  return {number, month_names[number.index()].full};
}

}  // namespace almanac
