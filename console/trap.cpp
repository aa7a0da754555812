// The trap's rules: the exit status of each end, and which ends leave a line.
#include "console/trap.h"

#include <csignal>
#include <exception>

#include "console/argument_answer.h"
#include "console/console_error.h"

namespace almanac {
namespace {

RunEnd end_by_signal(int number) {
  return {128 + number, {}, number};
}

RunEnd end_by(const ConsoleError& error) {
  switch (error.kind()) {
    case ConsoleError::Kind::interrupted:
      return end_by_signal(SIGINT);
    case ConsoleError::Kind::signal:
      return end_by_signal(error.signal_number());
    default:
      return {1, error.what()};
  }
}

std::optional<int> ending_signal_of(const TrapHost& host) {
  return host.ending_signal ? host.ending_signal() : std::nullopt;
}

}  // namespace

RunEnd run_trapped(const std::function<void()>& dialogue, const TrapHost& host) {
  try {
    dialogue();
  } catch (const ConsoleError& error) {
    if (host.keep_screen) host.keep_screen();
    if (const std::optional<int> ending = ending_signal_of(host)) return end_by_signal(*ending);
    return end_by(error);
  } catch (const std::exception& error) {
    // Not one of the console's errors, but the screen is kept all the same.
    if (host.keep_screen) host.keep_screen();
    return {1, error.what()};
  }
  if (const std::optional<int> ending = ending_signal_of(host)) return end_by_signal(*ending);
  return {};
}

std::string message_line(std::string_view program, std::string_view text, bool utf8) {
  return std::string(program) + ": " + on_one_line(text, utf8);
}

}  // namespace almanac
