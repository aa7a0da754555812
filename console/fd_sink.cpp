// Writing to a file descriptor in full.
#include "fd_sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console_error.h"

namespace almanac {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor left non-blocking by whoever started us: wait until it takes more.
      pollfd out{fd, POLLOUT, 0};
      if (poll(&out, 1, -1) < 0 && errno != EINTR) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

void FdSink::write(std::string_view bytes) {
  if (broken_) return;
  if (write_all(fd_, bytes)) return;
  const int error = errno;
  broken_ = true;
  throw ConsoleError::output("write error on " + name_ + ": " + std::strerror(error));
}

}  // namespace almanac
