// The guard that owns the terminal's modes: raw mode while it lives, and on every way out the
// modes as they were found, colours reset and the cursor shown.
#pragma once

#include <termios.h>

#include "terminal/signal_watch.h"

namespace almanac {

class TerminalModes {
 public:
  // Puts the terminal on in_fd into raw mode. out_fd is the terminal the screen is drawn on,
  // or -1 when the screen is not drawn there (then nothing is ever written to the terminal, and
  // its output keeps turning line feeds into new lines). signals, when given, tells of a signal
  // that ends the program: the terminal may have stopped reading, and the restore must not wait
  // for it.
  TerminalModes(int in_fd, int out_fd, const SignalWatch* signals = nullptr);
  ~TerminalModes();
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  // Gives the terminal back as it was found, while the program is stopped.
  void suspend();
  // Raw mode again, after a stop: whoever had the terminal meanwhile set modes of its own.
  void resume();

 private:
  int in_fd_;
  int out_fd_;
  const SignalWatch* signals_;
  bool saved_ok_ = false;
  termios saved_{};
  termios raw_{};
};

// A program started in the background (`monthview &`) must not take the terminal's modes while
// the shell's line editor has it: this stops the process group, as reading the terminal would,
// until the shell brings it to the foreground. Call it before any signal is caught, so that
// `kill %1` ends a program still waiting here at once.
void wait_for_foreground(int fd);

}  // namespace almanac
