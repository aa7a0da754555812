// The real dayfinder binary in a pipe: keys on standard input, plain pages on standard output,
// and its exit status, compared with the same dialogue run on a memory host.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "dialogue_run.h"

extern char** environ;

namespace almanac {
namespace {

struct Finished {
  std::string out;
  std::string err;
  int status = -1;
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// The keys go into the input pipe before the program starts, so it can never leave them unread
// while this side is still writing; they fit in a pipe's buffer. Standard error is read after
// standard output ends, which holds as long as the program writes little there.
Finished run_dayfinder(const std::string& keys) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  if (write(in[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return {};
  close(in[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  for (int fd : {in[0], out[0], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  char* const argv[] = {const_cast<char*>("dayfinder"), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, DAYFINDER_BINARY, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);

  Finished finished;
  if (spawned == 0) {
    finished.out = read_all(out[0]);
    finished.err = read_all(err[0]);
    int wait_status = 0;
    if (waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status)) {
      finished.status = WEXITSTATUS(wait_status);
    }
  }
  close(out[0]);
  close(err[0]);
  return finished;
}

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
    const Finished finished = run_dayfinder(c.keys);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.err, c.err);
    EXPECT_EQ(finished.out, plain_pages(run_dialogue(c.keys).host.waits()));
    EXPECT_NE(finished.out.find(c.line), std::string::npos);
  }
}

}  // namespace
}  // namespace almanac
