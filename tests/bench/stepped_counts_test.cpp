// The instructions of a run counted by single steps, where there is no hardware counter: a
// stepped run must count the same system calls and exceptions as a run that stops at its calls
// alone, and the floor, a static C program that does nothing, must come to some tens of
// thousands of instructions (37,889 with Debian 12's C library): not its calls, not twice its
// steps.
#include <gtest/gtest.h>

#include <string>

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

TEST(SteppedCounts, TheFloorComesToItsBandWithItsSystemCalls) {
  if (std::string(STATIC_TRUE_BINARY).empty()) GTEST_SKIP() << "no static C program built";
  const auto [calls, steps] = counted_both_ways({"static true", {STATIC_TRUE_BINARY}, ""});
  EXPECT_EQ(steps.status, 0);
  if (calls.syscalls < 0) GTEST_SKIP() << "this system does not let a child be traced";
  if (!steps.stepped) GTEST_SKIP() << "single steps are counted on x86-64 alone";
  EXPECT_EQ(steps.syscalls, calls.syscalls);
  EXPECT_GE(steps.instructions, 25'000);
  EXPECT_LE(steps.instructions, 60'000);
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
