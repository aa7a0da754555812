// A signal at every point of a run's start. The probe is traced from its exec and sent the signal
// right after the n-th system call from the making of its signal pipe on, then let go, for each
// n up to the first page it writes: the handlers and the terminal's modes are all set by then.
// (Before the pipe, nothing is caught or changed yet: a signal there takes its default action.)
// Wherever the signal comes, the run must end as one that comes later ends it: by the signal, with
// nothing on stderr and the terminal as it was; and a signal ignored at the start must stay ignored
// throughout.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <span>
#include <string>

#include "tests/support/polling.h"

namespace almanac {
namespace {

// How a traced start went: the signal sent after the n-th call, or at the first page, which
// comes before any later n.
enum class Sent { after_call, at_first_page, never };

// Where a signal is sent: after which of the child's system calls, counted from 1 for the one
// that makes the signal pipe, and which.
struct Shot {
  int after_call;
  int number;
};

// Lets the traced child, stopped at its exec, run on to the end of the shot's system call or to
// the start of its first write to stdout, whichever comes first; sends it the signal there and
// lets it go on untraced.
Sent send(pid_t pid, Shot shot) {
  int wait_status = 0;
  if (waitpid(pid, &wait_status, 0) != pid || !WIFSTOPPED(wait_status)) return Sent::never;
  ptrace(PTRACE_SETOPTIONS, pid, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int passed_on = 0;  // a signal of the child's own, for it to have
  bool counting = false;
  for (int calls = 0;;) {
    ptrace(PTRACE_SYSCALL, pid, 0, passed_on);
    passed_on = 0;
    if (waitpid(pid, &wait_status, 0) != pid || !WIFSTOPPED(wait_status)) return Sent::never;
    if (WSTOPSIG(wait_status) != (SIGTRAP | 0x80)) {
      passed_on = WSTOPSIG(wait_status);
      continue;
    }
    __ptrace_syscall_info call{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof call, &call) <= 0) {
      // A kernel before Linux 5.3 cannot say which call it is: no point can be found.
      kill(pid, SIGKILL);
      return Sent::never;
    }
    const bool entry = call.op == PTRACE_SYSCALL_INFO_ENTRY;
    if (entry && call.entry.nr == SYS_pipe2) counting = true;
    Sent sent = Sent::never;
    if (entry && call.entry.nr == SYS_write && call.entry.args[0] == STDOUT_FILENO) {
      sent = Sent::at_first_page;
    } else if (counting && call.op == PTRACE_SYSCALL_INFO_EXIT && ++calls == shot.after_call) {
      sent = Sent::after_call;
    }
    if (sent != Sent::never) {
      kill(pid, shot.number);
      ptrace(PTRACE_DETACH, pid, 0, 0);
      return sent;
    }
  }
}

// "signal 15", "exit 1", or "still running" after the deadline (when it is killed), with all
// that came from `output` meanwhile.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the process, then what it writes to
std::string how_it_ended(pid_t pid, int output, std::string& came) {
  namespace chr = std::chrono;
  const auto end = chr::steady_clock::now() + test_deadline;
  // Through syscall(): some C library headers of Debian 12 declare pidfd_open without C linkage.
  const int ended = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  fcntl(output, F_SETFL, O_NONBLOCK);
  for (;;) {
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) {
      came.append(buffer, static_cast<std::size_t>(got));
    }
    int wait_status = 0;
    if (waitpid(pid, &wait_status, WNOHANG) == pid) {
      if (ended >= 0) close(ended);
      if (WIFSIGNALED(wait_status)) return "signal " + std::to_string(WTERMSIG(wait_status));
      return "exit " + std::to_string(WEXITSTATUS(wait_status));
    }
    const auto left = chr::duration_cast<chr::milliseconds>(end - chr::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd either[2] = {{ended, POLLIN, 0}, {output, POLLIN, 0}};
    poll(either, 2, static_cast<int>(std::min<chr::milliseconds::rep>(left.count(), 100)));
  }
  if (ended >= 0) close(ended);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return "still running";
}

// The signals that end a run: in a pipeline the first five, on a terminal all of them.
constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
constexpr std::span<const int> pipeline_signals = std::span(ending_signals).first(5);

// Starts the probe traced, with the standard files set by `arrange` in the child. A signal whose
// default action dumps core (SIGQUIT) leaves none.
pid_t start_traced(const std::function<void()>& arrange) {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    arrange();
    if (ptrace(PTRACE_TRACEME, 0, 0, 0) != 0) _exit(126);  // not to be run untraced
    execl(PROBE_BINARY, "probe", nullptr);
    _exit(127);
  }
  return pid;
}

struct PipeRun {
  Sent sent = Sent::never;
  std::string ended;
  std::string err;
};

// In a pipe, with no keys: stdin ends once the signal is sent, so that a signal lost ends the run
// as the end of input instead.
PipeRun run_in_a_pipe(Shot shot, bool ignored) {
  int in[2];
  int err[2];
  if (pipe(in) != 0 || pipe(err) != 0) return {};
  const pid_t pid = start_traced([&] {
    dup2(in[0], STDIN_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (const int fd : {in[0], in[1], err[0], err[1], nowhere}) close(fd);
    if (ignored) (void)signal(shot.number, SIG_IGN);
  });
  close(in[0]);
  close(err[1]);
  PipeRun run;
  run.sent = send(pid, shot);
  close(in[1]);
  run.ended = how_it_ended(pid, err[0], run.err);
  close(err[0]);
  return run;
}

TEST(SignalAtStart, InAPipeEndsTheRunWhereverItComes) {
  for (const int number : pipeline_signals) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("signal " + std::to_string(number) + " after call " + std::to_string(n));
      const PipeRun run = run_in_a_pipe({n, number}, false);
      ASSERT_NE(run.sent, Sent::never);
      EXPECT_EQ(run.ended, "signal " + std::to_string(number));
      EXPECT_EQ(run.err, "");
      if (run.sent == Sent::at_first_page || HasFailure()) break;
    }
  }
}

