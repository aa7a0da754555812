// monthview: one month of a year from 1582 to 2100 as a framed calendar page.
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_dialogue.h"
#include "monthview/monthview_info.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  return run_program(
      monthview_info, argc, argv, monthview_dialogue, [](const AnswerRequest& request) {
        return monthview_answer(request.operands, local_date_for(request), request.three_months);
      });
}
