// The real dayfinder binary in a pipe: keys on standard input, plain pages on standard output,
// and its exit status, compared with the same dialogue run on a memory host.
#include <gtest/gtest.h>

#include <string>

#include "dayfinder/dayfinder_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/program_run.h"

namespace almanac {
namespace {

TEST(DayfinderPipe, WritesThePagesOfTheDialogueAndItsExitStatus) {
  struct Case {
    const char* label;
    std::string keys;
    int status;
    std::string err;
    std::string line;  // a result line that the pages must show
  };
  const Case cases[] = {
      {"refusals of each answer, two results and the normal end",
       "n1582\r19\r2000\rjAN\r1900\rfeb\r29\r1999\rjan\r1E39\r1999\rjan\r1.5\r"
       "2100\rmar\r1\ry1752\rsep\r14\rn",
       0, "", "September 14 ,1752 is on Thursday"},
      {"input that runs out at the day question", "n2100\rMarch\r", 1, "dayfinder: end of input\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun finished = run_binary(DAYFINDER_BINARY, c.keys);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.err, c.err);
    EXPECT_EQ(finished.out, plain_pages(run_dialogue(dayfinder_dialogue, c.keys).host.waits()));
    EXPECT_NE(finished.out.find(c.line), std::string::npos);
  }
}

}  // namespace
}  // namespace almanac
