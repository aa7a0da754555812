// The program edge: the command line, the choice of hosts, the trap and the exit status. The
// guards live inside run_hosted, so by the time the trap's line goes to stderr the terminal is
// back as it was found.
#include "terminal/program.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/console_error.h"
#include "console/plain_display.h"
#include "terminal/fd_keyboard.h"
#include "terminal/fd_sink.h"
#include "terminal/options.h"
#include "terminal/signal_watch.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_modes.h"

namespace almanac {
namespace {

bool names_utf8(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded.find("utf8") != std::string::npos;
}

// Whether the user's locale uses UTF-8. The process's own locale is left as it was, so the
// programs' byte handling does not change with the user's settings. A locale this machine does
// not have is judged by its name, as the terminal it was set for most likely uses it.
bool locale_is_utf8() {
  const char* current = setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  if (setlocale(LC_CTYPE, "") == nullptr) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* value = getenv(variable);
      if (value && *value) return names_utf8(value);
    }
    return false;
  }
  const std::string codeset = nl_langinfo(CODESET);
  (void)setlocale(LC_CTYPE, saved.c_str());  // back to the saved locale, which was valid
  return names_utf8(codeset);
}

// NO_COLOR set and not empty asks for the terminal's own colours.
bool colours_wanted() {
  const char* no_colour = getenv("NO_COLOR");
  return !(no_colour && *no_colour);
}

// A terminal that says it can do nothing more than print lines gets plain pages.
bool terminal_draws() {
  const char* term = getenv("TERM");
  return !(term && std::string_view(term) == "dumb");
}

WindowSize window_size_of(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_row, size.ws_col};
}

// Standard error is the last resort: a failure to write there has nowhere left to be told, and
// the exit status says what went wrong already.
void write_to_stderr(std::string_view text) {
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

// Ends the run the trap caught: the screen shown as it stands, once more if it still can be.
void show_last_screen(Console& console) {
  try {
    console.end_program();
  } catch (const ConsoleError&) {
    // The output is gone (the error that ended the run, most likely); the end goes on.
  }
}

// Runs the dialogue on the hosts that fit stdin and stdout. Returns the exit status, and in
// `report` the line for stderr, if any.
int run_hosted(const ProgramInfo& info, const std::function<void(Console&)>& dialogue,
               std::string& report) {
  const bool keys_from_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_to_terminal = isatty(STDOUT_FILENO) == 1;
  const bool on_terminal = keys_from_terminal && output_to_terminal && terminal_draws();

  if (keys_from_terminal) wait_for_foreground(STDIN_FILENO);
  SignalWatch signals(on_terminal, keys_from_terminal);
  std::optional<TerminalModes> modes;
  if (keys_from_terminal) {
    modes.emplace(STDIN_FILENO, on_terminal ? STDOUT_FILENO : -1, &signals);
  }

  FdSink out(STDOUT_FILENO, "standard output", &signals);
  std::optional<TerminalDisplay> terminal;
  std::optional<PlainDisplay> plain;
  Display* display = nullptr;
  TerminalEvents events;
  if (on_terminal) {
    display = &terminal.emplace(
        out, [] { return window_size_of(STDOUT_FILENO); }, std::string(info.name), locale_is_utf8(),
        colours_wanted());
    events.window_changed = [&terminal] { terminal->window_changed(); };
  } else {
    display = &plain.emplace(out);
  }
  if (signals.job_control()) {
    // Raw mode again and the screen drawn whole, or the page printed again on a terminal that
    // shows pages: a stop may have changed both.
    const bool pages_on_terminal = !on_terminal && output_to_terminal;
    events.continued = [&modes, &terminal, &plain, pages_on_terminal] {
      modes->resume();
      if (terminal) terminal->window_changed();
      if (plain && pages_on_terminal) plain->repeat_last_page();
    };
    // The SIGCONT that ends a stop is queued like any other, and continued() answers it; a stop
    // that never happened is answered at once.
    events.suspend = [&modes, &terminal, &signals, continued = events.continued] {
      if (terminal) terminal->give_back();
      modes->suspend();
      if (!signals.stop_process()) continued();
    };
  }
  FdKeyboard keyboard(STDIN_FILENO, keys_from_terminal, &signals, events);
  Console console(*display, keyboard);

  try {
    dialogue(console);
    return 0;
  } catch (const ConsoleError& error) {
    show_last_screen(console);
    // Whatever failed after a signal to end the program (a read or open it broke off) ends
    // as that signal.
    if (const std::optional<int> ending = signals.ending()) return 128 + *ending;
    const auto kind = error.kind();
    if (kind != ConsoleError::Kind::interrupted && kind != ConsoleError::Kind::signal) {
      report = std::string(info.name) + ": " + error.what() + "\n";
    }
    return exit_status(error);
  } catch (const std::exception& error) {
    // Not one of the console's errors, but the terminal is restored all the same.
    show_last_screen(console);
    report = std::string(info.name) + ": " + error.what() + "\n";
    return 1;
  }
}

}  // namespace

int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&)>& dialogue, const AnswerForms& answers) {
  hold_closed_standard_files();
  const CommandLine command = read_command_line(info, argc, argv);
  if (command.action != CommandLine::Action::dialogue) {
    return carry_out(info, command, answers, locale_is_utf8());
  }
  // A closed stream is a write error to report, never a silent death, the stderr line included.
  (void)signal(SIGPIPE, SIG_IGN);  // cannot fail for a valid signal
  std::string report;
  int status = 1;
  try {
    status = run_hosted(info, dialogue, report);
  } catch (const std::exception& error) {
    // The run could not begin (no descriptor left for the signal pipe, say); whatever it had
    // set up is undone by now.
    report = std::string(info.name) + ": " + error.what() + "\n";
  }
  write_to_stderr(report);
  return status;
}

}  // namespace almanac
