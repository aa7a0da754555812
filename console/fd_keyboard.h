// The keyboard on a file descriptor: a terminal in raw mode, or the bytes of a pipe or a file.
// Bytes become keys through the key decoder; the wait for them also watches for signals.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host.h"
#include "signal_watch.h"

namespace almanac {

class FdKeyboard : public Keyboard {
 public:
  // escape_timeout: a lone ESC is the Escape key once nothing has followed it for about 50 ms,
  // as a terminal sends a key's sequence at once; without it (a pipe) the ESC waits for the next
  // byte or the end of input. signals may be null. on_window_change is called for SIGWINCH.
  FdKeyboard(int fd, bool escape_timeout, SignalWatch* signals,
             std::function<void()> on_window_change = {});

  // The next key; nothing at the end of input (or a read error). A terminating signal throws
  // ConsoleError::signal.
  std::optional<Key> next_key() override;

 private:
  // Waits for bytes, a signal or the Escape timeout; false when the timeout ran out.
  bool wait_for_input(bool escape_pending);
  void read_some();
  // Handles the signals that arrived: a window change is passed on, any other signal throws.
  void take_signals();

  int fd_;
  bool escape_timeout_;
  SignalWatch* signals_;
  std::function<void()> on_window_change_;
  std::string pending_;  // bytes read but not yet taken as keys
  bool ended_ = false;
};

}  // namespace almanac
