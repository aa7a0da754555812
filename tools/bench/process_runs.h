// One run of a program as a user's pipe starts it: typed keys on standard input, which closes
// after them, standard output read to its end, standard error dropped. Timed from the spawn to
// the reaped exit.
#pragma once

#include <string>
#include <vector>

namespace almanac {

struct Command {
  std::string name;               // as the table shows it
  std::vector<std::string> argv;  // argv[0] is the path
  std::string keys;               // on standard input
};

struct TimedRun {
  int status = -1;  // the exit status, or 128 + the signal
  double seconds = 0;
};

TimedRun timed_run(const Command& command);

}  // namespace almanac
