// The argument form of the six-month view.
#include "halfyear/halfyear_arguments.h"

#include <optional>

#include "calendar/year_class.h"
#include "console/number_reading.h"
#include "console/off_screen.h"
#include "halfyear/half_year_page.h"

namespace almanac {

ArgumentAnswer halfyear_answer(std::span<const std::string> operands,
                               const YearFileLoader& load_year_file) {
  const std::string& year_text = operands[0];
  const std::optional<float> year = number_answer(year_text);
  if (!listed_years.holds(year)) return refusal(year_text, listed_years.refusal());
  // In range but on no list: a fraction.
  const std::optional<ClassNumber> class_number = find_year_class(*year);
  if (!class_number) return refusal(year_text, whole_year_refusal);
  const YearLines lines = load_year_file(*class_number);

  OffScreenPages off_screen;
  for (const int page : {1, 2}) {
    off_screen.draw([&](Console& console) { draw_half_year_page(console, page, *year, lines); });
  }
  return {off_screen.pages(), {}};
}

}  // namespace almanac
