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

// Needs at least one operand, as the first is read without a check. The year passes both refusals
// before the loader is called, so a refused year loads no file.
ArgumentAnswer halfyear_answer(std::span<const std::string> operands, CivilDate today,
                               const YearFileLoader& load_year_file) {
  const bool is_today = names_today(operands[0]);
  const std::string year_text = is_today ? std::to_string(today.year) : operands[0];
  // For today or now, year_text is a year the user never typed, so the refusal is led by the
  // operand and its date.
  const auto refused = [&](std::string_view why) {
    ArgumentAnswer answer = refusal(year_text, why);
    if (is_today) answer.refusal = today_named(operands[0], today) + ": " + answer.refusal;
    return answer;
  };
  const std::optional<float> year = number_answer(year_text);
  // The reads of *year below rely on this test turning away an empty reading.
  if (!listed_years.holds(year)) return refused(listed_years.refusal());
  // In range but on no list: a fraction.
  const std::optional<ClassNumber> class_number = find_year_class(*year);
  if (!class_number) return refused(whole_year_refusal);
  const YearLines lines = load_year_file(*class_number);

  OffScreenPages off_screen(2);
  // Page 1 goes first, as only its drawing clears the screen.
  for (const int page : {1, 2}) {
    off_screen.draw([&](Console& console) { draw_half_year_page(console, page, *year, lines); });
  }
  return {std::move(off_screen).take_pages(), {}};
}

}  // namespace almanac
