// The month view dialogue. A refused answer starts the pass over from a fresh title screen, with
// one exception: a year in range that has no pattern (one with a fraction) is asked for again in
// place.
#include "monthview/monthview_dialogue.h"

#include <optional>

#include "calendar/month_names.h"
#include "console/opening.h"
#include "console/questions.h"
#include "monthview/month_answer.h"
#include "monthview/title_lines.h"
#include "monthview/year_pattern.h"

namespace almanac {
namespace {

struct AcceptedYear {
  float year;
  YearPattern pattern;
};

// Asks until the year in range has a pattern; none for a year out of range.
std::optional<AcceptedYear> ask_accepted_year(Console& console) {
  for (;;) {
    const std::optional<float> year = ask_number(console, 7, 35, "PLEASE ENTER YEAR");
    if (!year_in_range(year)) return std::nullopt;
    const YearPattern pattern = classify_year(*year);
    if (pattern.kind != YearPattern::Kind::none) return AcceptedYear{*year, pattern};
  }
}

MonthMatch ask_month(Console& console) {
  console.move_to(10, 35);
  return match_month(console.read_text_field("PLEASE ENTER MONTH"));
}

bool ask_repeat(Console& console) {
  return ask_yes_no(console, 22, 27, "REPEAT OPERATION? (Y/N)");
}

// One pass, from the title screen to a drawn page.
void show_one_month(Console& console, int colour_choice) {
  for (;;) {
    draw_title_screen(console, colour_choice, monthview_title_lines);
    const std::optional<AcceptedYear> accepted = ask_accepted_year(console);
    if (!accepted) continue;
    const MonthMatch month = ask_month(console);
    if (draw_month_answer(console, accepted->year, accepted->pattern, month)) return;
  }
}

}  // namespace

void monthview_dialogue(Console& console) {
  const int colour_choice = begin_program(console);
  do {
    show_one_month(console, colour_choice);
  } while (ask_repeat(console));
  console.clear_screen();
  console.end_program();
}

}  // namespace almanac
