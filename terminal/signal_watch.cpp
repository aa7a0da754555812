// The self-pipe behind SignalWatch. The handler does nothing but write the signal's number to
// the pipe, which is all that is safe in a handler; the file-static descriptor and the few
// notes beside it are the one piece of global state, forced by the handler having no other
// way to reach the pipe or the watch.
#include "terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <span>
#include <stdexcept>
#include <system_error>

#include "console/console_error.h"

namespace almanac {
namespace {

volatile sig_atomic_t signal_pipe_write = -1;
volatile sig_atomic_t ending_signal = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t queued = 0;  // set after a byte goes into the pipe: worth reading it
// The signal whose handler is being set, and whether it arrived meanwhile.
volatile sig_atomic_t being_caught = 0;
volatile sig_atomic_t held_back = 0;
// The watch has gone with the process about to exit: a signal takes its default action.
volatile sig_atomic_t watch_gone = 0;

// The signals that would end the program where it stands: caught, so that it ends through its
// trap with the terminal restored. SIGPIPE among them: a reader that closed the pipe early
// ends the program quietly, as it ends any filter, and the write it broke fails. The first five
// are those a run meets in a pipeline too: the terminal's keys and hang-up reach its whole
// process group, kill sends SIGTERM, and the reader may go; the rest come only from someone
// who means this process, and matter where there is a terminal to restore.
constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
constexpr std::size_t pipeline_signals = 5;

// True when the signal is not for the pipe: once the watch has gone it is given its default
// action, which comes as soon as the handler returns (the signal is blocked until then); while
// its handler is being set it is held back, until it is known whether it was ignored.
bool answered_otherwise(int number) {
  if (watch_gone != 0) {
    struct sigaction by_default {};
    sigemptyset(&by_default.sa_mask);
    by_default.sa_handler = SIG_DFL;
    sigaction(number, &by_default, nullptr);
    (void)raise(number);  // cannot fail for a valid signal
    return true;
  }
  if (number != being_caught) return false;
  held_back = 1;
  return true;
}

void put_in_pipe(int number) {
  const auto byte = static_cast<unsigned char>(number);
  if (signal_pipe_write >= 0 && ::write(signal_pipe_write, &byte, 1) < 0) {
    // The pipe is full: enough signals are queued to end the wait already.
  }
  queued = 1;
}

extern "C" void queue_signal(int number) {
  const int saved_errno = errno;
  if (!answered_otherwise(number)) put_in_pipe(number);
  errno = saved_errno;
}

extern "C" void queue_ending_signal(int number) {
  const int saved_errno = errno;
  if (!answered_otherwise(number)) {
    if (ending_signal == 0) ending_signal = number;
    put_in_pipe(number);
  }
  errno = saved_errno;
}

// Notes the continue, and queues it while a SignalWatch lives (the write fails harmlessly on
// no pipe otherwise).
extern "C" void queue_continue(int number) {
  continued = 1;
  queue_signal(number);
}

}  // namespace

SignalWatch::SignalWatch(bool window_changes, bool job_control, bool terminal_held,
                         Afterwards afterwards)
    : afterwards_(afterwards) {
  if (signal_pipe_write != -1) throw std::logic_error("a second SignalWatch");
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make the signal pipe: " +
                             error_reason(std::error_code(errno, std::generic_category())));
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  signal_pipe_write = fds[1];
  ending_signal = 0;
  queued = 0;

  const std::span<const int> ending =
      std::span(ending_signals).first(terminal_held ? std::size(ending_signals) : pipeline_signals);
  saved_.reserve(ending.size() + 3);  // and SIGWINCH, SIGTSTP, SIGCONT
  // Each handler is set and the one before it taken in one call. A signal that was ignored at
  // the start stays ignored, as whoever started the program asked (nohup, or a shell's trap):
  // it is put back (respect_ignored), and one that arrives before that is dropped. One that
  // was not ignored and arrives while its handler is set is queued once that is known; one
  // that arrives before its handler is set takes its default action, as before the watch.
  const auto catch_signal = [this](int number, void (*handler)(int), int flags,
                                   bool respect_ignored) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handler;
    action.sa_flags = flags;
    Saved saved{number, {}};
    held_back = 0;
    being_caught = number;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    sigaction(number, &action, &saved.action);
    const bool ignored = respect_ignored && saved.action.sa_handler == SIG_IGN;
    if (ignored) sigaction(number, &saved.action, nullptr);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    being_caught = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (ignored) return false;
    saved_.push_back(saved);
    if (held_back != 0) handler(number);
    return true;
  };
  // An ending signal breaks off a blocked write (no SA_RESTART), so that the program ends at
  // once even when its reader has stopped reading.
  for (int number : ending) catch_signal(number, queue_ending_signal, 0, true);
  // The waits look at the pipe for these; other calls simply go on.
  if (window_changes) catch_signal(SIGWINCH, queue_signal, SA_RESTART, false);
  job_control_ = job_control && catch_signal(SIGTSTP, queue_signal, SA_RESTART, true);
  if (job_control_) catch_signal(SIGCONT, queue_continue, SA_RESTART, false);
}

SignalWatch::~SignalWatch() {
  if (afterwards_ == Afterwards::process_exits) {
    // The exit closes the pipe; the handlers answer as the defaults would from now on.
    watch_gone = 1;
    return;
  }
  for (const Saved& saved : saved_) sigaction(saved.number, &saved.action, nullptr);
  signal_pipe_write = -1;
  close(write_fd_);
  close(read_fd_);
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
  // Cleared before the read: a signal that comes after it sets it again.
  if (queued == 0) return std::nullopt;
  queued = 0;
  unsigned char byte = 0;
  if (read(read_fd_, &byte, 1) != 1) return std::nullopt;
  queued = 1;  // there may be more
  return byte;
}

}  // namespace almanac
