// The program edge: the command line, and the terminal session run through the trap.
#include "terminal/program.h"

#include <signal.h>
#include <unistd.h>

#include <string>

#include "console/trap.h"
#include "terminal/fd_sink.h"
#include "terminal/options.h"
#include "terminal/standard_files.h"
#include "terminal/terminal_session.h"

namespace almanac {
namespace {

// Standard error is the last resort: a failure to write there has nowhere left to be told, and
// the exit status says what went wrong already. A closed pipe there must not turn that status
// into a death by SIGPIPE.
void write_to_stderr(std::string_view text) {
  if (text.empty()) return;
  (void)signal(SIGPIPE, SIG_IGN);  // cannot fail for a valid signal
  static_cast<void>(write_all(STDERR_FILENO, text));
}

// Runs the dialogue in a session on the standard files, through the trap. The session is gone,
// and the terminal restored, by the time the trap's line is written. The process exits after
// it: the program's status is all that is left to give.
RunEnd run_session(const ProgramInfo& info,
                   const std::function<void(Console&, InputWatch&)>& dialogue) {
  TerminalSession session{std::string(info.name), SignalWatch::Afterwards::process_exits};
  return run_trapped(info.name,
                     [&] {
                       dialogue(session.console(), session.watch());
                       session.end_normally();
                     },
                     {.keep_screen = [&] { session.end_kept(); },
                      .ending_signal = [&] { return session.ending_signal(); }});
}

}  // namespace

int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&)>& dialogue, const Answerer& answers) {
  return run_program(
      info, argc, argv, [&dialogue](Console& console, InputWatch&) { dialogue(console); }, answers);
}

int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&, InputWatch&)>& dialogue,
                const Answerer& answers) {
  // An answer opens nothing but year files, which keep off the standard numbers themselves, so
  // only the dialogue (its signal pipe first) needs them held from the start.
  const CommandLine command = read_command_line(info, argc, argv);
  if (command.action != CommandLine::Action::dialogue) {
    return carry_out(info, command, answers, locale_is_utf8());
  }
  hold_closed_standard_files();
  RunEnd end{1, {}};
  try {
    end = run_session(info, dialogue);
  } catch (const std::exception& error) {
    // The run could not begin (no descriptor left for the signal pipe, say); whatever it had
    // set up on the terminal is undone by now, and the rest the exit undoes.
    end.report = std::string(info.name) + ": " + error.what();
  }
  // On one line, and with nothing in it that the terminal would act on.
  if (!end.report.empty()) write_to_stderr(on_one_line(end.report, locale_is_utf8()) + "\n");
  return end.status;
}

}  // namespace almanac
