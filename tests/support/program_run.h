// Runs a built program to its end on typed keys, as a user's pipe would: the keys on its standard
// input, which closes after them, and what it wrote to standard output and error.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

struct ProgramRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// Waits for the process to end: its exit status, or 128 + the signal that ended it; -1 if it is
// no child of ours or did not end within 20 seconds, when it is killed so that it cannot hold
// up the tests.
int wait_for_status(pid_t pid);

// An empty folder runs the program in the test's own current directory.
ProgramRun run_binary(const std::string& binary, std::string_view keys,
                      const std::vector<std::string>& args = {},
                      const std::filesystem::path& folder = {});

}  // namespace almanac
