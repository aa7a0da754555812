// A byte sink on a file descriptor, such as standard output.
#pragma once

#include <string>
#include <utility>

#include "byte_sink.h"

namespace almanac {

class FdSink : public ByteSink {
 public:
  // `name` names the stream in the error message ("standard output").
  FdSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

  // Writes everything, across short writes and interruptions. The first failure (a closed pipe,
  // a vanished terminal) throws a ConsoleError; after it the sink drops all bytes, so that the
  // trap's last look at the screen cannot fail a second time.
  void write(std::string_view bytes) override;

 private:
  int fd_;
  std::string name_;
  bool broken_ = false;
};

// Writes all of the bytes to fd; false on an error. For the few places that cannot throw.
[[nodiscard]] bool write_all(int fd, std::string_view bytes);

}  // namespace almanac
