// Writing to a file descriptor in full.
#include "terminal/fd_sink.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "console/console_error.h"
#include "console/trap.h"
#include "terminal/locale_charset.h"

namespace almanac {

bool write_all(int fd, std::string_view bytes, const std::function<bool()>& give_up) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor left non-blocking by whoever started us: wait until it takes more.
      pollfd out{fd, POLLOUT, 0};
      n = poll(&out, 1, -1) < 0 ? -1 : 0;
    }
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      if (bytes.empty()) break;
    } else if (errno != EINTR) {
      return false;
    }
    // Cut short or interrupted: perhaps by a signal that ends the program.
    if (give_up && give_up()) {
      errno = EINTR;
      return false;
    }
  }
  return true;
}

namespace {

// What a failed write says: "cannot write to standard output: no space left on device".
std::string write_failure(std::string_view stream, int error) {
  return "cannot write to " + std::string(stream) + ": " +
         error_reason(std::error_code(error, std::generic_category()));
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): who says it, then what, as the line reads
bool print_to_stdout(std::string_view program, std::string_view text) {
  if (write_all(STDOUT_FILENO, text)) return true;
  write_to_stderr(message_line(program, write_failure("standard output", errno), locale_is_utf8()) +
                  "\n");
  return false;
}

void write_to_stderr(std::string_view text) {
  if (text.empty()) return;
  (void)signal(SIGPIPE, SIG_IGN);  // cannot fail for a valid signal
  static_cast<void>(write_all(STDERR_FILENO, text));
}

void FdSink::write(std::string_view bytes) {
  if (broken_) return;
  const auto ending = [this] { return signals_ && signals_->ending(); };
  if (write_all(fd_, bytes, ending)) return;
  const int error = errno;
  broken_ = true;
  if (ending()) throw ConsoleError::signal(*signals_->ending());
  throw ConsoleError::output(write_failure(name_, error));
}

}  // namespace almanac
