// Polling with a deadline, reading with one, and what /proc says about a process.
#include "tests/support/polling.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace almanac {

// Bounds each wait on another process by test_deadline, measured on the steady clock so that
// changes to the system time do not matter. The two readers poll a descriptor before reading it,
// so a silent writer cannot block them past the deadline. The remaining functions take a process's
// open files, wait channel and state from /proc, and the wait channel probe combines them with
// poll_until on a child of its own.
bool poll_until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + test_deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool read_until(int fd, std::string_view wanted) {
  namespace chr = std::chrono;
  const auto end = chr::steady_clock::now() + test_deadline;
  std::string seen;
  char buffer[4096];
  // The search covers everything read so far, so a text split between two reads is still found.
  // Bytes read beyond it are consumed and lost to later readers.
  while (seen.find(wanted) == std::string::npos) {
    const auto left = chr::duration_cast<chr::milliseconds>(end - chr::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{fd, POLLIN, 0};
    const int ready = poll(&readable, 1, static_cast<int>(left.count()));
    if (ready < 0) return false;
    if (ready == 0) continue;  // the deadline, checked above
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

std::string read_to_end(int fd) {
  namespace chr = std::chrono;
  const auto end = chr::steady_clock::now() + test_deadline;
  std::string text;
  char buffer[4096];
  for (;;) {
    // Worked out afresh on each pass, so a steady trickle of output cannot extend the total wait.
    const auto left = chr::duration_cast<chr::milliseconds>(end - chr::steady_clock::now());
    pollfd readable{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool has_open(pid_t pid, const std::filesystem::path& file) {
  // With an error code, a process that is already gone gives an empty listing instead of an
  // exception.
  std::error_code error;
  const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& fd : std::filesystem::directory_iterator(fds, error)) {
    if (std::filesystem::read_symlink(fd.path(), error) == file) return true;
  }
  return false;
}

std::string wait_channel(pid_t pid) {
  std::string function;
  std::ifstream("/proc/" + std::to_string(pid) + "/wchan") >> function;
  return function;
}

// A child asleep in a read of an empty pipe shows where it sleeps, on a kernel that says.
bool kernel_names_wait_channels() {
  // The probe runs once per test process; later calls reuse its answer.
  static const bool names = [] {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
      char byte = 0;
      // The child must drop its own copy of the write end, or its read would never see the end of
      // input.
      close(fds[1]);
      _exit(read(fds[0], &byte, 1) == 0 ? 0 : 1);
    }
    close(fds[0]);
    bool named = false;
    // The channel is read only once the child is asleep, since a running process shows "0".
    if (child > 0 && poll_until([&] { return process_state(child) == 'S'; })) {
      const std::string function = wait_channel(child);
      named = !function.empty() && function != "0";
    }
    close(fds[1]);  // the child reads the end of input and exits
    if (child > 0) waitpid(child, nullptr, 0);
    return named;
  }();
  return names;
}

char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string number, name;
  // Stays '\0' when the stat file cannot be opened, which process_ended takes as gone.
  char state = '\0';
  stat >> number >> name >> state;
  return state;
}

bool process_ended(pid_t pid) {
  const char state = process_state(pid);
  return state == '\0' || state == 'Z';
}

}  // namespace almanac
