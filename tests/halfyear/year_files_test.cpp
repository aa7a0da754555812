// The generated year files, checked byte for byte against the calendar as std::chrono sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "calendar/year_class.h"
#include "halfyear/year_file.h"
#include "tests/halfyear/calendar_oracle.h"
#include "tests/halfyear/week_row_printer.h"
#include "tests/support/class_oracle.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each of the 14 files holds 24 quoted week rows with CR LF, as the first year of its class
// has them, and the build wrote exactly what the generator makes, which halfyear reads back.
TEST(YearFiles, HoldTheWeekRowsOfTheirClass) {
  for (int number = 10; number <= 23; ++number) {
    SCOPED_TRACE(number);
    int year = 1583;
    while (oracle_class_number(year) != number) ++year;
    std::string expected;
    for (const std::string& row : oracle_week_rows(year)) expected += '"' + row + "\"\r\n";
    const std::string name = "YEAR" + std::to_string(number) + ".DAT";
    EXPECT_EQ(file_bytes(std::string(HALFYEAR_DATA_DIR) + "/" + name), expected);
    EXPECT_EQ(year_file_text(YearClass::from_number(ClassNumber{number})), expected);
    EXPECT_EQ(read_year_fields(expected).lines,
              year_file_lines(YearClass::from_number(ClassNumber{number})));
  }
}

// One-digit days stand right-aligned, under the second letter of their weekday.
TEST(YearFiles, ClassTenStartsOnSundayAndNeedsFiveWeeksInTheFirstQuarter) {
  const auto lines = year_file_lines(YearClass::from_number(ClassNumber{10}));
  const std::string four_days = "1  2  3  4";
  EXPECT_EQ(lines[0], "   1  2  3  4  5  6  7" + std::string(16, ' ') + four_days +
                          std::string(16, ' ') + four_days);
  EXPECT_EQ(lines[5], std::string(74, ' '));
}

// The generator run itself: into a folder it makes first, as a new build tree has none; and
// its usage and failures, each with its line and status.
TEST(YearFiles, TheGeneratorMakesItsFolderAndSaysWhatFailed) {
  const TempFolder temp;
  const std::filesystem::path made = temp.path() / "new" / "share";
  const ProgramRun run = run_binary(MAKE_YEAR_FILES_BINARY, "", {made.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (int number = 10; number <= 23; ++number) {
    const std::string name = "YEAR" + std::to_string(number) + ".DAT";
    EXPECT_EQ(file_bytes((made / name).string()),
              year_file_text(YearClass::from_number(ClassNumber{number})));
  }

  const std::filesystem::path full = temp.path() / "full";
  std::filesystem::create_directory(full);
  std::filesystem::create_symlink("/dev/full", full / "YEAR12.DAT");
  const std::filesystem::path not_a_folder = made / "YEAR10.DAT";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{}, 2, "usage: make_year_files FOLDER\n"},
      {{"a", "b"}, 2, "usage: make_year_files FOLDER\n"},
      {{not_a_folder.string()},
       1,
       "make_year_files: " + not_a_folder.string() + ": " +
           std::make_error_code(std::errc::not_a_directory).message() + "\n"},
      {{full.string()},
       1,
       "make_year_files: cannot write " + (full / "YEAR12.DAT").string() + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const ProgramRun failed = run_binary(MAKE_YEAR_FILES_BINARY, "", c.args);
    EXPECT_EQ(failed.status, c.status);
    EXPECT_EQ(failed.err, c.err);
  }
}

}  // namespace
}  // namespace almanac
