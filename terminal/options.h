// The command line: the options every program takes, its operands, and what they ask for.
#pragma once

#include <string>
#include <vector>

#include "terminal/program.h"

namespace almanac {

struct CommandLine {
  enum class Action { dialogue, answer, help, version, mistake };
  enum class Colour { automatic, always, never };  // --color=auto|always|never
  Action action = Action::dialogue;
  std::vector<std::string> operands;
  std::string mistake;  // for a mistake: "unrecognized option '--bogus'"
  bool three_months = false;
  Colour colour = Colour::automatic;
};

// Options by getopt_long: -h/--help and -V/--version, the first of them that comes deciding, and
// where the program takes them -3 and --color[=WHEN]; "--" ends the options. Operands in a count
// that none of the forms takes are a mistake; -3 takes none as well.
CommandLine read_command_line(const ProgramInfo& info, int argc, char** argv);

// Carries out any action but the dialogue, writing to stdout and stderr and nothing else: the
// terminal is left as it is. Returns the exit status.
int carry_out(const ProgramInfo& info, const CommandLine& command, const Answerer& answers,
              bool utf8);

// Whether today is to be marked: always, never, or for automatic on a terminal whose colours
// are wanted (NO_COLOR unset or empty, TERM not dumb).
bool marks_today(CommandLine::Colour colour);

}  // namespace almanac
