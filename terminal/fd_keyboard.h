// The keyboard on a file descriptor: a terminal in raw mode, or the bytes of a pipe or a file.
// Bytes become keys through the key stream; the wait for them also watches for signals.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "console/host.h"
#include "console/key_stream.h"
#include "terminal/file_bytes.h"
#include "terminal/signal_watch.h"

namespace almanac {

// What the program does about the terminal's own events; an empty one is left alone.
struct TerminalEvents {
  std::function<void()> window_changed;  // SIGWINCH
  // Ctrl-Z or SIGTSTP: give the terminal back, stop, and take it again once continued.
  std::function<void()> suspend;
  // SIGCONT: the terminal may have been set otherwise while the program was stopped.
  std::function<void()> continued;
  // Whether keys are typed blind now (the window shows a notice, not the screen): they are
  // dropped, but for Ctrl-C.
  std::function<bool()> typed_blind;
};

class FdKeyboard : public Keyboard, public InputWatch {
 public:
  // on_terminal: the bytes come from a terminal, so a key's bytes come at once and unfinished
  // ones resolve after the key stream's waits; otherwise (a pipe) they wait for the next byte or
  // the end of input, and a CR LF there is one Enter. signals may be null. With events.suspend set,
  // Ctrl-Z suspends instead of being a key.
  FdKeyboard(int fd, bool on_terminal, SignalWatch* signals, TerminalEvents events = {});

  // The next key; nothing at the end of input (or a read error). A terminating signal throws
  // ConsoleError::signal.
  std::optional<Key> next_key() override;

  // The wait for a file: on a terminal the keys are read on meanwhile, for a Ctrl-C; the keys
  // of a pipe wait their turn, as a pipe's Ctrl-C is a key like any other.
  void wait_readable(int fd) override;

 private:
  // Waits for bytes, a signal or the key stream's deadline, and feeds what came.
  void wait_for_input();
  void read_some();
  // A pipe's bytes with the LF of each CR LF left out; `bytes` is changed in place.
  std::size_t without_crlf_lf(char* bytes, std::size_t count);
  // Handles the signals that arrived: the terminal's events are passed on, any other signal
  // throws.
  void take_signals();

  int fd_;
  bool on_terminal_;
  SignalWatch* signals_;
  TerminalEvents events_;
  KeyStream keys_;
  bool after_cr_ = false;  // the pipe's last byte read was a CR
};

}  // namespace almanac
