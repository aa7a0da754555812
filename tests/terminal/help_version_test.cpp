// --help and --version of the three programs, one table: the whole help text is its fixture,
// and the version comes in the GNU form, the first of the options deciding.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

struct Program {
  std::string name;
  const char* binary;
};

const Program programs[] = {
    {"monthview", MONTHVIEW_BINARY},
    {"halfyear", HALFYEAR_BINARY},
    {"dayfinder", DAYFINDER_BINARY},
};

class HelpAndVersion : public ::testing::Test {
 protected:
  void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

TEST_F(HelpAndVersion, TheHelpTextIsTheFixture) {
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name);
    const ProgramRun help = run_binary(program.binary, "", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(matches_text_fixture(help.out, "help-" + program.name + ".txt"));
    // The first of the options decides, and operands beside it are not looked at.
    EXPECT_EQ(run_binary(program.binary, "", {"-h", "-V"}).out, help.out);
    EXPECT_EQ(run_binary(program.binary, "", {"2000", "-h"}).out, help.out);
  }
}

TEST_F(HelpAndVersion, TheVersionIsInTheGnuForm) {
  for (const Program& program : programs) {
    const std::string version = program.name +
                                " (almanac) " ALMANAC_VERSION
                                "\n"
                                "Copyright (C) the almanac authors\n"
                                "License MIT <https://opensource.org/licenses/MIT>.\n";
    for (const char* option : {"-V", "--version", "--vers"}) {
      SCOPED_TRACE(program.name + " " + option);
      const ProgramRun run = run_binary(program.binary, "", {option});
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out, version);
    }
  }
}

}  // namespace
}  // namespace almanac
