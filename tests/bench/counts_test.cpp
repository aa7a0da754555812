// The start-up's counted bounds on the real programs: at most 25 system calls for an answer
// given as arguments and 45 for a dialogue in a pipe that answers once (execve in, exit_group out),
// and no C++ exception thrown on a run that ends with status 0. Counts do not move with the
// machine's load, so unlike times they can be held here. Each run is a case of its own, so that
// what one of them cannot check leaves the others checked.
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

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.command.name;
}

constexpr long argument_calls = 25;
constexpr long dialogue_calls = 45;

const Case cases[] = {
    {{"monthview_2000_feb", {MONTHVIEW_BINARY, "2000", "feb"}, ""}, argument_calls},
    {{"monthview_1582", {MONTHVIEW_BINARY, "1582"}, ""}, argument_calls},
    {{"dayfinder_2100_03_01", {DAYFINDER_BINARY, "2100-03-01"}, ""}, argument_calls},
    {{"dayfinder_1989_jul_4", {DAYFINDER_BINARY, "1989", "jul", "4"}, ""}, argument_calls},
    {{"monthview_help", {MONTHVIEW_BINARY, "--help"}, ""}, argument_calls},
    {{"monthview_keys", {MONTHVIEW_BINARY}, "n2000\rjan\rn"}, dialogue_calls},
    {{"dayfinder_keys", {DAYFINDER_BINARY}, "n1989\rjul\r4\rn"}, dialogue_calls},
    {{"halfyear_1990", {HALFYEAR_BINARY, "1990"}, ""}, argument_calls},
    {{"halfyear_keys", {HALFYEAR_BINARY}, "n1990\r n"}, dialogue_calls},
};

class StartUp : public testing::TestWithParam<Case> {};

TEST_P(StartUp, StaysWithinItsSystemCallsWithoutAnException) {
  if (ALMANAC_STATIC_PROGRAMS == 0) GTEST_SKIP() << "the bounds are for static programs";
  const Case& c = GetParam();
  const Counts counts = counted_run(c.command);
  EXPECT_EQ(counts.status, 0);
  if (counts.syscalls < 0) GTEST_SKIP() << "this system does not let a child be traced";
  if (c.most_syscalls) {
    EXPECT_LE(counts.syscalls, *c.most_syscalls);
  }
  if (counts.throws < 0) GTEST_SKIP() << "no __cxa_throw to watch in " << c.command.argv[0];
  EXPECT_EQ(counts.throws, 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, StartUp, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                           return param.param.command.name;
                         });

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
