// The program edge: the command line, and the terminal session run through the trap.
#include "terminal/program.h"

#include <string>

#include "console/trap.h"
#include "terminal/fd_sink.h"
#include "terminal/locale_charset.h"
#include "terminal/options.h"
#include "terminal/signal_watch.h"
#include "terminal/standard_files.h"
#include "terminal/terminal_session.h"

namespace almanac {
namespace {

// Runs the dialogue in a session on the standard files, through the trap. The session is gone,
// and the terminal restored, by the time the trap's line is written. The process exits after
// it: the program's status is all that is left to give.
RunEnd run_session(const ProgramInfo& info,
                   const std::function<void(Console&, InputWatch&)>& dialogue) {
  TerminalSession session{std::string(info.name), SignalWatch::Afterwards::process_exits};
  return run_trapped(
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
    end.report = error.what();
  }
  if (!end.report.empty()) {
    write_to_stderr(message_line(info.name, end.report, locale_is_utf8()) + "\n");
  }
  // The terminal is restored and the screen kept: a run that a signal or Ctrl-C ended ends the
  // process by that signal, as it would have ended a program that never caught it.
  if (end.signal != 0) end_by_signal(end.signal);
  return end.status;
}

}  // namespace almanac
