// One pass: title screen, year prompt, class search, year file, page 1, pause, page 2, repeat.
// A refused year starts the next pass at once, with no message.
#include "halfyear/halfyear_dialogue.h"

#include <optional>

#include "calendar/year_class.h"
#include "console/opening.h"
#include "console/questions.h"
#include "halfyear/half_year_page.h"
#include "halfyear/title_lines.h"
#include "halfyear/year_range.h"

namespace almanac {
namespace {

void show_one_moment(Console& console) {
  console.put_line_at(10, 35, "---ONE MOMENT PLEASE---");
  console.show_busy();
}

void pause(Console& console) {
  console.put_line_at(22, 25, "--PRESS SPACE BAR TO CONTINUE--");
  console.read_key();
}

// The question covers the pause text exactly: both are 31 characters.
bool ask_repeat(Console& console) {
  return ask_yes_no(console, 22, 25, "   REPEAT OPERATION? (Y/N)     ");
}

}  // namespace

void halfyear_dialogue(Console& console, const YearFileLoader& load_year_file) {
  const int colour_choice = begin_program(console);
  for (;;) {
    draw_title_screen(console, colour_choice, halfyear_title_lines);
    const std::optional<float> year = ask_number(console, 7, 35, "PLEASE ENTER YEAR");
    // Written before the range test, so a refused year shows it for a moment too.
    show_one_moment(console);
    if (!year_in_range(year)) continue;
    // In range but on no list means a fraction: refused too, as no year file exists for it.
    const std::optional<ClassNumber> class_number = find_year_class(*year);
    if (!class_number) continue;
    const YearLines lines = load_year_file(*class_number);
    draw_half_year_page(console, 1, *year, lines);
    pause(console);
    draw_half_year_page(console, 2, *year, lines);
    if (!ask_repeat(console)) break;
  }
  console.clear_screen();
  console.end_program();
}

}  // namespace almanac
