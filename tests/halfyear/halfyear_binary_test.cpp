// The real halfyear binary in a pipe, started from a folder without year files: it finds them
// beside itself and shows what the dialogue shows on a memory host, also when it is started
// through PATH on a system without /proc.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/halfyear/halfyear_run.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

// What halfyear shows for these keys with the year files that the generator writes.
std::string expected_pages(std::string_view keys) {
  return halfyear_pages(keys, [](ClassNumber class_number) {
    return year_file_lines(YearClass::from_number(class_number));
  });
}

TEST(HalfYearBinary, FindsItsYearFilesFromAnyFolder) {
  // A refused year, two years, the normal end.
  const std::string keys = "n1582\r1990\r y2000\rxn";
  const TempFolder elsewhere;
  const ProgramRun run = run_binary(HALFYEAR_BINARY, keys, {}, elsewhere.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected_pages(keys));
}

// A mount namespace whose /proc is an empty tmpfs, made as root or, where user namespaces are
// allowed, as a user mapped to root; the test is skipped where neither is permitted.
constexpr const char* without_proc = R"(
  for hide in "unshare --mount" "unshare --user --map-root-user --mount"; do
    if $hide sh -c 'mount -t tmpfs none /proc && ! test -e /proc/self' 2>/dev/null; then
      exec $hide sh -c 'mount -t tmpfs none /proc && PATH="$0:$PATH" exec halfyear' "$1"
    fi
  done
  exit 77
)";

TEST(HalfYearBinary, FoundThroughPathWithoutProcItFindsItsYearFiles) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' own runtime needs /proc";
#endif
  const std::string keys = "n1990\r n";
  const TempFolder elsewhere;
  const std::string bin_dir = std::filesystem::path(HALFYEAR_BINARY).parent_path().string();
  const ProgramRun run =
      run_binary("/bin/sh", keys, {"-c", without_proc, "sh", bin_dir}, elsewhere.path());
  if (run.status == 77) GTEST_SKIP() << "no mount namespace with /proc hidden is permitted here";
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected_pages(keys));
}

// An answer opens its year file with a standard file closed: the file must not take that number
// for good, and a closed standard output stays a failure to write.
TEST(HalfYearBinary, AnswersWithAStandardFileClosed) {
  const TempFolder elsewhere;
  const ProgramRun in_closed =
      run_binary("/bin/sh", "", {"-c", "exec \"$0\" 1990 <&-", HALFYEAR_BINARY}, elsewhere.path());
  const ProgramRun in_open = run_binary(HALFYEAR_BINARY, "", {"1990"}, elsewhere.path());
  EXPECT_EQ(in_closed.status, 0) << in_closed.err;
  EXPECT_EQ(in_closed.out, in_open.out);
  const ProgramRun out_closed =
      run_binary("/bin/sh", "", {"-c", "exec \"$0\" 1990 >&-", HALFYEAR_BINARY}, elsewhere.path());
  EXPECT_EQ(out_closed.status, 1);
  EXPECT_EQ(out_closed.err, "halfyear: cannot write to standard output: bad file descriptor\n");
}

}  // namespace
}  // namespace almanac
