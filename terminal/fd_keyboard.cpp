// Reading keys: decode what is buffered, and only when that needs more bytes, wait for them.
#include "terminal/fd_keyboard.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/console_error.h"
#include "console/key_decoder.h"

namespace almanac {
namespace {

constexpr int escape_wait_ms = 50;
constexpr Key ctrl_z = Key::character('\x1a');

}  // namespace

FdKeyboard::FdKeyboard(int fd, bool escape_timeout, SignalWatch* signals, TerminalEvents events)
    : fd_(fd), escape_timeout_(escape_timeout), signals_(signals), events_(std::move(events)) {}

std::optional<Key> FdKeyboard::next_key() {
  take_signals();  // a signal ends the program even while typed-ahead keys are still buffered
  bool final = false;
  for (;;) {
    if (const auto decoded = decode_key(pending_, final || ended_)) {
      pending_.erase(0, decoded->used);
      if (decoded->key != ctrl_z || !events_.suspend) return decoded->key;
      events_.suspend();
      take_signals();  // the SIGCONT: the terminal is taken again before any key after the stop
      final = false;
      continue;
    }
    if (ended_) return std::nullopt;  // everything is taken: the decoder resolves at the end
    final = !wait_for_input(!pending_.empty() && escape_timeout_);
    if (!final) read_some();
  }
}

bool FdKeyboard::wait_for_input(bool escape_pending) {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {signals_ ? signals_->fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 2, escape_pending ? escape_wait_ms : -1);
    if (ready == 0) return false;
    if (ready < 0) {
      if (errno == EINTR) continue;
      ended_ = true;
      return true;
    }
    if (fds[1].revents != 0) take_signals();
    if (fds[0].revents != 0) return true;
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
  if (ended_) return;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      return;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    ended_ = true;
    return;
  }
}

}  // namespace almanac
