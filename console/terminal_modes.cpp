// Raw mode and its undoing.
#include "terminal_modes.h"

#include "fd_sink.h"

namespace almanac {

TerminalModes::TerminalModes(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {
  if (tcgetattr(in_fd_, &saved_) != 0) return;
  saved_ok_ = true;
  raw_ = saved_;
  // Input: Enter arrives as the CR it sends; Ctrl-S and Ctrl-Q are keys, not flow control, so
  // output never freezes; all eight bits of each byte are kept for UTF-8; a break is no signal.
  raw_.c_iflag &=
      ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | PARMRK);
  // Output: bytes go out as sent; the display moves the cursor itself and never relies on a
  // line feed becoming CR LF.
  raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Local: one key at a time without line editing or echo (the console echoes what it
  // accepts); Ctrl-C arrives as a key, so that it ends the program through the console like any
  // other end; Ctrl-Z too, so that the program gives the terminal back before it stops; Ctrl-V
  // is a plain key.
  raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  // Control: eight-bit characters, no parity.
  raw_.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw_.c_cflag |= CS8;
  // A read returns as soon as one byte is there; the keyboard waits with poll, not here.
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  resume();
}

TerminalModes::~TerminalModes() {
  suspend();
}

void TerminalModes::suspend() {
  if (out_fd_ >= 0 && !write_all(out_fd_, "\x1b[0m\x1b[?25h")) {
    // The terminal is gone; there is nothing left to restore on it.
  }
  if (saved_ok_) tcsetattr(in_fd_, TCSADRAIN, &saved_);
}

// TCSADRAIN, not TCSAFLUSH: keys typed ahead are kept.
void TerminalModes::resume() {
  if (saved_ok_) tcsetattr(in_fd_, TCSADRAIN, &raw_);
}

}  // namespace almanac
