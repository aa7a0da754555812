// Holding the standard files' numbers: one poll asks after all three, a closed one comes back
// as POLLNVAL.
#include "terminal/standard_files.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace almanac {

void hold_closed_standard_files() {
  pollfd standard[] = {{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}, {STDERR_FILENO, 0, 0}};
  if (poll(standard, 3, 0) < 0) return;
  for (const pollfd& file : standard) {
    if ((file.revents & POLLNVAL) == 0) continue;
    const int fd = file.fd;
    const int held = open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
    if (held != fd && held >= 0) close(held);  // fd is open after all; nothing to hold
  }
}

int above_standard_files(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int reason = errno;
  close(fd);
  hold_closed_standard_files();
  errno = reason;
  return moved;
}

}  // namespace almanac
