// The terminal probe: the probe dialogue behind run_program, for the pipe and tmux tests.
#include "terminal/program.h"
#include "tests/terminal/probe_dialogue.h"

int main(int argc, char** argv) {
  return almanac::run_program({"probe", "a probe of the terminal and plain hosts"}, argc, argv,
                              almanac::probe_dialogue);
}