// As nohup leaves SIGHUP: the run goes on to the end of its input.
TEST(SignalAtStart, IgnoredAtTheStartStaysIgnoredWhereverItComes) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("after call " + std::to_string(n));
    const PipeRun run = run_in_a_pipe({n, SIGHUP}, true);
    ASSERT_NE(run.sent, Sent::never);
    EXPECT_EQ(run.ended, "exit 1");
    EXPECT_EQ(run.err, "probe: end of input\n");
    if (run.sent == Sent::at_first_page || HasFailure()) break;
  }
}

bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// On a terminal of 80 x 25, which the test holds open so that its modes outlast the run: raw mode
// is set as part of the start, and must be undone wherever the signal comes.
TEST(SignalAtStart, OnATerminalEndsTheRunWithTheTerminalRestored) {
  for (const int number : ending_signals) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("signal " + std::to_string(number) + " after call " + std::to_string(n));
      winsize size{};
      size.ws_row = 25;
      size.ws_col = 80;
      int controller = -1;
      int terminal = -1;
      ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, &size), 0);
      termios before{};
      ASSERT_EQ(tcgetattr(terminal, &before), 0);
      const pid_t pid = start_traced([&] {
        setsid();
        ioctl(terminal, TIOCSCTTY, 0);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, fd);
        close(controller);
        close(terminal);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("TERM", "xterm", 1);
      });
      const Sent sent = send(pid, {n, number});
      ASSERT_NE(sent, Sent::never);
      std::string shown;
      const std::string ended = how_it_ended(pid, controller, shown);
      termios after{};
      ASSERT_EQ(tcgetattr(terminal, &after), 0);
      close(controller);
      close(terminal);
      EXPECT_EQ(ended, "signal " + std::to_string(number));
      EXPECT_TRUE(same_modes(before, after)) << "the terminal was left in raw mode";
      // The cursor, hidden for the screen, is shown again.
      EXPECT_GE(shown.rfind("\x1b[?25h") + 1, shown.rfind("\x1b[?25l") + 1) << shown;
      if (sent == Sent::at_first_page || HasFailure()) break;
    }
  }
}

}  // namespace
}  // namespace almanac
