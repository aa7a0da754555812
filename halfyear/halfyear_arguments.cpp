// The argument form of the six-month view.
#include "halfyear/halfyear_arguments.h"

#include <optional>

#include "calendar/year_class.h"
#include "console/console.h"
#include "console/memory_host.h"
#include "console/number_reading.h"
#include "halfyear/half_year_page.h"
#include "halfyear/year_range.h"

namespace almanac {

ArgumentAnswer halfyear_answer(std::span<const std::string> operands,
                               const YearFileLoader& load_year_file) {
  const std::string& year_text = operands[0];
  const std::optional<float> year = number_answer(year_text);
  if (!year_in_range(year)) {
    return refusal(year_text, "is not a year from " + std::to_string(first_listed_year) + " to " +
                                  std::to_string(last_listed_year));
  }
  // In range but on no list: a fraction.
  const std::optional<ClassNumber> class_number = find_year_class(*year);
  if (!class_number) return refusal(year_text, "is not a whole year");
  const YearLines lines = load_year_file(*class_number);

  MemoryHost host;
  Console console(host, host);
  ArgumentAnswer answer;
  for (const int page : {1, 2}) {
    draw_half_year_page(console, page, *year, lines);
    answer.pages.push_back(console.screen());
  }
  return answer;
}

}  // namespace almanac
