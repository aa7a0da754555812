// The real monthview binary in a pipe: keys on standard input, plain pages on standard output,
// and its exit status, compared with the same dialogue run on a memory host.
#include <gtest/gtest.h>

#include <string>

#include "monthview/monthview_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/program_run.h"

namespace almanac {
namespace {

TEST(MonthviewPipe, WritesThePagesOfTheDialogueAndItsExitStatus) {
  struct Case {
    const char* label;
    std::string keys;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"the refused years, a refused month, two pages and the normal end",
       "n1581\r1E39\r1999.5\r1999\rjAN\r2100\rFeb\ry1582\roct\rn", 0, ""},
      {"input that runs out at the month prompt", "n2000\r", 1, "monthview: end of input\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun finished = run_binary(MONTHVIEW_BINARY, c.keys);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.err, c.err);
    EXPECT_EQ(finished.out, plain_pages(run_dialogue(monthview_dialogue, c.keys).host.waits()));
  }
}

// What reads the pipe gets UTF-8 whatever the locale and the terminal say.
TEST(MonthviewPipe, PagesStayUtf8OutsideAUtf8Locale) {
  const std::string keys = "n2000\rfeb\rn";
  const ProgramRun finished =
      run_binary("/usr/bin/env", keys, {"LC_ALL=C", "TERM=dumb", MONTHVIEW_BINARY});
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.out, plain_pages(run_dialogue(monthview_dialogue, keys).host.waits()));
  EXPECT_NE(finished.out.find("\u2554"), std::string::npos);  // the page's corner
}

}  // namespace
}  // namespace almanac
