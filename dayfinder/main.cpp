// dayfinder: the day of the week of a date from 1583 to 2100.
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "dayfinder/dayfinder_info.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  return run_program(dayfinder_info, argc, argv, dayfinder_dialogue,
                     [](const AnswerRequest& request) {
                       return dayfinder_answer(request.operands, local_date_for(request));
                     });
}
