// Where the displays send their bytes: a file descriptor in the programs, a string in tests.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Sends all of the bytes or throws ConsoleError.
  virtual void write(std::string_view bytes) = 0;
};

// Keeps everything written, for tests to look at.
class StringSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace almanac
