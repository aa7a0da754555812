// Raw mode and its undoing.
#include "terminal/terminal_modes.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "terminal/fd_sink.h"

namespace almanac {
namespace {

// TCSADRAIN, not TCSAFLUSH: keys typed ahead are kept. A signal that breaks off the wait for
// the output to drain does not keep the modes from being set.
void set_modes(int fd, const termios& modes) {
  while (tcsetattr(fd, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

bool writable_now(int fd) {
  pollfd out{fd, POLLOUT, 0};
  return poll(&out, 1, 0) == 1 && (out.revents & POLLOUT) != 0;
}

bool stops_on(int number) {
  struct sigaction current {};
  sigaction(number, nullptr, &current);
  sigset_t blocked;
  sigprocmask(SIG_BLOCK, nullptr, &blocked);
  return current.sa_handler == SIG_DFL && sigismember(&blocked, number) == 0;
}

}  // namespace

void wait_for_foreground(int fd) {
  if (!stops_on(SIGTTIN)) return;
  for (pid_t front = tcgetpgrp(fd); front != -1 && front != getpgrp(); front = tcgetpgrp(fd)) {
    // Not stopped: the group is one that no shell could continue, and the stop was dropped.
    if (!stop_process_group(SIGTTIN)) break;
  }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in before out, as everywhere
TerminalModes::TerminalModes(int in_fd, int out_fd, const SignalWatch* signals)
    : in_fd_(in_fd), out_fd_(out_fd), signals_(signals) {
  if (in_fd_ < 0 || tcgetattr(in_fd_, &saved_) != 0) return;
  saved_ok_ = true;
  raw_ = saved_;
  // Input: Enter arrives as the CR it sends; Ctrl-S and Ctrl-Q are keys, not flow control, so
  // output never freezes; all eight bits of each byte are kept for UTF-8; a break is no signal.
  raw_.c_iflag &=
      ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | PARMRK);
  // Output: bytes go out as sent; the display moves the cursor itself and never relies on a
  // line feed becoming CR LF. Plain lines printed on the terminal still need that.
  if (out_fd_ >= 0) raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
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
  // After a signal to end the program, a terminal that takes nothing more is left as it is.
  const bool ending = signals_ && signals_->ending();
  if (out_fd_ >= 0 && (!ending || writable_now(out_fd_)) &&
      !write_all(out_fd_, "\x1b[0m\x1b[?25h")) {
    // The terminal is gone; there is nothing left to restore on it.
  }
  if (saved_ok_) set_modes(in_fd_, saved_);
}

void TerminalModes::resume() {
  if (saved_ok_) set_modes(in_fd_, raw_);
}

}  // namespace almanac
