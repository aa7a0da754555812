// run_program at the end of pipes, through the probe program: arguments, exit statuses, the
// trap's line on stderr, the pages on stdout, closed standard files and a terminating signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_error.h"
#include "console/memory_host.h"
#include "console/plain_display.h"
#include "terminal/fd_sink.h"
#include "tests/support/polling.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/probe_dialogue.h"
#include "tools/spawn/child_process.h"

namespace almanac {
namespace {

// The probe with its stdin, stdout and stderr on pipes.
struct Probe {
  ChildProcess child;

  // keys go in before the start; keep_input leaves stdin open after them, close_output
  // closes the reading end of stdout before the probe writes anything.
  Probe(std::vector<std::string> args, const std::string& keys, bool keep_input, bool close_output)
      : child(plan(std::move(args), keys, keep_input, close_output)) {}

  static ChildPlan plan(std::vector<std::string> args, const std::string& keys, bool keep_input,
                        bool close_output) {
    ChildPlan plan(PROBE_BINARY, std::move(args));
    plan.name = "probe";
    plan.input = keys;
    plan.keep_input = keep_input;
    plan.out = close_output ? StandardFile::unread() : StandardFile::piped();
    plan.err = StandardFile::piped();
    return plan;
  }

  pid_t pid() const { return child.pid(); }

  // Reads stdout until it holds `text`, when the probe waits at that prompt; false if it ends
  // or the deadline passes first.
  [[nodiscard]] bool read_until(const std::string& text) const {
    return almanac::read_until(child.out(), text);
  }

