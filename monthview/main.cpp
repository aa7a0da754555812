// monthview: one month of a year from 1582 to 2100 as a framed calendar page.
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_dialogue.h"
#include "monthview/monthview_forms.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  return run_program(monthview_forms, argc, argv, monthview_dialogue,
                     [](std::span<const std::string> operands) {
                       return monthview_answer(operands, local_date_for(operands));
                     });
}
