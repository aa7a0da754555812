// dayfinder: the day of the week of a date from 1583 to 2100.
#include "dayfinder/dayfinder_dialogue.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  return almanac::run_program(
      {"dayfinder", "names the day of the week of a date from 1583 to 2100"}, argc, argv,
      almanac::dayfinder_dialogue);
}
