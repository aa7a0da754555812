// monthview: one month of a year from 1582 to 2100 as a framed calendar page.
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_dialogue.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  const ProgramInfo info{
      .name = "monthview",
      .summary = "shows one month of a year from 1582 to 2100 as a framed calendar page",
      .forms = {{"YEAR MONTH", "the month page", "2000 feb"},
                {"MONTH YEAR", "the same", "feb 2000"},
                {"YYYY-MM", "the same", "2000-02"},
                {"YEAR", "the twelve month pages, January first", "1582"},
                {"today|now", "the month holding today", "now"}},
      .operand_notes =
          "MONTH is a name, of which the first three letters count (feb, Feb, FEB),\n"
          "or a number from 1 to 12. Today is the date on the local clock (TZ).",
  };
  return run_program(info, argc, argv, monthview_dialogue,
                     [](std::span<const std::string> operands) {
                       return monthview_answer(operands, local_date_for(operands));
                     });
}
