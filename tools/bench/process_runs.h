// One run of a program as a user's pipe starts it: typed keys on standard input, which closes
// after them, standard output read to its end, standard error dropped. Timed from the spawn to
// the reaped exit; the peak resident memory read apart, in a run of its own.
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

// The child's own peak resident set (VmHWM) just before it exits, in KiB, or -1 when the system
// does not let it be read. The child is traced to stop it there: a child's rusage maximum would
// hold the resident set of the process that forked it as well.
long peak_resident_kib(const Command& command);

}  // namespace almanac
