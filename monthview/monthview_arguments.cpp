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
#include "monthview/reform_year.h"
#include "monthview/year_pattern.h"

namespace almanac {
namespace {

// The answers the operands stand for: the year, and the month unless the whole year is asked
// for, and a day that must be one of the month's. An operand that stood for more than one
// (YYYY-MM, a date, today) is named before the refusal of a part.
struct MonthAnswers {
  std::string year;
  std::optional<std::string> month;
  std::string whole;
  std::optional<std::string> day{};
};

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// YYYY-MM or YYYY-MM-DD: digits, then one or two digits after each dash. Any other text is a
// year alone, read as the number it starts with, as before.
std::optional<MonthAnswers> year_and_month(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view year = text.substr(0, dash);
  std::string_view month = text.substr(dash + 1);
  std::optional<std::string> day;
  if (const std::size_t second = month.find('-'); second != std::string_view::npos) {
    const std::string_view day_digits = month.substr(second + 1);
    if (!all_digits(day_digits) || day_digits.size() > 2) return std::nullopt;
    day = std::string(day_digits);
    month = month.substr(0, second);
  }
  if (!all_digits(year) || !all_digits(month) || month.size() > 2) return std::nullopt;
  return MonthAnswers{std::string(year), std::string(month), std::string(text), day};
}

CivilDate this_day(CivilDate clock) {
  return *named_day("today", clock);
}

MonthAnswers month_answers(std::span<const std::string> operands, CivilDate clock) {
  if (operands.empty()) {
    const CivilDate today = this_day(clock);
    return {std::to_string(today.year), std::to_string(today.month.number()),
            today_named("today", today)};
  }
  const std::string& first = operands[0];
  if (operands.size() == 1) {
    if (const std::optional<CivilDate> day = named_day(first, clock)) {
      return {std::to_string(day->year), std::to_string(day->month.number()),
              today_named(first, *day)};
    }
    if (std::optional<MonthAnswers> both = year_and_month(first)) return *both;
    // A month name alone is this year's; a number alone stays a year.
    if (match_month(text_field(first)).month) {
      const CivilDate today = this_day(clock);
      return {std::to_string(today.year), first, today_named("today", today)};
    }
    return {first, std::nullopt, {}};
  }
  // A month first: no year the program shows is also a month, so the orders never clash.
  if (match_month_argument(text_field(first)).month) return {operands[1], first, {}};
  return {first, operands[1], {}};
}

// The days of a month as its page shows them; October 1582 lacks the ten the reform dropped.
bool shows_day(const YearPattern& pattern, Month month, int day) {
  const bool reform_year = pattern.kind == YearPattern::Kind::reform_year;
  if (reform_year && month == october) return (day >= 1 && day <= 4) || (day >= 15 && day <= 31);
  const std::optional<MonthLayout> layout =
      reform_year ? find_reform_layout(month) : find_month_layout(pattern.class_number, month);
  return layout && day >= 1 && day <= layout->day_count;
}

int day_number(std::string_view digits) {
  int day = 0;
  for (const char c : digits) day = day * 10 + (c - '0');
  return day;
}

// One page to draw: a month of a year.
struct MonthPage {
  float year;
  MonthMatch month;
};

MonthPage month_page(float year, int number) {
  const Month month{number};
  return {year, {month, month_names[month.index()].full}};
}

// The month before and the month after the given one, over year ends, as far as the years go.
std::vector<MonthPage> with_neighbours(const MonthPage& given) {
  const int number = given.month.month->number();
  const MonthPage before =
      number == 1 ? month_page(given.year - 1, 12) : month_page(given.year, number - 1);
  const MonthPage after =
      number == 12 ? month_page(given.year + 1, 1) : month_page(given.year, number + 1);
  std::vector<MonthPage> pages;
  for (const MonthPage& page : {before, given, after}) {
    if (monthview_years.holds(page.year)) pages.push_back(page);
  }
  return pages;
}

// The box of a month page's day numbers: the grid rows inside the frame.
constexpr Position grid_top_left{9, 21};
constexpr Position grid_bottom_right{15, 55};

}  // namespace

ArgumentAnswer monthview_answer(std::span<const std::string> operands, CivilDate today,
                                bool three_months) {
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

  std::vector<MonthPage> pages;
  if (given.month) {
    const MonthMatch month = match_month_argument(text_field(*given.month));
    if (!month.month) return refused(*given.month, month_refusal);
    if (given.day && !shows_day(pattern, *month.month, day_number(*given.day))) {
      return refused(*given.day,
                     "is not a day of " + std::string(month.full_name) + " " + given.year);
    }
    pages.push_back({*year, month});
    if (three_months) pages = with_neighbours(pages.front());
  } else if (three_months) {
    return refused(given.year, "is a year alone: -3 takes a month");
  } else {
    for (int number = 1; number <= 12; ++number) pages.push_back(month_page(*year, number));
  }

  OffScreenPages off_screen(pages.size());
  for (const MonthPage& page : pages) {
    off_screen.draw([&](Console& console) {
      draw_month_answer(console, page.year, classify_year(page.year), page.month);
    });
  }
  ArgumentAnswer answer{std::move(off_screen).take_pages(), {}};
  const CivilDate shown = this_day(today);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].year != static_cast<float>(shown.year) || pages[i].month.month != shown.month) {
      continue;
    }
    answer.today = find_number(answer.pages[i], shown.day, grid_top_left, grid_bottom_right);
    if (answer.today) answer.today->page = i;
  }
  return answer;
}

}  // namespace almanac
