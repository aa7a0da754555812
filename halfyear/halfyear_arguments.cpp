// The argument form of the six-month view.
#include "halfyear/halfyear_arguments.h"

#include <optional>
#include <string_view>
#include <utility>

#include "calendar/year_class.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "halfyear/half_year_page.h"

namespace almanac {
namespace {

// Where today's day number stands on the pages of a year: each page holds two rows of three
// months, each month's week rows 22 columns wide, 26 apart, under its title and header.
std::optional<CellRun> today_cell(std::span<const Screen> pages, float year, CivilDate today) {
  if (static_cast<float>(today.year) != year) return std::nullopt;
  const int index = today.month.number() - 1;
  const auto page = static_cast<std::size_t>(index / 6);
  if (page >= pages.size()) return std::nullopt;
  const int first_row = index % 6 < 3 ? 5 : 14;
  const int first_col = 1 + 26 * (index % 3);
  std::optional<CellRun> cell =
      find_number(pages[page], today.day, {first_row, first_col}, {first_row + 5, first_col + 21});
  if (cell) cell->page = page;
  return cell;
}

}  // namespace

ArgumentAnswer halfyear_answer(std::span<const std::string> operands, CivilDate today,
                               const YearFileLoader& load_year_file) {
  const std::optional<CivilDate> day = named_day(operands[0], today);
  const std::string year_text = day ? std::to_string(day->year) : operands[0];
  const auto refused = [&](std::string_view why) {
    ArgumentAnswer answer = refusal(year_text, why);
    if (day) answer.refusal = today_named(operands[0], *day) + ": " + answer.refusal;
    return answer;
  };
  const std::optional<float> year = number_answer(year_text);
  if (!listed_years.holds(year)) return refused(listed_years.refusal());
  // In range but on no list: a fraction.
  const std::optional<ClassNumber> class_number = find_year_class(*year);
  if (!class_number) return refused(whole_year_refusal);
  const YearLines lines = load_year_file(*class_number);

  OffScreenPages off_screen(2);
  for (const int page : {1, 2}) {
    off_screen.draw([&](Console& console) { draw_half_year_page(console, page, *year, lines); });
  }
  ArgumentAnswer answer{std::move(off_screen).take_pages(), {}};
  answer.today = today_cell(answer.pages, *year, *named_day("today", today));
  return answer;
}

}  // namespace almanac
