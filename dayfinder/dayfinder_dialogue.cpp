// The weekday dialogue. Each answer is tested as soon as it is typed; a refused answer, whichever
// it is, starts the pass over from a fresh title screen with the year question, and no message.
#include "dayfinder/dayfinder_dialogue.h"

#include "calendar/month_names.h"
#include "console/opening.h"
#include "console/questions.h"
#include "dayfinder/day_query.h"
#include "dayfinder/query_answers.h"
#include "dayfinder/result_line.h"
#include "dayfinder/title_lines.h"

namespace almanac {
namespace {

// Asks for the year and takes it into the query; false when it is refused.
bool ask_year(Console& console, DayQuery& query) {
  console.move_to(7, 35);
  return take_year(query, console.read_text_field("Please enter year"));
}

// Asks for the month and takes its name and limits into the query; false when none matches.
bool ask_month(Console& console, DayQuery& query) {
  query.shifted_month = 0;
  console.move_to(9, 35);
  return take_month(query, match_month(console.read_text_field("Please enter month")));
}

// Asks for the day number and takes it into the query; false unless it is a whole number from 1
// to the month's limit.
bool ask_day(Console& console, DayQuery& query) {
  return take_day(query, ask_number(console, 11, 35, "Please enter day number"));
}

bool ask_repeat(Console& console) {
  return ask_yes_no(console, 17, 38, "REPEAT OPERATION? (Y/N)");
}

// One pass, from the title screen to the result line; each refusal starts it over.
void find_one_weekday(Console& console, int colour_choice, DayQuery& query) {
  for (;;) {
    draw_title_screen(console, colour_choice, dayfinder_title_lines);
    if (!ask_year(console, query)) continue;
    if (!ask_month(console, query)) continue;
    if (!ask_day(console, query)) continue;
    show_result(console, query);
    return;
  }
}

}  // namespace

void dayfinder_dialogue(Console& console) {
  const int colour_choice = begin_program(console);
  DayQuery query;
  do {
    find_one_weekday(console, colour_choice, query);
  } while (ask_repeat(console));
  console.clear_screen();
  console.end_program();
}

}  // namespace almanac
