// The self-pipe behind SignalWatch. The handler does nothing but write the signal's number to
// the pipe and note it, which is all that is safe in a handler; the pipe's descriptor and the
// two notes are the one piece of global state, forced by the handler having no other way to
// reach the pipe or the watch.
#include "terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <span>
#include <stdexcept>
#include <system_error>

#include "console/console_error.h"

namespace almanac {
namespace {

// The pipe's writing end while a watch lives; -1 before the first and once it has gone.
volatile sig_atomic_t signal_pipe_write = -1;
// Set once a signal's byte is in the pipe: the pipe is worth reading.
volatile sig_atomic_t signal_arrived = 0;
// The first signal to end the program that came while the watch lived; 0 for none.
volatile sig_atomic_t ending_signal = 0;

// The signals that would end the program where it stands: caught, so that it ends through its
// trap with the terminal restored. SIGPIPE among them: a reader that closed the pipe early
// ends the program quietly, as it ends any filter, and the write it broke fails. The first five
// are those a run meets in a pipeline too: the terminal's keys and hang-up reach its whole
// process group, kill sends SIGTERM, and the reader may go; the rest come only from someone
// who means this process, and matter where there is a terminal to restore.
constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
constexpr std::size_t pipeline_signals = 5;

// Puts the signal's default action back, as if it had never been caught; the action it had.
struct sigaction put_default_back(int number) {
  struct sigaction by_default {};
  sigemptyset(&by_default.sa_mask);
  by_default.sa_handler = SIG_DFL;
  struct sigaction before {};
  sigaction(number, &by_default, &before);
  return before;
}

extern "C" void queue_signal(int number) {
  const int saved_errno = errno;
  const int pipe_end = signal_pipe_write;
  const auto byte = static_cast<unsigned char>(number);
  if (pipe_end < 0) {
    // The watch has gone with the process about to exit. The signal is blocked while its
    // handler runs, so its default action comes as soon as the handler returns.
    put_default_back(number);
    (void)raise(number);  // cannot fail for a valid signal
  } else {
    if (::write(pipe_end, &byte, 1) < 0) {
      // The pipe is full: enough signals are queued to end the wait already.
    }
    signal_arrived = 1;
  }
  errno = saved_errno;
}

extern "C" void queue_ending_signal(int number) {
  if (ending_signal == 0 && signal_pipe_write >= 0) ending_signal = number;
  queue_signal(number);
}

sigset_t set_of(std::span<const int> numbers) {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : numbers) sigaddset(&set, number);
  return set;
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
  signal_arrived = 0;
  ending_signal = 0;

  const std::span<const int> ending =
      std::span(ending_signals).first(terminal_held ? std::size(ending_signals) : pipeline_signals);
  caught_ = set_of(ending);
  if (window_changes) sigaddset(&caught_, SIGWINCH);
  if (job_control) {
    sigaddset(&caught_, SIGTSTP);
    sigaddset(&caught_, SIGCONT);
  }
  saved_.reserve(ending.size() + 3);  // and SIGWINCH, SIGTSTP, SIGCONT

  // Every signal the watch catches is blocked while the handlers are set: one that comes
  // meanwhile waits, and is answered once they are all in place. Each handler is set and the one
  // before it taken in one call. A signal that was ignored at the start stays ignored, as
  // whoever started the program asked (nohup, or a shell's trap): it is put back, and one that
  // came meanwhile is dropped with it.
  sigset_t before;
  sigprocmask(SIG_BLOCK, &caught_, &before);
  const auto catch_signal = [this](int number, void (*handler)(int), int flags,
                                   bool respect_ignored) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handler;
    action.sa_flags = flags;
    Saved saved{number, {}};
    sigaction(number, &action, &saved.action);
    if (respect_ignored && saved.action.sa_handler == SIG_IGN) {
      sigaction(number, &saved.action, nullptr);
      return false;
    }
    saved_.push_back(saved);
    return true;
  };
  // An ending signal breaks off a blocked write (no SA_RESTART), so that the program ends at
  // once even when its reader has stopped reading.
  for (int number : ending) catch_signal(number, queue_ending_signal, 0, true);
  // The waits look at the pipe for these; other calls simply go on.
  if (window_changes) catch_signal(SIGWINCH, queue_signal, SA_RESTART, false);
  job_control_ = job_control && catch_signal(SIGTSTP, queue_signal, SA_RESTART, true);
  if (job_control_) catch_signal(SIGCONT, queue_signal, SA_RESTART, false);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

SignalWatch::~SignalWatch() {
  if (afterwards_ == Afterwards::process_exits) {
    // The exit closes the pipe; with no pipe to write to, the handlers answer each signal as
    // its default action would from now on.
    signal_pipe_write = -1;
    return;
  }
  // Blocked while the handlers before the watch come back: one that comes meanwhile goes to them.
  sigset_t before;
  sigprocmask(SIG_BLOCK, &caught_, &before);
  for (const Saved& saved : saved_) sigaction(saved.number, &saved.action, nullptr);
  signal_pipe_write = -1;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  close(write_fd_);
  close(read_fd_);
}

bool stop_process_group(int stop_signal) {
  // SIGCONT is held back across the stop: a continue shows as a SIGCONT waiting once the kill
  // returns, and is answered as soon as it is let through (queued, while a SignalWatch lives).
  constexpr int held[] = {SIGCONT};
  const sigset_t hold_continue = set_of(held);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &hold_continue, &before);
  const struct sigaction stop_before = put_default_back(stop_signal);
  kill(0, stop_signal);  // the signal lands before kill returns: here the process stops
  sigset_t waiting;
  sigpending(&waiting);
  const bool continued = sigismember(&waiting, SIGCONT) == 1;
  sigaction(stop_signal, &stop_before, nullptr);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return continued;
}

bool SignalWatch::stop_process() {
  return stop_process_group(SIGTSTP);
}

std::optional<int> SignalWatch::ending() const {
  if (ending_signal == 0) return std::nullopt;
  return static_cast<int>(ending_signal);
}

std::optional<int> SignalWatch::next() {
  if (signal_arrived == 0) return std::nullopt;
  signal_arrived = 0;  // before the read: a signal that comes after it sets it again
  unsigned char byte = 0;
  if (read(read_fd_, &byte, 1) != 1) return std::nullopt;
  signal_arrived = 1;  // there may be more
  return byte;
}

void end_by_signal(int number) {
  // A signal the watch found ignored it left so: Ctrl-C typed with SIGINT ignored exits.
  if (put_default_back(number).sa_handler == SIG_IGN) return;
  (void)raise(number);  // cannot fail for a valid signal
}

}  // namespace almanac
