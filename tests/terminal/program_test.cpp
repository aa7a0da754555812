// run_program at the end of pipes, through the probe program: arguments, exit statuses, the
// trap's line on stderr, the pages on stdout, closed standard files and a terminating signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_error.h"
#include "console/key_decoder.h"
#include "console/memory_host.h"
#include "console/plain_display.h"
#include "terminal/fd_sink.h"
#include "tests/support/polling.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/probe_dialogue.h"

extern char** environ;

namespace almanac {
namespace {

// The probe with its stdin, stdout and stderr on pipes.
struct Probe {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;

  // keys go in before the start; keep_input leaves stdin open after them, close_output
  // closes the reading end of stdout before the probe writes anything; nonblocking_output
  // gives it a stdout that does not block, as a reader may have set it.
  Probe(std::vector<std::string> args, const std::string& keys, bool keep_input, bool close_output,
        bool nonblocking_output = false) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return;
    if (nonblocking_output) fcntl(out_pipe[1], F_SETFL, O_NONBLOCK);
    if (write(in_pipe[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
      posix_spawn_file_actions_addclose(&actions, fd);
    }
    args.insert(args.begin(), "probe");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (close_output) close(out_pipe[0]);
    if (posix_spawn(&pid, PROBE_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    in = in_pipe[1];
    if (!keep_input) close_input();
    out = close_output ? -1 : out_pipe[0];
    err = err_pipe[0];
  }

  // Reads stdout until it holds `text`, when the probe waits at that prompt; false if it ends
  // or the deadline passes first.
  [[nodiscard]] bool read_until(const std::string& text) const {
    return almanac::read_until(out, text);
  }

  void close_input() {
    if (in >= 0) close(in);
    in = -1;
  }

  ProgramRun finish() {
    ProgramRun finished;
    if (out >= 0) finished.out = read_to_end(out);
    finished.err = read_to_end(err);
    close_input();
    if (out >= 0) close(out);
    close(err);
    finished.status = pid > 0 ? wait_for_status(pid) : -1;
    return finished;
  }
};

ProgramRun run_probe(const std::vector<std::string>& args, const std::string& keys) {
  return run_binary(PROBE_BINARY, keys, args);
}

// The pages the plain host writes for the probe dialogue on these keys, its trap included.
std::string expected_pages(std::string_view keys) {
  MemoryHost host;
  while (const std::optional<DecodedKey> key = decode_key(keys, true)) {
    host.press(key->key);
    keys.remove_prefix(key->used);
  }
  Console console(host, host);
  try {
    probe_dialogue(console);
  } catch (const ConsoleError&) {
    console.end_program();
  }
  std::string pages;
  std::string last;
  for (const Screen& screen : host.waits()) {
    const std::string page = plain_page(screen);
    if (page != last) pages += page;
    last = page;
  }
  return pages;
}

TEST(Program, ArgumentsOnly) {
  const std::string usage_start = "Usage: probe";
  const std::string try_help = "Try 'probe --help' for more information.\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_start;
    std::string err_start;
  };
  const Case cases[] = {
      {{"--help"}, 0, usage_start, ""},
      {{"--version"}, 0, std::string("probe ") + ALMANAC_VERSION + " (almanac)\n", ""},
      {{"--colour"}, 2, "", "probe: unrecognized option '--colour'\n" + try_help},
      {{"--help", "--version"}, 0, usage_start, ""},
      {{"monthview"}, 2, "", "probe: extra operand 'monthview'\n" + try_help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const ProgramRun finished = run_probe(c.args, "");
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.out.substr(0, c.out_start.size()), c.out_start);
    EXPECT_EQ(finished.out.empty(), c.out_start.empty());
    EXPECT_EQ(finished.err.substr(0, c.err_start.size()), c.err_start);
    EXPECT_EQ(finished.err.empty(), c.err_start.empty());
  }
  const ProgramRun help = run_probe({"--help"}, "");
  EXPECT_NE(help.out.find("a probe of the terminal and plain hosts"), std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
}

TEST(Program, InAPipeWritesThePagesAndEndsWithItsStatus) {
  struct Case {
    const char* label;
    std::string keys;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"a normal end", "njan\r\x01y\x1b[Cmar\rkn", 0, ""},
      {"an illegal function call", "yjan\rke", 1, "probe: illegal function call\n"},
      {"the end of input", "nja", 1, "probe: end of input\n"},
      {"Ctrl-C", "nja\x03jan\r", 130, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun finished = run_probe({}, c.keys);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.err, c.err);
    EXPECT_EQ(finished.out, expected_pages(c.keys));
    EXPECT_EQ(finished.out.find('\x1b'), std::string::npos);
  }
}

// A reader that closes the pipe early, before the first page or after some, ends the program
// quietly as SIGPIPE ends a filter: 128 + SIGPIPE, nothing on stderr.
TEST(Program, AReaderThatClosesThePipeEndsTheRunQuietly) {
  const ProgramRun at_once = Probe({}, "njan\r", false, true).finish();
  EXPECT_EQ(at_once.status, 128 + SIGPIPE);
  EXPECT_EQ(at_once.err, "");

  Probe probe({}, "n", true, false);
  ASSERT_TRUE(probe.read_until("NAME?"));
  close(probe.out);
  probe.out = -1;
  ASSERT_EQ(write(probe.in, "jan\r", 4), 4);
  const ProgramRun later = probe.finish();
  EXPECT_EQ(later.status, 128 + SIGPIPE);
  EXPECT_EQ(later.err, "");
}

// With SIGPIPE ignored by whoever started it, a closed pipe is a write error like any other.
TEST(Program, ABrokenPipeWithSigpipeIgnoredIsAWriteError) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  Probe probe({}, "njan\r", false, true);
  sigaction(SIGPIPE, &before, nullptr);
  const ProgramRun finished = probe.finish();
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "probe: cannot write to standard output: broken pipe\n");
}

// The probe started with its standard files set up by `arrange` (stdin on /dev/null, stdout and
// stderr on files to begin with), and what it wrote on stderr.
ProgramRun run_probe_arranged(const std::function<void(posix_spawn_file_actions_t*)>& arrange) {
  const TempFolder streams;
  const std::string out_path = (streams.path() / "out").string();
  const std::string err_path = (streams.path() / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT, 0600);
  arrange(&actions);
  char name[] = "probe";
  char* argv[] = {name, nullptr};
  pid_t pid = -1;
  ProgramRun finished;
  if (posix_spawn(&pid, PROBE_BINARY, &actions, nullptr, argv, environ) == 0) {
    finished.status = wait_for_status(pid);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream err(err_path);
  std::getline(err, finished.err);
  return finished;
}

// A closed descriptor must not be taken for the files the program opens itself (with stdin
// closed the probe once read its own signal pipe and waited for ever), and a closed stderr pipe
// must not turn the end into a death by SIGPIPE.
TEST(Program, ClosedStandardFilesEndTheRunAsAFailure) {
  int broken[2];
  ASSERT_EQ(pipe(broken), 0);
  close(broken[0]);
  struct Case {
    const char* label;
    std::function<void(posix_spawn_file_actions_t*)> arrange;
    std::string err;
  };
  const Case cases[] = {
      {"stdin closed",
       [](posix_spawn_file_actions_t* actions) { posix_spawn_file_actions_addclose(actions, 0); },
       "probe: end of input"},
      {"stdout closed",
       [](posix_spawn_file_actions_t* actions) { posix_spawn_file_actions_addclose(actions, 1); },
       "probe: cannot write to standard output: bad file descriptor"},
      {"stdout full",
       [](posix_spawn_file_actions_t* actions) {
         posix_spawn_file_actions_addopen(actions, 1, "/dev/full", O_WRONLY, 0);
       },
       "probe: cannot write to standard output: no space left on device"},
      {"stderr a pipe nobody reads",
       [&](posix_spawn_file_actions_t* actions) {
         posix_spawn_file_actions_adddup2(actions, broken[1], 2);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun finished = run_probe_arranged(c.arrange);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.err, c.err);
  }
  close(broken[1]);
}

// With no descriptor left for its signal pipe the probe cannot begin: it says so and fails.
TEST(Program, ARunThatCannotBeginEndsWithItsReason) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' own checks need descriptors too";
#endif
  const ProgramRun finished =
      run_binary("/bin/sh", "", {"-c", "ulimit -n 4 && exec \"$0\"", PROBE_BINARY});
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "probe: cannot make the signal pipe: too many open files\n");
}

// A signal that was ignored when the program started (nohup) stays ignored.
TEST(Program, ASignalIgnoredAtTheStartStaysIgnored) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  Probe probe({}, "n", true, false);
  sigaction(SIGHUP, &before, nullptr);
  ASSERT_TRUE(probe.read_until("NAME?"));
  kill(probe.pid, SIGHUP);
  probe.close_input();
  const ProgramRun finished = probe.finish();
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "probe: end of input\n");
}

