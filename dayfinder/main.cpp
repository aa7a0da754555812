// dayfinder: the day of the week of a date from 1583 to 2100.
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  const ProgramInfo info{
      .name = "dayfinder",
      .summary = "names the day of the week of a date from 1583 to 2100",
      .forms = {{"YEAR MONTH DAY", "the line that names the weekday", "1989 jul 4"},
                {"MONTH DAY YEAR", "the same, with MONTH as a name", "jul 4 1989"},
                {"YYYY-MM-DD", "the same for a date written so", "2100-03-01"},
                {"today|now", "the weekday of today", "today"}},
      .operand_notes =
          "MONTH is a name, of which the first three letters count (jul, Jul, JUL),\n"
          "or a number from 1 to 12. Today is the date on the local clock (TZ).",
  };
  return run_program(info, argc, argv, dayfinder_dialogue,
                     [](std::span<const std::string> operands) {
                       return dayfinder_answer(operands, local_date_for(operands));
                     });
}
