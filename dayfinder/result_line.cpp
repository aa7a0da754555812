// The result line over the title screen. The question rows are overwritten with blanks rather
// than cleared, so the frame and the title lines around them stay.
#include "dayfinder/result_line.h"

#include <string_view>

#include "dayfinder/weekday.h"

namespace almanac {
namespace {

// Wide enough to cover a prompt with its answer from column 35 up to column 64.
constexpr std::string_view question_blanks = "                              ";
static_assert(question_blanks.size() == 30);

void blank_row(Console& console, int row) {
  console.put_line_at(row, 35, question_blanks);
}

// The name for the remainder; a remainder that names no weekday keeps the name held before.
void choose_weekday_name(DayQuery& query) {
  const float remainder =
      weekday_of(query.century, query.year_of_century, query.shifted_month, query.day);
  for (std::size_t i = 0; i < weekday_names.size(); ++i) {
    if (remainder == static_cast<float>(i)) query.weekday_name = weekday_names[i];
  }
}

}  // namespace

void show_result(Console& console, DayQuery& query) {
  choose_weekday_name(query);
  blank_row(console, 7);
  console.move_to(8, 31);
  console.put_text(query.month_name);
  console.put_number(query.day);  // " 4 ": the day between blanks, so a blank precedes the comma
  console.put_text(",");
  console.put_text(query.year_text);
  console.put_text(" is on ");
  console.put_text(query.weekday_name);
  console.new_line();
  blank_row(console, 9);
  blank_row(console, 11);
  blank_row(console, 13);
}

}  // namespace almanac
