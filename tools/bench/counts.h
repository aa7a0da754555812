// What one run of a program costs in figures that do not move with the load of the machine: its
// system calls, page faults, peak resident memory, user-space instructions and C++ exceptions
// thrown, from its execve to its exit. The run is traced, so it is slow; count, don't time it.
// Instructions come from the hardware counter, where the kernel gives one.
#pragma once

#include "tools/bench/process_runs.h"

namespace almanac {

struct Counts {
  int status = -1;       // the exit status, or 128 + the signal
  long syscalls = -1;    // execve in, exit_group out, as `strace -f -c` counts; -1 untraced
  long page_faults = 0;  // minor and major, from the child's rusage, those before exec left out
  long peak_kib = -1;    // the child's VmHWM just before it exits; -1 when unreadable
  long long instructions = -1;  // user space only; -1 without a hardware counter
  long throws = -1;             // calls of __cxa_throw; -1 when the program has no symbol for it
};

// Runs the command once, traced, with its output dropped.
Counts counted_run(const Command& command);

// The child's own peak resident set (VmHWM) just before it exits, in KiB, or -1 when the system
// does not let it be read. The child is traced to stop it there, and stops nowhere else: a
// child's rusage maximum would hold the resident set of the process that forked it as well, and
// counted_run's breakpoint writes to a page of the child's code.
long peak_resident_kib(const Command& command);

}  // namespace almanac
