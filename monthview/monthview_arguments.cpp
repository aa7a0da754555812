// The argument forms of the month view. A year with a fraction, which the dialogue asks for again
// in place, is refused here: there is no place to ask again.
#include "monthview/monthview_arguments.h"

#include <optional>

#include "calendar/month_argument.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "console/text_field.h"
#include "monthview/month_answer.h"
#include "monthview/year_pattern.h"

namespace almanac {

ArgumentAnswer monthview_answer(std::span<const std::string> operands) {
  const std::string& year_text = operands[0];
  const std::optional<float> year = number_answer(year_text);
  if (!monthview_years.holds(year)) return refusal(year_text, monthview_years.refusal());
  const YearPattern pattern = classify_year(*year);
  if (pattern.kind == YearPattern::Kind::none) return refusal(year_text, whole_year_refusal);

  std::vector<MonthMatch> months;
  if (operands.size() > 1) {
    const MonthMatch month = match_month_argument(text_field(operands[1]));
    if (!month.month) return refusal(operands[1], month_refusal);
    months.push_back(month);
  } else {
    for (int number = 1; number <= 12; ++number) {
      const Month month{number};
      months.push_back({month, month_names[month.index()].full});
    }
  }

  OffScreenPages off_screen;
  for (const MonthMatch& month : months) {
    off_screen.draw([&](Console& console) { draw_month_answer(console, *year, pattern, month); });
  }
  return {off_screen.pages(), {}};
}

}  // namespace almanac
