// The self-pipe behind SignalWatch. The handler does nothing but write the signal's number to
// the pipe, which is all that is safe in a handler; the file-static descriptor is the one piece
// of global state, forced by the handler having no other way to reach the pipe.
#include "terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "console/console_error.h"

namespace almanac {
namespace {

volatile sig_atomic_t signal_pipe_write = -1;
volatile sig_atomic_t ending_signal = 0;
volatile sig_atomic_t continued = 0;

// The signals that would end the program where it stands: caught, so that it ends through its
// trap with the terminal restored. SIGPIPE among them: a reader that closed the pipe early
// ends the program quietly, as it ends any filter, and the write it broke fails.
constexpr int ending_signals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE};

bool ignored(int number) {
  struct sigaction current {};
  sigaction(number, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

extern "C" void queue_signal(int number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(number);
  if (signal_pipe_write >= 0 && ::write(signal_pipe_write, &byte, 1) < 0) {
    // The pipe is full: enough signals are queued to end the wait already.
  }
  errno = saved_errno;
}

extern "C" void queue_ending_signal(int number) {
  if (ending_signal == 0) ending_signal = number;
  queue_signal(number);
}

// Notes the continue, and queues it while a SignalWatch lives (the write fails harmlessly on
// no pipe otherwise).
extern "C" void queue_continue(int number) {
  continued = 1;
  queue_signal(number);
}

}  // namespace

SignalWatch::SignalWatch(bool window_changes, bool job_control) {
  if (signal_pipe_write != -1) throw std::logic_error("a second SignalWatch");
  int fds[2];
  if (pipe(fds) != 0) {
    throw std::runtime_error("cannot make the signal pipe: " +
                             error_reason(std::error_code(errno, std::generic_category())));
  }
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  read_fd_ = fds[0];
  signal_pipe_write = fds[1];
  ending_signal = 0;

  const auto catch_signal = [this](int number, void (*handler)(int), int flags) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handler;
    action.sa_flags = flags;
    Saved saved{number, {}};
    sigaction(number, &action, &saved.action);
    saved_.push_back(saved);
  };
  // A signal that was ignored at the start stays ignored, as whoever started the program asked
  // (nohup, or a shell's trap). An ending signal breaks off a blocked write (no SA_RESTART), so
  // that the program ends at once even when its reader has stopped reading.
  for (int number : ending_signals) {
    if (!ignored(number)) catch_signal(number, queue_ending_signal, 0);
  }
  // The waits look at the pipe for these; other calls simply go on.
  if (window_changes) catch_signal(SIGWINCH, queue_signal, SA_RESTART);
  job_control_ = job_control && !ignored(SIGTSTP);
  if (job_control_) {
    catch_signal(SIGTSTP, queue_signal, SA_RESTART);
    catch_signal(SIGCONT, queue_continue, SA_RESTART);
  }
}

SignalWatch::~SignalWatch() {
  for (const Saved& saved : saved_) sigaction(saved.number, &saved.action, nullptr);
  close(signal_pipe_write);
  close(read_fd_);
  signal_pipe_write = -1;
}

bool stop_process_group(int stop_signal) {
  struct sigaction stop {};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = SIG_DFL;
  struct sigaction note {};
  sigemptyset(&note.sa_mask);
  note.sa_handler = queue_continue;
  note.sa_flags = SA_RESTART;
  struct sigaction stop_before {
  }, continue_before{};
  sigaction(stop_signal, &stop, &stop_before);
  sigaction(SIGCONT, &note, &continue_before);
  continued = 0;
  kill(0, stop_signal);  // the signal lands before kill returns: here the process stops
  sigaction(SIGCONT, &continue_before, nullptr);
  sigaction(stop_signal, &stop_before, nullptr);
  return continued != 0;
}

bool SignalWatch::stop_process() {
  return stop_process_group(SIGTSTP);
}

std::optional<int> SignalWatch::ending() const {
  if (ending_signal == 0) return std::nullopt;
  return static_cast<int>(ending_signal);
}

std::optional<int> SignalWatch::next() {
  unsigned char byte = 0;
  if (read(read_fd_, &byte, 1) == 1) return byte;
  return std::nullopt;
}

}  // namespace almanac
