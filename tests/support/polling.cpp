// Polling with a deadline, and what /proc says a process waits in.
#include "tests/support/polling.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace almanac {

bool poll_until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::string wait_channel(pid_t pid) {
  std::string function;
  std::ifstream("/proc/" + std::to_string(pid) + "/wchan") >> function;
  return function;
}

}  // namespace almanac
