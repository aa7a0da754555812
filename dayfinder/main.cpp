// dayfinder: the day of the week of a date from 1583 to 2100.
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "dayfinder/dayfinder_forms.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  return run_program(dayfinder_forms, argc, argv, dayfinder_dialogue,
                     [](std::span<const std::string> operands) {
                       return dayfinder_answer(operands, local_date_for(operands));
                     });
}
