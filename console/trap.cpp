// The trap's rules: the exit status of each end, and which ends leave a line.
#include "console/trap.h"

#include <exception>

#include "console/console_error.h"

namespace almanac {
namespace {

RunEnd end_by(std::string_view name, const ConsoleError& error) {
  switch (error.kind()) {
    case ConsoleError::Kind::interrupted:
      return {130, {}};
    case ConsoleError::Kind::signal:
      return {128 + error.signal_number(), {}};
    default:
      return {1, std::string(name) + ": " + error.what()};
  }
}

}  // namespace

RunEnd run_trapped(std::string_view name, const std::function<void()>& dialogue,
                   const TrapHost& host) {
  try {
    dialogue();
    return {};
  } catch (const ConsoleError& error) {
    if (host.keep_screen) host.keep_screen();
    if (host.ending_signal) {
      if (const std::optional<int> ending = host.ending_signal()) return {128 + *ending, {}};
    }
    return end_by(name, error);
  } catch (const std::exception& error) {
    // Not one of the console's errors, but the screen is kept all the same.
    if (host.keep_screen) host.keep_screen();
    return {1, std::string(name) + ": " + error.what()};
  }
}

}  // namespace almanac
