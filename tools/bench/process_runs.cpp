// Spawning and measuring. The traced run forks on its own: the child must ask to be traced
// between the fork and the exec, which posix_spawn has no step for.
#include "tools/bench/process_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "tools/bench/clock.h"
#include "tools/spawn/child_process.h"

extern char** environ;

namespace almanac {
namespace {

std::vector<char*> argv_of(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// A pipe holding the keys, its writing end closed: the child reads them, then the end of input.
int keys_pipe(const std::string& keys) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // The keys are far fewer than a pipe holds, so this write does not wait.
  if (write(fds[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("writing the keys failed");
  }
  close(fds[1]);
  return fds[0];
}

long vm_hwm_kib(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
  }
  static_cast<void>(std::fclose(file));  // read only: nothing is lost if closing fails
  return kib;
}

}  // namespace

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

long peak_resident_kib(const Command& command) {
  const int in = keys_pipe(command.keys);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::vector<char*> argv = argv_of(command);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  close(in);
  close(null);

  long kib = -1;
  int wait_status = 0;
  bool options_set = false;
  while (waitpid(pid, &wait_status, 0) == pid && WIFSTOPPED(wait_status)) {
    int pass_on = 0;
    if (!options_set && WSTOPSIG(wait_status) == SIGTRAP) {
      // The stop after execve: from here on, stop once more just before the exit.
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
      options_set = true;
    } else if (wait_status >> 16 == PTRACE_EVENT_EXIT) {
      kib = vm_hwm_kib(pid);
    } else {
      pass_on = WSTOPSIG(wait_status);
    }
    // The signal to pass on goes in the data word, as ptrace takes it.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass_on)));
  }
  return kib;
}

}  // namespace almanac
