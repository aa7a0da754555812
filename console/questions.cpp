// The yes-or-no question and the number question.
#include "console/questions.h"

#include "console/number_reading.h"

namespace almanac {

// Each question is put in place before the console waits: one key settles the first, a whole line
// the second.
bool ask_yes_no(Console& console, int row, int col, std::string_view question) {
  console.put_line_at(row, col, question);
  const char key = console.read_key();
  return key == 'Y' || key == 'y';
}

std::optional<float> ask_number(Console& console, int row, int col, std::string_view prompt) {
  console.move_to(row, col);
  // An empty line comes back as 0, not as none.
  return number_answer(console.read_line(prompt));
}

}  // namespace almanac
