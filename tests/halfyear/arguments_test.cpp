// halfyear with its year as an argument, through the binary: both pages of every year compared
// with the pages the dialogue shows for it in a pipe; the refused years and the year files that
// cannot be read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/page_rows.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace almanac {
namespace {

constexpr int prompt_row = 22;  // the pause text on page 1, the repeat question on page 2

class HalfyearArguments : public ::testing::Test {
 protected:
  void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

TEST_F(HalfyearArguments, BothPagesOfEveryYearAreTheDialoguesPages) {
  std::string keys = "n";
  for (int year = 1583; year <= 2100; ++year) keys += std::to_string(year) + "\r y";
  keys.back() = 'n';
  const ProgramRun dialogue = run_binary(HALFYEAR_BINARY, keys);
  ASSERT_EQ(dialogue.status, 0) << dialogue.err;
  const std::vector<PageRows> pages = split_pages(dialogue.out);
  const std::vector<PageRows> first = pages_with(pages, prompt_row, "PRESS SPACE BAR");
  const std::vector<PageRows> second = pages_with(pages, prompt_row, "REPEAT OPERATION");
  ASSERT_EQ(first.size(), 518u);
  ASSERT_EQ(second.size(), 518u);
  for (int year = 1583; year <= 2100; ++year) {
    SCOPED_TRACE(year);
    const auto index = static_cast<std::size_t>(year - 1583);
    const ProgramRun run = run_binary(HALFYEAR_BINARY, "", {std::to_string(year)});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.err, "");
    ASSERT_EQ(run.out, trimmed_without_row(first[index], prompt_row) + "\n" +
                           trimmed_without_row(second[index], prompt_row));
  }
}

TEST_F(HalfyearArguments, RefusesWhatTheDialogueRefuses) {
  struct Case {
    std::string year;
    std::string err;
  };
  const Case cases[] = {
      {"1582", "halfyear: 1582 is not a year from 1583 to 2100\n"},
      {"2101", "halfyear: 2101 is not a year from 1583 to 2100\n"},
      {"1990.5", "halfyear: 1990.5 is not a whole year\n"},
      {"1E39", "halfyear: 1E39 is not a year from 1583 to 2100\n"},
      {"abc", "halfyear: abc is not a year from 1583 to 2100\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const ProgramRun run = run_binary(HALFYEAR_BINARY, "", {c.year});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  const ProgramRun extra = run_binary(HALFYEAR_BINARY, "", {"1990", "jan"});
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.err,
            "halfyear: extra operand 'jan'\nTry 'halfyear --help' for more information.\n");
}

// The binary alone in a folder of its own finds no year files beside it; in the folder, a short
// file of the year's name.
TEST_F(HalfyearArguments, AYearFileThatCannotBeReadEndsWithItsLine) {
  const TempFolder folder;
  const std::filesystem::path binary = folder.path() / "halfyear";
  std::filesystem::copy_file(HALFYEAR_BINARY, binary);
  for (const bool short_file : {false, true}) {
    SCOPED_TRACE(short_file ? "short" : "missing");
    if (short_file) std::ofstream(folder.path() / "YEAR11.DAT") << "\"1\"\n";
    const ProgramRun run = run_binary(binary.string(), "", {"1990"}, folder.path());
    EXPECT_EQ(run.status, 1);
    const std::string start =
        short_file ? "halfyear: cannot read YEAR11.DAT in the current directory: the file ends"
                   : "halfyear: cannot read YEAR11.DAT: not found in the current directory";
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace almanac
