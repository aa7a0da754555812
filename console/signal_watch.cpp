// The self-pipe behind SignalWatch. The handler does nothing but write the signal's number to
// the pipe, which is all that is safe in a handler; the file-static descriptor is the one piece
// of global state, forced by the handler having no other way to reach the pipe.
#include "signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace almanac {
namespace {

volatile sig_atomic_t signal_pipe_write = -1;

extern "C" void queue_signal(int number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(number);
  if (::write(signal_pipe_write, &byte, 1) < 0) {
    // The pipe is full: enough signals are queued to end the wait already.
  }
  errno = saved_errno;
}

}  // namespace

SignalWatch::SignalWatch(bool window_changes, bool job_control) {
  if (signal_pipe_write != -1) throw std::logic_error("a second SignalWatch");
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot make the signal pipe");
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  read_fd_ = fds[0];
  signal_pipe_write = fds[1];

  std::vector<int> caught = {SIGINT, SIGTERM, SIGHUP};
  if (window_changes) caught.push_back(SIGWINCH);
  if (job_control) {
    struct sigaction suspend {};
    sigaction(SIGTSTP, nullptr, &suspend);
    job_control_ = suspend.sa_handler != SIG_IGN;
  }
  if (job_control_) caught.insert(caught.end(), {SIGTSTP, SIGCONT});
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the waits look at the pipe; other calls simply go on
  action.sa_handler = queue_signal;
  for (int number : caught) {
    Saved saved{number, {}};
    sigaction(number, &action, &saved.action);
    saved_.push_back(saved);
  }
  struct sigaction ignore {};
  sigemptyset(&ignore.sa_mask);
  ignore.sa_handler = SIG_IGN;
  Saved saved{SIGPIPE, {}};
  sigaction(SIGPIPE, &ignore, &saved.action);
  saved_.push_back(saved);
}

SignalWatch::~SignalWatch() {
  for (const Saved& saved : saved_) sigaction(saved.number, &saved.action, nullptr);
  close(signal_pipe_write);
  close(read_fd_);
  signal_pipe_write = -1;
}

void SignalWatch::stop_process() {
  struct sigaction stop {};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = SIG_DFL;
  struct sigaction caught {};
  sigaction(SIGTSTP, &stop, &caught);
  kill(0, SIGTSTP);  // the signal lands before kill returns: here the process stops
  sigaction(SIGTSTP, &caught, nullptr);
}

std::optional<int> SignalWatch::next() {
  unsigned char byte = 0;
  if (read(read_fd_, &byte, 1) == 1) return byte;
  return std::nullopt;
}

}  // namespace almanac
