// The keyboard on a file descriptor: a terminal in raw mode, or the bytes of a pipe or a file.
// Bytes become keys through the key decoder; the wait for them also watches for signals.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/host.h"
#include "terminal/signal_watch.h"

namespace almanac {

// What the program does about the terminal's own events; an empty one is left alone.
struct TerminalEvents {
  std::function<void()> window_changed;  // SIGWINCH
  // Ctrl-Z or SIGTSTP: give the terminal back, stop, and take it again once continued.
  std::function<void()> suspend;
  // SIGCONT: the terminal may have been set otherwise while the program was stopped.
  std::function<void()> continued;
};

class FdKeyboard : public Keyboard {
 public:
  // escape_timeout: a lone ESC is the Escape key once nothing has followed it for about 50 ms,
  // as a terminal sends a key's sequence at once; without it (a pipe) the ESC waits for the next
  // byte or the end of input. signals may be null. With events.suspend set, Ctrl-Z suspends
  // instead of being a key.
  FdKeyboard(int fd, bool escape_timeout, SignalWatch* signals, TerminalEvents events = {});

  // The next key; nothing at the end of input (or a read error). A terminating signal throws
  // ConsoleError::signal.
  std::optional<Key> next_key() override;

 private:
  // Waits for bytes, a signal or the Escape timeout; false when the timeout ran out.
  bool wait_for_input(bool escape_pending);
  void read_some();
  // Handles the signals that arrived: the terminal's events are passed on, any other signal
  // throws.
  void take_signals();

  int fd_;
  bool escape_timeout_;
  SignalWatch* signals_;
  TerminalEvents events_;
  std::string pending_;  // bytes read but not yet taken as keys
  bool ended_ = false;
};

}  // namespace almanac
