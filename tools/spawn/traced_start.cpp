// The traced start forks on its own: the child must ask to be traced between its fork and its
// exec, which posix_spawn has no step for.
#include "tools/spawn/traced_start.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace almanac {

TracedStart start_traced(const std::vector<std::string>& argv, std::string_view keys) {
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // The keys are far fewer than a pipe holds, so this write does not wait.
  if (write(in[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("writing the keys failed");
  }
  close(in[1]);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  TracedStart start;
  start.pid = fork();
  if (start.pid < 0) throw std::runtime_error("fork failed");
  if (start.pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(pointers[0], pointers.data(), environ);
    _exit(127);
  }
  close(in[0]);
  close(null);
  if (waitpid(start.pid, &start.wait_status, 0) != start.pid) {
    throw std::runtime_error("lost " + argv[0]);
  }
  return start;
}

std::uint64_t program_load_address(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  char target[4096];
  const ssize_t length = readlink((proc + "/exe").c_str(), target, sizeof target - 1);
  if (length <= 0) return 0;
  const std::string program(target, static_cast<std::size_t>(length));
  std::ifstream maps(proc + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.size() > program.size() && line.ends_with(" " + program)) {
      return std::strtoull(line.c_str(), nullptr, 16);
    }
  }
  return 0;
}

}  // namespace almanac
