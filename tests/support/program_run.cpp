// posix_spawn with a pipe for standard input and files for standard output and error, so no
// output pipe can fill up while the test waits for the program.
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/polling.h"
#include "tests/support/temp_folder.h"

extern char** environ;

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
  int wait_status = 0;
  pid_t waited = 0;
  if (!poll_until([&] { return (waited = waitpid(pid, &wait_status, WNOHANG)) != 0; })) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  if (waited != pid) return -1;
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  return WIFSIGNALED(wait_status) ? 128 + WTERMSIG(wait_status) : -1;
}

ProgramRun run_binary(const std::string& binary, std::string_view keys,
                      const std::vector<std::string>& args, const std::filesystem::path& folder) {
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
  // Nothing of the test's own goes with it: the program starts with three descriptors, as
  // from a shell.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<std::string> words{binary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);

  ProgramRun run;
  run.status = wait_for_status(pid);
  run.out = file_text(out_path);
  run.err = file_text(err_path);
  return run;
}

}  // namespace almanac
