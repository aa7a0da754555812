// The program edge: the command line, the trap and the exit status, around a terminal session.
#include "terminal/program.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "console/console_error.h"
#include "terminal/fd_sink.h"
#include "terminal/options.h"
#include "terminal/terminal_session.h"

namespace almanac {
namespace {

// Standard error is the last resort: a failure to write there has nowhere left to be told, and
// the exit status says what went wrong already. A closed pipe there must not turn that status
// into a death by SIGPIPE.
void write_to_stderr(std::string_view text) {
  (void)signal(SIGPIPE, SIG_IGN);  // cannot fail for a valid signal
  static_cast<void>(write_all(STDERR_FILENO, text));
}

// A program started with standard input, output or error closed would get that number for the
// first file it opens itself (the signal pipe, a year file) and read or write it by mistake. Each
// closed one is held by /dev/null instead: input at its end at once, standard output opened for
// reading only, so that writing to it still fails as it should.
void hold_closed_standard_files() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    const int held = open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
    if (held != fd && held >= 0) close(held);  // fd is open after all; nothing to hold
  }
}

// The line on stderr that says why the run ended, on one line and safe for the terminal.
std::string report_line(const ProgramInfo& info, std::string_view what) {
  return std::string(info.name) + ": " + on_one_line(what, locale_is_utf8()) + "\n";
}

int exit_status(const ConsoleError& error) {
  switch (error.kind()) {
    case ConsoleError::Kind::interrupted:
      return 130;
    case ConsoleError::Kind::signal:
      return 128 + error.signal_number();
    default:
      return 1;
  }
}

// Runs the dialogue in a session on the standard files. Returns the exit status, and in
// `report` the line for stderr, if any. The session is gone, and the terminal restored, by the
// time the line is written.
int run_session(const ProgramInfo& info, const std::function<void(Console&, InputWatch&)>& dialogue,
                std::string& report) {
  TerminalSession session{std::string(info.name)};
  try {
    dialogue(session.console(), session.watch());
    session.end_normally();
    return 0;
  } catch (const ConsoleError& error) {
    session.end_kept();
    // Whatever failed after a signal to end the program (a read or open it broke off) ends
    // as that signal.
    if (const std::optional<int> ending = session.ending_signal()) return 128 + *ending;
    const auto kind = error.kind();
    if (kind != ConsoleError::Kind::interrupted && kind != ConsoleError::Kind::signal) {
      report = report_line(info, error.what());
    }
    return exit_status(error);
  } catch (const std::exception& error) {
    // Not one of the console's errors, but the terminal is restored all the same.
    session.end_kept();
    report = report_line(info, error.what());
    return 1;
  }
}

}  // namespace

int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&)>& dialogue, const AnswerForms& answers) {
  return run_program(
      info, argc, argv, [&dialogue](Console& console, InputWatch&) { dialogue(console); }, answers);
}

int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&, InputWatch&)>& dialogue,
                const AnswerForms& answers) {
  hold_closed_standard_files();
  const CommandLine command = read_command_line(info, argc, argv);
  if (command.action != CommandLine::Action::dialogue) {
    return carry_out(info, command, answers, locale_is_utf8());
  }
  std::string report;
  int status = 1;
  try {
    status = run_session(info, dialogue, report);
  } catch (const std::exception& error) {
    // The run could not begin (no descriptor left for the signal pipe, say); whatever it had
    // set up is undone by now.
    report = report_line(info, error.what());
  }
  write_to_stderr(report);
  return status;
}

}  // namespace almanac
