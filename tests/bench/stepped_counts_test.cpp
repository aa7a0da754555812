// The instructions of a run counted by single steps, where there is no hardware counter: a
// stepped run must count the same system calls and exceptions as a run that stops at its calls
// alone, and the floor, a static C program that does nothing, must come to some thousands of
// instructions in an empty environment: not its calls, not twice its steps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tools/bench/counts.h"

namespace almanac {
namespace {

struct Both {
  Counts stopped_at_calls;
  Counts stepped;
};

Both counted_both_ways(const Command& command) {
  return {counted_run(command), counted_run(command, InstructionSource::steps)};
}

// The C library's start walks the environment once for each of its tunables, so the floor's
// count grows with the caller's environment (a package build sets dozens more): it is counted in
// an empty one, and the caller's is put back after.
class EmptyEnvironment {
 public:
  EmptyEnvironment() {
    for (char** entry = environ; *entry != nullptr; ++entry) saved_.emplace_back(*entry);
    clearenv();
  }
  EmptyEnvironment(const EmptyEnvironment&) = delete;
  EmptyEnvironment& operator=(const EmptyEnvironment&) = delete;
  ~EmptyEnvironment() {
    for (const std::string& entry : saved_) {
      const std::size_t equals = entry.find('=');
      if (equals == std::string::npos) continue;
      setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
    }
  }

 private:
  std::vector<std::string> saved_;
};

TEST(SteppedCounts, TheFloorComesToItsBandWithItsSystemCalls) {
  if (std::string(STATIC_TRUE_BINARY).empty()) GTEST_SKIP() << "no static C program built";
  const EmptyEnvironment empty;
  const auto [calls, steps] = counted_both_ways({"static true", {STATIC_TRUE_BINARY}, ""});
  EXPECT_EQ(steps.status, 0);
  if (calls.syscalls < 0) GTEST_SKIP() << "this system does not let a child be traced";
  if (!steps.stepped) GTEST_SKIP() << "single steps are counted on x86-64 alone";
  EXPECT_EQ(steps.syscalls, calls.syscalls);
  // 10,777 with Debian 12's C library.
  EXPECT_GE(steps.instructions, 5'000);
  EXPECT_LE(steps.instructions, 15'000);
}

// Input that runs out at once ends the dialogue through the trap, after a thrown exception.
TEST(SteppedCounts, AThrowingRunKeepsItsSystemCallsAndItsException) {
  if (ALMANAC_STATIC_PROGRAMS == 0) GTEST_SKIP() << "the figures are for static programs";
  const auto [calls, steps] = counted_both_ways({"dayfinder, no input", {DAYFINDER_BINARY}, ""});
  EXPECT_EQ(steps.status, 1);
  EXPECT_EQ(steps.status, calls.status);
  if (calls.syscalls < 0) GTEST_SKIP() << "this system does not let a child be traced";
  if (!steps.stepped) GTEST_SKIP() << "single steps are counted on x86-64 alone";
  EXPECT_EQ(steps.syscalls, calls.syscalls);
  if (calls.throws < 0) GTEST_SKIP() << "no __cxa_throw to watch";
  EXPECT_GE(steps.throws, 1);
  EXPECT_EQ(steps.throws, calls.throws);
}

}  // namespace
}  // namespace almanac
