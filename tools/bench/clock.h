// The benchmark's one clock: seconds on a monotonic clock, as a double for easy ratios.
#pragma once

#include <chrono>

namespace almanac {

inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace almanac
