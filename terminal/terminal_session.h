// One run on the standard files: the hosts that fit them, and everything held for the run. It
// owns the signal watch, the terminal's modes, the output, the display and the keyboard, and
// answers the terminal's events: a resize, a stop (Ctrl-Z or SIGTSTP) and the continue after it.
// On every way out the terminal is given back as it was found.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "console/console.h"
#include "console/plain_display.h"
#include "terminal/fd_keyboard.h"
#include "terminal/fd_sink.h"
#include "terminal/locale_charset.h"
#include "terminal/signal_watch.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_modes.h"

namespace almanac {

class TerminalSession {
 public:
  // Looks at stdin and stdout, waits to be in the foreground when started in the background,
  // and takes the terminal. `program` names the program in the small-window notice;
  // `afterwards` says whether the process exits once the session is over, and so whether the
  // signal handlers must be put back (the terminal is given back either way).
  TerminalSession(const std::string& program, SignalWatch::Afterwards afterwards);
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  Console& console() { return console_; }
  // For the waits for a file: they watch the keyboard and the signals as the console's do.
  InputWatch& watch() { return keyboard_; }

  // The first signal that arrived to end the program: whatever failed after it (an open or a
  // read it broke off) ends as that signal.
  std::optional<int> ending_signal() const { return signals_.ending(); }

  // The normal end, after the dialogue's last clear: the terminal's own colours again.
  void end_normally();
  // The end through the trap: the screen shown as it stands, once more if the output still
  // takes it, with the cursor below it.
  void end_kept();

 private:
  // Where the console is shown: drawn on the terminal, or as plain pages, on a terminal that
  // shows them as lines (TERM=dumb) or on a file or pipe.
  enum class Output { screen, pages_on_terminal, pages };

  struct Start {
    bool keys_from_terminal;
    Output output;
  };
  static Start begin();
  static bool plain_pages_utf8(Output output);

  using SessionDisplay = std::variant<TerminalDisplay, PlainDisplay>;
  static SessionDisplay display_for(Output output, FdSink& out, const std::string& program);

  // The terminal's events, as the keyboard meets them.
  TerminalEvents events();
  void window_changed();
  // Gives the terminal back and stops; resumes once continued, or at once when the stop was
  // dropped.
  void suspend();
  // Continued after a stop: raw mode again and the screen drawn whole, or the page printed
  // again: whoever had the terminal meanwhile changed both.
  void resume();

  Display& display();

  Start start_;
  SignalWatch signals_;
  TerminalModes modes_;
  FdSink out_;
  SessionDisplay display_;
  FdKeyboard keyboard_;
  Console console_;
};

}  // namespace almanac
