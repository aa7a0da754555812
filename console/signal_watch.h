// Signals turned into something a wait can see. While a SignalWatch lives, SIGINT, SIGTERM and
// SIGHUP (and SIGWINCH when asked) are caught and queued on a self-pipe, and SIGPIPE is ignored
// so that a closed output shows up as a write error; the handlers before it come back when it
// goes. At most one lives at a time.
#pragma once

#include <signal.h>

#include <optional>
#include <vector>

namespace almanac {

class SignalWatch {
 public:
  explicit SignalWatch(bool window_changes);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable once a signal has arrived.
  int fd() const { return read_fd_; }
  // The next signal that arrived, oldest first; nothing when none is waiting.
  std::optional<int> next();

 private:
  struct Saved {
    int number;
    struct sigaction action;
  };
  int read_fd_ = -1;
  std::vector<Saved> saved_;
};

}  // namespace almanac