  ProgramRun finish() {
    ProgramRun finished;
    if (child.out() >= 0) finished.out = read_to_end(child.out());
    finished.err = read_to_end(child.err());
    child.close_in();
    child.close_out();
    child.close_err();
    finished.status = child.wait(test_deadline);
    return finished;
  }
};

ProgramRun run_probe(const std::vector<std::string>& args, const std::string& keys) {
  return run_binary(PROBE_BINARY, keys, args);
}

// The pages the plain host writes for the probe dialogue on these keys, its trap included.
std::string expected_pages(std::string_view keys) {
  MemoryHost host;
  host.feed(keys);
  Console console(host, host);
  try {
    probe_dialogue(console);
  } catch (const ConsoleError&) {
    console.end_program();
  }
  return plain_pages(host.waits());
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
      {{"--version"}, 0, std::string("probe (almanac) ") + ALMANAC_VERSION + "\n", ""},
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

// In a UTF-8 locale an operand's bytes that are no part of a character reach stderr as '?', as
// its controls do: none of them can reach the terminal.
TEST(Program, AnOperandShowsInItsMessageWithoutBytesATerminalWouldTakeIn) {
  struct Case {
    std::string operand;
    std::string shown;
  };
  const Case cases[] = {
      {"\23331mX", "?31mX"},  // the 8-bit CSI (octal: a hex escape would take in the 3)
      {"\xff\xfe", "??"},
      {"ab\xc3", "ab?"},
      {"\xc3\xa9t\xc3\xa9\x1b[2J", "\xc3\xa9t\xc3\xa9?[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ChildPlan plan(PROBE_BINARY, {"--", c.operand});
    plan.name = "probe";
    plan.environment = {"LC_ALL=C.UTF-8"};
    plan.err = StandardFile::piped();
    ChildProcess child(plan);
    const std::string err = read_to_end(child.err());
    EXPECT_EQ(child.wait(test_deadline), 2);
    EXPECT_EQ(err,
              "probe: extra operand '" + c.shown + "'\nTry 'probe --help' for more information.\n");
  }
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
  probe.child.close_out();
  ASSERT_EQ(write(probe.child.in(), "jan\r", 4), 4);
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

// The probe started with its standard files changed by `arrange` from stdin on /dev/null and
// stdout and stderr on files, and the first line it wrote on stderr.
ProgramRun run_probe_arranged(const std::function<void(ChildPlan&)>& arrange) {
  const TempFolder streams;
  const std::filesystem::path err_path = streams.path() / "err";
  ChildPlan plan(PROBE_BINARY);
  plan.name = "probe";
  plan.in = StandardFile::opened("/dev/null", O_RDONLY);
  plan.out = StandardFile::opened(streams.path() / "out");
  plan.err = StandardFile::opened(err_path);
  arrange(plan);
  ProgramRun finished;
  finished.status = ChildProcess(plan).wait(test_deadline);
  std::ifstream err(err_path);
  std::getline(err, finished.err);
  return finished;
}

// A closed descriptor must not be taken for the files the program opens itself (with stdin
// closed the probe once read its own signal pipe and waited for ever), and a closed stderr pipe
// must not turn the end into a death by SIGPIPE.
TEST(Program, ClosedStandardFilesEndTheRunAsAFailure) {
  struct Case {
    const char* label;
    std::function<void(ChildPlan&)> arrange;
    std::string err;
  };
  const Case cases[] = {
      {"stdin closed", [](ChildPlan& plan) { plan.in = StandardFile::closed(); },
       "probe: end of input"},
      {"stdout closed", [](ChildPlan& plan) { plan.out = StandardFile::closed(); },
       "probe: cannot write to standard output: bad file descriptor"},
      {"stdout full",
       [](ChildPlan& plan) { plan.out = StandardFile::opened("/dev/full", O_WRONLY); },
       "probe: cannot write to standard output: no space left on device"},
      {"stderr a pipe nobody reads", [](ChildPlan& plan) { plan.err = StandardFile::unread(); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun finished = run_probe_arranged(c.arrange);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.err, c.err);
  }
}

// A mistake on the command line told to a stderr nobody reads: the status stays the mistake's,
// not a death by SIGPIPE, as for the dialogue's line above.
TEST(Program, AMistakeToAStderrNobodyReadsKeepsItsStatus) {
  ChildPlan plan(PROBE_BINARY, {"--bogus"});
  plan.name = "probe";
  plan.err = StandardFile::unread();
  EXPECT_EQ(ChildProcess(plan).wait(test_deadline), 2);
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
  kill(probe.pid(), SIGHUP);
  probe.child.close_in();
  const ProgramRun finished = probe.finish();
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "probe: end of input\n");
}

// How the process ended, once it has, reaped here: "signal 15", "exit 1"; "still running" after
// the polling time.
std::string how_it_ended(pid_t pid) {
  int wait_status = 0;
  if (!poll_until([&] { return waitpid(pid, &wait_status, WNOHANG) == pid; })) {
    return "still running";
  }
  if (WIFSIGNALED(wait_status)) return "signal " + std::to_string(WTERMSIG(wait_status));
  return "exit " + std::to_string(WEXITSTATUS(wait_status));
}

std::string by_signal(int number) {
  return "signal " + std::to_string(number);
}

// A program blocked writing to a reader that has stopped reading still ends on SIGTERM, at once
// and with its status, without the reader reading on.
TEST(Program, ASignalEndsAWriteBlockedOnAStalledReader) {
  std::string keys = "n";
  for (int pass = 0; pass < 100; ++pass) keys += "a\rky";
  if (!kernel_names_wait_channels()) GTEST_SKIP() << "the kernel names no wait channels";
  Probe probe({}, keys, true, false);
  EXPECT_TRUE(poll_until([&] {
    return wait_channel(probe.pid()).find("pipe_write") != std::string::npos;
  })) << "the probe never waited in a write";
  kill(probe.pid(), SIGTERM);
  const std::string ended = how_it_ended(probe.pid());
  const ProgramRun finished = probe.finish();  // reads what is left; reaps it if still there
  EXPECT_EQ(ended, by_signal(SIGTERM)) << "once read, it ended with " << finished.status;
  EXPECT_EQ(finished.err, "");
}

// A stdout left non-blocking by its reader, who reads late: the program waits for the pipe to
// take more in poll, sleeping rather than spinning, and every byte arrives.
TEST(Program, ANonBlockingStdoutGetsEveryByteWithoutSpinning) {
  if (!kernel_names_wait_channels()) GTEST_SKIP() << "the kernel names no wait channels";
  std::string keys = "n";
  for (int pass = 0; pass < 100; ++pass) keys += "a\rky";
  const ProgramRun blocking = run_probe({}, keys);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
  ChildPlan plan = Probe::plan({}, keys, false, false);
  plan.out = StandardFile::duplicate(out[1]);
  ChildProcess child(plan);
  close(out[1]);
  // Full, as the pipe counts it: its pages may be part empty, so well before all its bytes.
  const int half = fcntl(out[0], F_GETPIPE_SZ) / 2;
  int queued = 0;
  EXPECT_TRUE(poll_until([&] {
    return ioctl(out[0], FIONREAD, &queued) == 0 && queued >= half &&
           wait_channel(child.pid()).find("poll") != std::string::npos;
  })) << "the probe never slept with the pipe full: "
      << wait_channel(child.pid()) << ", " << queued << " bytes in the pipe";
  const std::string written = read_to_end(out[0]);
  close(out[0]);
  const std::string err = read_to_end(child.err());
  EXPECT_EQ(child.wait(test_deadline), blocking.status);
  EXPECT_EQ(err, blocking.err);
  EXPECT_EQ(written.size(), blocking.out.size());
  EXPECT_EQ(written, blocking.out);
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
  const std::string ended = how_it_ended(pid);
  if (ended == "still running") {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(terminal);
  EXPECT_EQ(ended, by_signal(SIGTERM)) << "still waiting for the terminal";
}

// The process ends by the signal itself, not by an exit with its status: a shell that runs it in
// a loop or a script stops there, as it stops for any program the signal ends.
TEST(Program, ATerminatingSignalEndsTheWaitForAKeyByTheSignal) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(number);
    Probe probe({}, "n", true, false);
    ASSERT_TRUE(probe.read_until("NAME?"));
    kill(probe.pid(), number);
    EXPECT_EQ(how_it_ended(probe.pid()), by_signal(number));
    EXPECT_EQ(probe.finish().err, "");
  }
  // So does a Ctrl-C among the keys, by SIGINT; but where SIGINT was ignored at the start, as
  // whoever started the program asked, it exits with the status instead.
  Probe probe({}, "nja\x03", true, false);
  EXPECT_EQ(how_it_ended(probe.pid()), by_signal(SIGINT));
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &before);
  Probe ignoring({}, "nja\x03", true, false);
  sigaction(SIGINT, &before, nullptr);
  EXPECT_EQ(how_it_ended(ignoring.pid()), "exit 130");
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
