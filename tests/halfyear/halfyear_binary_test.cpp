// The real halfyear binary in a pipe, started from a folder without year files: it finds them
// beside itself and shows what the dialogue shows on a memory host.
#include <gtest/gtest.h>

#include "tests/halfyear/halfyear_run.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

TEST(HalfYearBinary, FindsItsYearFilesFromAnyFolder) {
  // A refused year, two years, the normal end.
  const std::string keys = "n1582\r1990\r y2000\rxn";
  const TempFolder elsewhere;
  const ProgramRun run = run_binary(HALFYEAR_BINARY, keys, {}, elsewhere.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, halfyear_pages(keys, [](ClassNumber class_number) {
              return year_file_lines(YearClass::from_number(class_number));
            }));
}

}  // namespace
}  // namespace almanac
