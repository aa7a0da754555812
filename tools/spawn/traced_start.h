// A program started under our trace, for the benchmark's counted runs and the link-order
// recorder: it stops after its exec, before its first instruction, its keys on standard input
// from a pipe that closes after them, its standard output and error on /dev/null.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

struct TracedStart {
  pid_t pid = -1;
  int wait_status = 0;  // of the first wait: a stop when traced; an end when the system forbids it
  bool traced() const { return WIFSTOPPED(wait_status); }
};

// argv[0] is the path. Throws std::runtime_error when the child cannot be started.
TracedStart start_traced(const std::vector<std::string>& argv, std::string_view keys);

// Where the process's own program file is mapped first, which need not be its first mapping: the
// address a position-independent program adds to its symbols. 0 when it cannot be read.
std::uint64_t program_load_address(pid_t pid);

}  // namespace almanac
