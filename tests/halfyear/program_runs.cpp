// posix_spawn with a pipe for stdin and files for stdout and stderr, so no output pipe can fill
// up while the test waits for the program.
#include "program_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console.h"
#include "console_error.h"
#include "memory_host.h"
#include "screen_fixture.h"
#include "temp_folder.h"

extern char** environ;

namespace almanac {
namespace {

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Pages end with a line holding only a form feed.
std::vector<std::string> split_pages(const std::string& out) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find("\f\n", start)) != std::string::npos; start = end + 2) {
    pages.push_back(out.substr(start, end - start));
  }
  if (start < out.size()) pages.push_back(out.substr(start));
  return pages;
}

}  // namespace

BinaryRun run_halfyear(const std::filesystem::path& folder, std::string_view keys) {
  const TempFolder streams;
  const std::string out_path = (streams.path() / "out").string();
  const std::string err_path = (streams.path() / "err").string();
  int input[2];
  if (pipe(input) != 0) throw std::runtime_error("pipe failed");
  // The keys go into the pipe before the program starts: they are far fewer than a pipe holds,
  // and a program that ends without reading them all cannot make the write fail.
  const ssize_t written = write(input[1], keys.data(), keys.size());
  close(input[1]);
  if (written != static_cast<ssize_t>(keys.size())) {
    close(input[0]);
    throw std::runtime_error("keys not written");
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[0]);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::string binary = HALFYEAR_BINARY;
  char* argv[] = {binary.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);

  BinaryRun run;
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  run.pages = split_pages(file_text(out_path));
  run.errors = file_text(err_path);
  return run;
}

std::vector<std::string> memory_pages(std::string_view keys, const YearFileLoader& load) {
  MemoryHost host(keys);
  Console console(host, host);
  try {
    halfyear_dialogue(console, load);
  } catch (const ConsoleError&) {
    // The trap keeps the screen as it stands; the pages shown so far are the run's output.
  }
  std::vector<std::string> pages;
  for (const Screen& screen : host.waits()) {
    std::string page = screen_text(screen);
    if (pages.empty() || pages.back() != page) pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace almanac
