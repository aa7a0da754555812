// The guard that owns the terminal's modes: raw mode while it lives, and on every way out the
// modes as they were found, colours reset and the cursor shown.
#pragma once

#include <termios.h>

namespace almanac {

class TerminalModes {
 public:
  // Puts the terminal on in_fd into raw mode. out_fd is the terminal the screen is drawn on,
  // or -1 when the screen goes elsewhere (then nothing is ever written to the terminal).
  TerminalModes(int in_fd, int out_fd);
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
  bool saved_ok_ = false;
  termios saved_{};
  termios raw_{};
};

}  // namespace almanac
