// Reading keys: take what the key stream has, and only when it needs more bytes, wait for them
// or for its deadline.
#include "terminal/fd_keyboard.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "console/console_error.h"

namespace almanac {
namespace {

constexpr Key ctrl_z = Key::character('\x1a');

KeyStream::Time now() {
  return KeyStream::time_at(std::chrono::steady_clock::now());
}

}  // namespace

FdKeyboard::FdKeyboard(int fd, bool on_terminal, SignalWatch* signals, TerminalEvents events)
    : fd_(fd),
      on_terminal_(on_terminal),
      signals_(signals),
      events_(std::move(events)),
      keys_(on_terminal ? KeyStream::Timing::by_the_clock : KeyStream::Timing::at_the_end) {}

std::optional<Key> FdKeyboard::next_key() {
  take_signals();  // a signal ends the program even while typed-ahead keys are still buffered
  for (;;) {
    if (const std::optional<Key> key = keys_.next(now())) {
      if (*key != ctrl_z || !events_.suspend) {
        if (*key != Key::interrupt && events_.typed_blind && events_.typed_blind()) continue;
        return key;
      }
      events_.suspend();
      take_signals();  // the SIGCONT: the terminal is taken again before any key after the stop
      continue;
    }
    if (keys_.done()) return std::nullopt;
    wait_for_input();
  }
}

void FdKeyboard::wait_for_input() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {signals_ ? signals_->fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 2, keys_.wait_ms(now()));
    if (ready == 0) return;  // the deadline: the key stream resolves what it holds
    if (ready < 0) {
      if (errno == EINTR) continue;
      keys_.end();
      return;
    }
    if (fds[1].revents != 0) take_signals();
    if (fds[0].revents != 0) {
      read_some();
      return;
    }
  }
}

void FdKeyboard::wait_readable(int fd) {
  for (;;) {
    // A Ctrl-C typed ahead ends the wait too, before the file is touched.
    if (on_terminal_ && keys_.holds_interrupt()) throw ConsoleError::interrupted();
    const bool watch_keys = on_terminal_ && !keys_.ended();
    pollfd fds[3] = {{fd, POLLIN, 0},
                     {watch_keys ? fd_ : -1, POLLIN, 0},
                     {signals_ ? signals_->fd() : -1, POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;  // the read that follows tells what went wrong
    }
    if (fds[2].revents != 0) take_signals();
    if (fds[1].revents != 0) {
      read_some();
      continue;
    }
    if (fds[0].revents != 0) return;
  }
}

void FdKeyboard::take_signals() {
  if (!signals_) return;
  while (const std::optional<int> number = signals_->next()) {
    const std::function<void()>* event = *number == SIGWINCH  ? &events_.window_changed
                                         : *number == SIGTSTP ? &events_.suspend
                                         : *number == SIGCONT ? &events_.continued
                                                              : nullptr;
    if (!event) throw ConsoleError::signal(*number);
    if (*event) (*event)();
  }
}

// One read of what is there; a hang-up, an error or the end of a pipe or file end the input.
void FdKeyboard::read_some() {
  char buffer[256];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      std::size_t count = static_cast<std::size_t>(n);
      if (!on_terminal_) count = without_crlf_lf(buffer, count);
      // A terminal's read is made as each key comes, so it holds what one key press sent.
      keys_.feed({buffer, count}, now(), on_terminal_);
      return;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    keys_.end();
    return;
  }
}

// Keys from a file written on another system end each line with CR LF: the pair is one Enter, so
// its LF goes, even when the CR came in the read before. A terminal sends Enter as one byte, and
// its LF stays a key of its own.
std::size_t FdKeyboard::without_crlf_lf(char* bytes, std::size_t count) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool lf_of_pair = bytes[i] == '\n' && after_cr_;
    after_cr_ = bytes[i] == '\r';
    if (!lf_of_pair) bytes[kept++] = bytes[i];
  }
  return kept;
}

}  // namespace almanac
