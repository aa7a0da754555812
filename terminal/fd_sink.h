// A byte sink on a file descriptor, such as standard output.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "console/byte_sink.h"
#include "terminal/signal_watch.h"

namespace almanac {

class FdSink : public ByteSink {
 public:
  // `name` names the stream in the error message ("standard output"). signals may be null.
  FdSink(int fd, std::string name, const SignalWatch* signals = nullptr)
      : fd_(fd), name_(std::move(name)), signals_(signals) {}

  // Writes everything, across short writes and interruptions. The first failure (a closed pipe,
  // a vanished terminal) throws a ConsoleError; so does a write that a signal to end the
  // program breaks off, even one blocked on a reader that has stopped reading. After either
  // the sink drops all bytes, so that the trap's last look at the screen cannot fail or block.
  void write(std::string_view bytes) override;

 private:
  int fd_;
  std::string name_;
  const SignalWatch* signals_;
  bool broken_ = false;
};

// Writes all of the bytes to fd; false on an error, with errno set. Short writes and
// interruptions are carried on from, unless `give_up` is given and says so after one; then the
// writing stops with errno EINTR. For the few places that cannot throw.
[[nodiscard]] bool write_all(int fd, std::string_view bytes,
                             const std::function<bool()>& give_up = {});

// Writes text to standard output, for what a program prints without a console (its help, its
// version, the answers given as arguments): true once all of it is written; otherwise false,
// after one line on stderr, "<program>: <what failed>".
[[nodiscard]] bool print_to_stdout(std::string_view program, std::string_view text);

// Writes text to standard error, every message a program leaves. Standard error is the last
// resort: a failure to write there has nowhere left to be told, and the exit status says what
// went wrong already. So SIGPIPE is ignored from then on: a closed pipe there must not turn
// that status into a death by SIGPIPE.
void write_to_stderr(std::string_view text);

}  // namespace almanac
