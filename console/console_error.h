// The one error type of the console's run-time errors. Each program throws it from wherever the
// error arises and catches it in one place, its trap, which ends the program.
#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <system_error>

namespace almanac {

class ConsoleError : public std::runtime_error {
 public:
  enum class Kind {
    illegal_function_call,  // a position or colour out of range
    overflow,               // a number beyond the single-precision range
    file,                   // a year file missing, unreadable or short
    output,                 // the screen could not be written (a closed pipe, a full disk)
    input_ended,            // no more keys will come
    interrupted,            // Ctrl-C typed
    signal,                 // a terminating signal arrived
  };

  ConsoleError(Kind kind, const std::string& what, int signal_number = 0)
      : std::runtime_error(what), kind_(kind), signal_number_(signal_number) {}

  static ConsoleError illegal_function_call() {
    return {Kind::illegal_function_call, "illegal function call"};
  }
  static ConsoleError overflow() { return {Kind::overflow, "overflow"}; }
  static ConsoleError file(const std::string& what) { return {Kind::file, what}; }
  static ConsoleError output(const std::string& what) { return {Kind::output, what}; }
  static ConsoleError input_ended() { return {Kind::input_ended, "end of input"}; }
  static ConsoleError interrupted() { return {Kind::interrupted, "interrupted"}; }
  static ConsoleError signal(int number) {
    return {Kind::signal, "signal " + std::to_string(number), number};
  }

  Kind kind() const { return kind_; }
  int signal_number() const { return signal_number_; }

 private:
  Kind kind_;
  int signal_number_;
};

// The reason a system call gave, spelled as the rest of a message is: "permission denied",
// lower case but for a word that is upper case through (an "I/O error" stays as it is).
inline std::string error_reason(std::error_code code) {
  std::string reason = code.message();
  if (reason.size() > 1 && std::islower(static_cast<unsigned char>(reason[1]))) {
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

}  // namespace almanac
