// The command line: the options every program takes, its operands, and what they ask for.
#pragma once

#include <string>
#include <vector>

#include "terminal/program.h"

namespace almanac {

struct CommandLine {
  enum class Action { dialogue, answer, help, version, mistake };
  Action action = Action::dialogue;
  std::vector<std::string> operands;
  std::string mistake;  // for a mistake: "unrecognized option '--bogus'"
};

// Options by getopt_long: -h/--help and -V/--version, the first of them that comes deciding;
// "--" ends the options. Operands in a count that none of the forms takes are a mistake.
CommandLine read_command_line(const ProgramInfo& info, int argc, char** argv);

std::string help_text(const ProgramInfo& info);
std::string version_text(const ProgramInfo& info);
// The two lines for stderr after a mistake.
std::string mistake_text(const ProgramInfo& info, const std::string& mistake);

// Carries out any action but the dialogue, writing to stdout and stderr and nothing else: the
// terminal is left as it is. Returns the exit status.
int carry_out(const ProgramInfo& info, const CommandLine& command, const AnswerForms& answers,
              bool utf8);

}  // namespace almanac