// The process's exit status once it has ended, reaped here; -1 if it is still there after the
// polling time, or did not exit.
int exit_status_when_ended(pid_t pid) {
  int wait_status = 0;
  if (!poll_until([&] { return waitpid(pid, &wait_status, WNOHANG) == pid; })) return -1;
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

// A program blocked writing to a reader that has stopped reading still ends on SIGTERM, at once
// and with its status, without the reader reading on.
TEST(Program, ASignalEndsAWriteBlockedOnAStalledReader) {
  std::string keys = "n";
  for (int pass = 0; pass < 100; ++pass) keys += "a\rky";
  if (!kernel_names_wait_channels()) GTEST_SKIP() << "the kernel names no wait channels";
  Probe probe({}, keys, true, false);
  EXPECT_TRUE(poll_until([&] {
    return wait_channel(probe.pid).find("pipe_write") != std::string::npos;
  })) << "the probe never waited in a write";
  kill(probe.pid, SIGTERM);
  const int status = exit_status_when_ended(probe.pid);
  const ProgramRun finished = probe.finish();  // reads what is left; reaps it if still there
  EXPECT_EQ(status, 128 + SIGTERM) << "once read, it ended with " << finished.status;
  EXPECT_EQ(finished.err, "");
}

// A stdout left non-blocking by its reader, who reads late: the program waits for the pipe to
// take more in poll, sleeping rather than spinning, and every byte arrives.
TEST(Program, ANonBlockingStdoutGetsEveryByteWithoutSpinning) {
  if (!kernel_names_wait_channels()) GTEST_SKIP() << "the kernel names no wait channels";
  std::string keys = "n";
  for (int pass = 0; pass < 100; ++pass) keys += "a\rky";
  const ProgramRun blocking = run_probe({}, keys);
  Probe probe({}, keys, false, false, true);
  // Full, as the pipe counts it: its pages may be part empty, so well before all its bytes.
  const int half = fcntl(probe.out, F_GETPIPE_SZ) / 2;
  int queued = 0;
  EXPECT_TRUE(poll_until([&] {
    return ioctl(probe.out, FIONREAD, &queued) == 0 && queued >= half &&
           wait_channel(probe.pid).find("poll") != std::string::npos;
  })) << "the probe never slept with the pipe full: "
      << wait_channel(probe.pid) << ", " << queued << " bytes in the pipe";
  const ProgramRun finished = probe.finish();
  EXPECT_EQ(finished.status, blocking.status);
  EXPECT_EQ(finished.err, blocking.err);
  EXPECT_EQ(finished.out.size(), blocking.out.size());
  EXPECT_EQ(finished.out, blocking.out);
}

// The same on a terminal that has stopped reading (a frozen window): neither the broken-off
// frame nor the restore of the terminal waits for it.
TEST(Program, ASignalEndsTheRunOnATerminalThatStoppedReading) {
  if (!kernel_names_wait_channels()) GTEST_SKIP() << "the kernel names no wait channels";
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TERM", "xterm", 1);
    char name[] = "probe";
    char* argv[] = {name, nullptr};
    execv(PROBE_BINARY, argv);
    _exit(127);
  }
  EXPECT_TRUE(read_until(terminal, "COLOR MONITOR")) << "the probe never asked";
  std::string keys = "n";
  for (int pass = 0; pass < 300; ++pass) keys += "a\rky";
  EXPECT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  // Read no more: the probe fills the terminal's buffer and waits in a write, not for keys.
  EXPECT_TRUE(poll_until([&] {
    const std::string function = wait_channel(pid);
    return !function.empty() && function != "0" && function.find("poll") == std::string::npos;
  })) << "the probe never waited in a write";
  kill(pid, SIGTERM);
  const int status = exit_status_when_ended(pid);
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(terminal);
  EXPECT_EQ(status, 128 + SIGTERM) << "still waiting for the terminal";
}

TEST(Program, ATerminatingSignalEndsTheWaitForAKey) {
  for (const int number : {SIGTERM, SIGPIPE}) {
    SCOPED_TRACE(number);
    Probe probe({}, "n", true, false);
    ASSERT_TRUE(probe.read_until("NAME?"));
    kill(probe.pid, number);
    const ProgramRun finished = probe.finish();
    EXPECT_EQ(finished.status, 128 + number);
    EXPECT_EQ(finished.err, "");
  }
}

// What a program prints without a console: all of it, or one line that says what failed.
TEST(Program, PrintingToStdoutSaysWhatFailed) {
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    _exit(print_to_stdout("probe", "some help\n") ? 0 : 1);
  }
  close(err[1]);
  const std::string said = read_to_end(err[0]);
  close(err[0]);
  EXPECT_EQ(wait_for_status(pid), 1);
  EXPECT_EQ(said, "probe: cannot write to standard output: no space left on device\n");
}

}  // namespace
}  // namespace almanac
