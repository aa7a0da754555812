// The argument forms of the weekday finder. A date, or today, is cut into the three answers it
// stands for, which then go through the same tests as three separate arguments.
#include "dayfinder/dayfinder_arguments.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/month_argument.h"
#include "calendar/year_class.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "console/text_field.h"
#include "dayfinder/day_query.h"
#include "dayfinder/query_answers.h"
#include "dayfinder/result_line.h"
#include "dayfinder/year_answer.h"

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

bool digits_of(std::string_view text, std::size_t fewest, std::size_t most) {
  return text.size() >= fewest && text.size() <= most &&
         std::all_of(text.begin(), text.end(), is_digit);
}

// YYYY-MM-DD, the month and the day of one or two digits each; none otherwise.
std::optional<DateParts> date_parts(std::string_view date) {
  const std::size_t first = date.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view year = date.substr(0, first);
  const std::string_view month = date.substr(first + 1, second - first - 1);
  const std::string_view day = date.substr(second + 1);
  if (!digits_of(year, 4, 4) || !digits_of(month, 1, 2) || !digits_of(day, 1, 2)) {
    return std::nullopt;
  }
  return DateParts{std::string(year), std::string(month), std::string(day)};
}

// The refusal of one of the three answers, or an empty text when all three are taken.
std::string take_answers(DayQuery& query, const DateParts& parts) {
  if (const std::string year = text_field(parts.year); !take_year(query, year)) {
    const bool four_digits = year_fault(year) != YearFault::not_four_digits;
    return refusal(parts.year,
                   four_digits ? listed_years.refusal() : "is not a year of four digits")
        .refusal;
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

// The three answers of three operands: a month name first stands for MONTH DAY YEAR, and a month
// name between a number of one or two digits and one of four for DAY MONTH YEAR. A month number
// does neither: 4 7 1989 is read one way by some and the other way by others.
DateParts three_parts(std::span<const std::string> operands) {
  if (match_month(text_field(operands[0])).month) return {operands[2], operands[0], operands[1]};
  if (match_month(text_field(operands[1])).month && digits_of(operands[0], 1, 2) &&
      digits_of(operands[2], 4, 4)) {
    return {operands[2], operands[1], operands[0]};
  }
  return {operands[0], operands[1], operands[2]};
}

}  // namespace

ArgumentAnswer dayfinder_answer(std::span<const std::string> operands, CivilDate today) {
  DateParts parts;
  std::string whole;  // an operand that stood for the three, named before a refusal of one
  if (operands.size() == 3) {
    parts = three_parts(operands);
  } else if (const std::optional<CivilDate> day = named_day(operands[0], today)) {
    parts = {std::to_string(day->year), std::to_string(day->month.number()),
             std::to_string(day->day)};
    whole = today_named(operands[0], *day);
  } else {
    const std::optional<DateParts> date = date_parts(operands[0]);
    if (!date) return refusal(operands[0], "is not a date of the form YYYY-MM-DD");
    parts = *date;
    whole = operands[0];
  }
  DayQuery query;
  if (const std::string refused = take_answers(query, parts); !refused.empty()) {
    if (!whole.empty()) return {{}, whole + ": " + refused};
    return {{}, refused};
  }
  OffScreenPages off_screen;
  off_screen.draw([&](Console& console) { show_result(console, query); });
  return {std::move(off_screen).take_pages(), {}};
}

}  // namespace almanac
