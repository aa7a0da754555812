// The argument forms of the weekday finder. A date is cut into the three answers it stands for,
// which then go through the same tests as three separate arguments.
#include "dayfinder/dayfinder_arguments.h"

#include <optional>
#include <string_view>

#include "calendar/month_argument.h"
#include "calendar/year_class.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "console/text_field.h"
#include "dayfinder/day_query.h"
#include "dayfinder/query_answers.h"
#include "dayfinder/result_line.h"

namespace almanac {
namespace {

struct DateParts {
  std::string year;
  std::string month;
  std::string day;
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// YYYY-MM-DD, digits and dashes where they belong; none otherwise.
std::optional<DateParts> date_parts(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  for (std::size_t at = 0; at < date.size(); ++at) {
    if (at != 4 && at != 7 && !is_digit(date[at])) return std::nullopt;
  }
  return DateParts{std::string(date.substr(0, 4)), std::string(date.substr(5, 2)),
                   std::string(date.substr(8, 2))};
}

// The refusal of one of the three answers, or an empty text when all three are taken.
std::string take_answers(DayQuery& query, const DateParts& parts) {
  if (!take_year(query, text_field(parts.year))) {
    return refusal(parts.year, listed_years.refusal()).refusal;
  }
  if (!take_month(query, match_month_argument(text_field(parts.month)))) {
    return refusal(parts.month, month_refusal).refusal;
  }
  if (!take_day(query, number_answer(parts.day))) {
    return refusal(parts.day,
                   "is not a day of " + std::string(query.month_name) + " " + query.year_text)
        .refusal;
  }
  return {};
}

}  // namespace

ArgumentAnswer dayfinder_answer(std::span<const std::string> operands) {
  DateParts parts;
  if (operands.size() == 1) {
    const std::optional<DateParts> date = date_parts(operands[0]);
    if (!date) return refusal(operands[0], "is not a date of the form YYYY-MM-DD");
    parts = *date;
  } else {
    parts = {operands[0], operands[1], operands[2]};
  }
  DayQuery query;
  if (const std::string refused = take_answers(query, parts); !refused.empty()) {
    // A date is named whole, then the part of it that was refused.
    if (operands.size() == 1) return {{}, operands[0] + ": " + refused};
    return {{}, refused};
  }
  OffScreenPages off_screen;
  off_screen.draw([&](Console& console) { show_result(console, query); });
  return {off_screen.pages(), {}};
}

}  // namespace almanac
