// The argument forms of the month view. A year with a fraction, which the dialogue asks for again
// in place, is refused here: there is no place to ask again.
#include "monthview/monthview_arguments.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/month_argument.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "console/text_field.h"
#include "monthview/month_answer.h"
#include "monthview/year_pattern.h"

namespace almanac {
namespace {

// The answers the operands stand for: the year, and the month unless the whole year is asked
// for. An operand that stood for both (YYYY-MM, today) is named before the refusal of a part.
struct MonthAnswers {
  std::string year;
  std::optional<std::string> month;
  std::string whole;
};

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// YYYY-MM: digits, a dash and one or two digits. Any other text is a year alone, read as the
// number it starts with, as before.
std::optional<MonthAnswers> year_and_month(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view year = text.substr(0, dash);
  const std::string_view month = text.substr(dash + 1);
  if (!all_digits(year) || !all_digits(month) || month.size() > 2) return std::nullopt;
  return MonthAnswers{std::string(year), std::string(month), std::string(text)};
}

MonthAnswers month_answers(std::span<const std::string> operands, CivilDate today) {
  const std::string& first = operands[0];
  if (operands.size() == 1) {
    if (names_today(first)) {
      return {std::to_string(today.year), std::to_string(today.month.number()),
              today_named(first, today)};
    }
    if (std::optional<MonthAnswers> both = year_and_month(first)) return *both;
    return {first, std::nullopt, {}};
  }
  // A month first: no year the program shows is also a month, so the orders never clash.
  if (match_month_argument(text_field(first)).month) return {operands[1], first, {}};
  return {first, operands[1], {}};
}

}  // namespace

ArgumentAnswer monthview_answer(std::span<const std::string> operands, CivilDate today) {
  const MonthAnswers given = month_answers(operands, today);
  const auto refused = [&given](std::string_view part, std::string_view why) {
    ArgumentAnswer answer = refusal(part, why);
    if (!given.whole.empty()) answer.refusal = given.whole + ": " + answer.refusal;
    return answer;
  };
  const std::optional<float> year = number_answer(given.year);
  if (!monthview_years.holds(year)) return refused(given.year, monthview_years.refusal());
  const YearPattern pattern = classify_year(*year);
  if (pattern.kind == YearPattern::Kind::none) return refused(given.year, whole_year_refusal);

  std::vector<MonthMatch> months;
  if (given.month) {
    const MonthMatch month = match_month_argument(text_field(*given.month));
    if (!month.month) return refused(*given.month, month_refusal);
    months.push_back(month);
  } else {
    for (int number = 1; number <= 12; ++number) {
      const Month month{number};
      months.push_back({month, month_names[month.index()].full});
    }
  }

  OffScreenPages off_screen(months.size());
  for (const MonthMatch& month : months) {
    off_screen.draw([&](Console& console) { draw_month_answer(console, *year, pattern, month); });
  }
  return {std::move(off_screen).take_pages(), {}};
}

}  // namespace almanac
