// monthview: one month of a year from 1582 to 2100 as a framed calendar page.
#include "monthview/monthview_dialogue.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  return almanac::run_program(
      {"monthview", "shows one month of a year from 1582 to 2100 as a framed calendar page"}, argc,
      argv, almanac::monthview_dialogue);
}
