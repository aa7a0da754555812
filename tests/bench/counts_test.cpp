// The start-up's counted bounds on the real programs: at most 25 system calls for an answer
// given as arguments and 45 for a dialogue in a pipe that answers once (execve in, exit_group out),
// and no C++ exception thrown on a run that ends with status 0. Counts do not move with the
// machine's load, so unlike times they can be held here.
#include "tools/bench/counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace almanac {
namespace {

struct Case {
  Command command;
  std::optional<long> most_syscalls;  // none: only its exceptions are held
};

std::vector<Case> cases() {
  return {
      {{"monthview 2000 feb", {MONTHVIEW_BINARY, "2000", "feb"}, ""}, 25},
      {{"monthview 1582", {MONTHVIEW_BINARY, "1582"}, ""}, 25},
      {{"dayfinder 2100-03-01", {DAYFINDER_BINARY, "2100-03-01"}, ""}, 25},
      {{"dayfinder 1989 jul 4", {DAYFINDER_BINARY, "1989", "jul", "4"}, ""}, 25},
      {{"monthview --help", {MONTHVIEW_BINARY, "--help"}, ""}, 25},
      {{"monthview, keys", {MONTHVIEW_BINARY}, "n2000\rjan\rn"}, 45},
      {{"dayfinder, keys", {DAYFINDER_BINARY}, "n1989\rjul\r4\rn"}, 45},
      {{"halfyear 1990", {HALFYEAR_BINARY, "1990"}, ""}, 25},
      {{"halfyear, keys", {HALFYEAR_BINARY}, "n1990\r n"}, 45},
  };
}

TEST(Counts, StartUpStaysWithinItsSystemCallsWithoutAnException) {
  if (ALMANAC_STATIC_PROGRAMS == 0) GTEST_SKIP() << "the bounds are for static programs";
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.command.name);
    const Counts counts = counted_run(c.command);
    EXPECT_EQ(counts.status, 0);
    if (counts.syscalls < 0) GTEST_SKIP() << "this system does not let a child be traced";
    if (c.most_syscalls) {
      EXPECT_LE(counts.syscalls, *c.most_syscalls);
    }
    if (counts.throws < 0) GTEST_SKIP() << "no __cxa_throw to watch in " << c.command.argv[0];
    EXPECT_EQ(counts.throws, 0);
  }
}

// The watch sees an exception where one is thrown: input that runs out ends the dialogue
// through the trap.
TEST(Counts, SeesTheExceptionOfARunThatEndsThroughTheTrap) {
  if (ALMANAC_STATIC_PROGRAMS == 0) GTEST_SKIP() << "the bounds are for static programs";
  const Counts counts = counted_run({"dayfinder, input ends", {DAYFINDER_BINARY}, "n1989\r"});
  EXPECT_EQ(counts.status, 1);
  if (counts.throws < 0) GTEST_SKIP() << "no __cxa_throw to watch";
  EXPECT_GE(counts.throws, 1);
}

}  // namespace
}  // namespace almanac
