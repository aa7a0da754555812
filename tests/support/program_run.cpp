// Standard output and error go to files, so no output pipe can fill up while the test waits for
// the program.
#include "tests/support/program_run.h"

#include <fstream>
#include <sstream>

#include "tests/support/polling.h"
#include "tests/support/temp_folder.h"
#include "tools/spawn/child_process.h"

namespace almanac {
namespace {

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int wait_for_status(pid_t pid) {
  return wait_for_exit(pid, test_deadline);
}

ProgramRun run_binary(const std::string& binary, std::string_view keys,
                      const std::vector<std::string>& args, const std::filesystem::path& folder) {
  const TempFolder streams;
  ChildPlan plan(binary, args);
  plan.input = keys;
  plan.folder = folder;
  plan.out = StandardFile::opened(streams.path() / "out");
  plan.err = StandardFile::opened(streams.path() / "err");
  ProgramRun run;
  run.status = ChildProcess(plan).wait(test_deadline);
  run.out = file_text(streams.path() / "out");
  run.err = file_text(streams.path() / "err");
  return run;
}

}  // namespace almanac
