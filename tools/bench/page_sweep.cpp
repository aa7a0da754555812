// The sweeps. Each answer is a whole run of the dialogue, from the colour question to the normal
// end, so a page's time holds its title screen and prompts as a user's run does. A run that does
// not end normally with every key taken is a fault, not a figure.
#include "tools/bench/page_sweep.h"

#include <array>
#include <stdexcept>
#include <string>

#include "calendar/month_names.h"
#include "calendar/year_class.h"
#include "console/console.h"
#include "console/memory_host.h"
#include "halfyear/halfyear_dialogue.h"
#include "monthview/monthview_dialogue.h"
#include "tools/bench/clock.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

template <typename Dialogue>
void answer(const std::string& keys, const Dialogue& dialogue) {
  MemoryHost host(keys);
  Console console(host, host);
  dialogue(console);
  if (!host.ended() || host.keys_left() != 0) throw std::logic_error("no page for " + keys);
}

}  // namespace

// The keys are appended in order: a literal put in front of a temporary string draws GCC 12's
// false -Wrestrict warning.
Sweep sweep_month_pages() {
  Sweep sweep;
  const double start = now();
  for (int year = 1582; year <= 2100; ++year) {
    for (const MonthName& month : month_names) {
      answer(std::string("n")
                 .append(std::to_string(year))
                 .append("\r")
                 .append(month.lower)
                 .append("\rn"),
             monthview_dialogue);
      ++sweep.pages;
    }
  }
  sweep.seconds = now() - start;
  return sweep;
}

Sweep sweep_half_year_pages() {
  constexpr int class_count = last_class_number - first_class_number + 1;
  std::array<YearLines, class_count> files;
  for (int number = first_class_number; number <= last_class_number; ++number) {
    const ClassNumber class_number{number};
    files[class_number.index()] = year_file_lines(YearClass::from_number(class_number));
  }
  const auto dialogue = [&files](Console& console) {
    halfyear_dialogue(console, [&files](ClassNumber number) { return files[number.index()]; });
  };
  Sweep sweep;
  const double start = now();
  for (int year = first_listed_year; year <= last_listed_year; ++year) {
    answer(std::string("n").append(std::to_string(year)).append("\r n"), dialogue);
    sweep.pages += 2;
  }
  sweep.seconds = now() - start;
  return sweep;
}

}  // namespace almanac
