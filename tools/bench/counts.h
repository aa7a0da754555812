// What one run of a program costs in figures that do not move with the load of the machine: its
// system calls, page faults, peak resident memory, user-space instructions and C++ exceptions
// thrown, from its execve to its exit. The run is traced, so it is slow; count, don't time it.
// Instructions come from the hardware counter where the kernel gives one, or from single-stepping
// the child where it does not.
#pragma once

#include "tools/bench/process_runs.h"

namespace almanac {

struct Counts {
  int status = -1;       // the exit status, or 128 + the signal
  long syscalls = -1;    // execve in, exit_group out, as `strace -f -c` counts; -1 untraced
  long page_faults = 0;  // minor and major, from the child's rusage, those before exec left out
  long peak_kib = -1;    // the child's VmHWM just before it exits; -1 when unreadable
  long long instructions = -1;  // user space only; -1 when not counted
  bool stepped = false;         // the instructions counted by single steps, not by the hardware
  long throws = -1;             // calls of __cxa_throw; -1 when the program has no symbol for it
};

// Where a counted run's instructions come from.
enum class InstructionSource {
  counter,  // the hardware counter, -1 without one; the child stops at its system calls alone
  steps,    // single steps, a stop after each instruction, even where there is a counter
};

// Runs the command once, traced, with its output dropped. Stepping makes the run a thousand
// times slower or more, and the kernel counts fewer of its page faults (a third fewer on a
// virtual machine): take those from a run that is not stepped.
Counts counted_run(const Command& command, InstructionSource source = InstructionSource::counter);

}  // namespace almanac
