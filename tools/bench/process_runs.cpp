// The timed run, spawned as the tests spawn a program, so that the time is the program's
// start-up rather than ours.
#include "tools/bench/process_runs.h"

#include <unistd.h>

#include "tools/bench/clock.h"
#include "tools/spawn/child_process.h"

namespace almanac {

TimedRun timed_run(const Command& command) {
  ChildPlan plan{command.argv[0], {command.argv.begin() + 1, command.argv.end()}};
  plan.input = command.keys;
  plan.out = StandardFile::piped();
  plan.err = StandardFile::opened("/dev/null");
  const double start = now();
  ChildProcess child(plan);
  char buffer[65536];
  while (read(child.out(), buffer, sizeof buffer) > 0) {
  }
  const int status = child.wait();
  return {status, now() - start};
}

}  // namespace almanac
