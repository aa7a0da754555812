// The session's choice of hosts and its answers to the terminal's events.
#include "terminal/terminal_session.h"

#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "console/console_error.h"

namespace almanac {
namespace {

// NO_COLOR set and not empty asks for the terminal's own colours.
bool colours_wanted() {
  const char* no_colour = getenv("NO_COLOR");
  return !(no_colour && *no_colour);
}

bool names_utf8(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded.find("utf8") != std::string::npos;
}

}  // namespace

// The process's own locale is left as it was, so the programs' byte handling does not change
// with the user's settings. A locale this machine does not have is judged by its name, as the
// terminal it was set for most likely uses it.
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

namespace {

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

}  // namespace

TerminalSession::Start TerminalSession::begin() {
  const bool keys_from_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_to_terminal = isatty(STDOUT_FILENO) == 1;
  // Before any signal is caught, so that `kill %1` ends a program still waiting here at once.
  if (keys_from_terminal) wait_for_foreground(STDIN_FILENO);
  if (!output_to_terminal) return {keys_from_terminal, Output::pages};
  if (!keys_from_terminal || !terminal_draws())
    return {keys_from_terminal, Output::pages_on_terminal};
  return {true, Output::screen};
}

TerminalSession::TerminalSession(const std::string& program)
    : start_(begin()),
      signals_(start_.output == Output::screen, start_.keys_from_terminal),
      modes_(STDIN_FILENO, start_.output == Output::screen ? STDOUT_FILENO : -1, &signals_),
      out_(STDOUT_FILENO, "standard output", &signals_),
      display_(display_for(start_.output, out_, program)),
      keyboard_(STDIN_FILENO, start_.keys_from_terminal, &signals_, events()),
      console_(display(), keyboard_) {}

// The terminal display draws the screen in the locale's glyphs and, unless NO_COLOR asks for the
// terminal's own, in colour; anything else gets the plain pages.
TerminalSession::SessionDisplay TerminalSession::display_for(Output output, FdSink& out,
                                                             const std::string& program) {
  if (output != Output::screen) return SessionDisplay(std::in_place_type<PlainDisplay>, out);
  return SessionDisplay(
      std::in_place_type<TerminalDisplay>, out, [] { return window_size_of(STDOUT_FILENO); },
      program, locale_is_utf8(), colours_wanted());
}

Display& TerminalSession::display() {
  return std::visit([](auto& shown) -> Display& { return shown; }, display_);
}

TerminalEvents TerminalSession::events() {
  TerminalEvents events;
  if (start_.output == Output::screen) {
    events.window_changed = [this] { window_changed(); };
    events.typed_blind = [this] {
      const auto* terminal = std::get_if<TerminalDisplay>(&display_);
      return terminal && terminal->shows_notice();
    };
  }
  if (signals_.job_control()) {
    events.suspend = [this] { suspend(); };
    events.continued = [this] { resume(); };
  }
  return events;
}

void TerminalSession::window_changed() {
  if (auto* terminal = std::get_if<TerminalDisplay>(&display_)) terminal->window_changed();
}

void TerminalSession::suspend() {
  if (auto* terminal = std::get_if<TerminalDisplay>(&display_)) terminal->give_back();
  modes_.suspend();
  // The SIGCONT that ends the stop is queued like any other signal, and resume() answers it.
  if (!signals_.stop_process()) resume();
}

void TerminalSession::resume() {
  modes_.resume();
  if (auto* terminal = std::get_if<TerminalDisplay>(&display_)) terminal->window_changed();
  if (auto* plain = std::get_if<PlainDisplay>(&display_);
      plain && start_.output == Output::pages_on_terminal) {
    plain->repeat_last_page();
  }
}

void TerminalSession::end_normally() {
  if (auto* terminal = std::get_if<TerminalDisplay>(&display_)) terminal->end_cleared();
}

void TerminalSession::end_kept() {
  try {
    console_.end_program();
    if (auto* terminal = std::get_if<TerminalDisplay>(&display_)) terminal->end_kept();
  } catch (const ConsoleError&) {
    // The output is gone (the error that ended the run, most likely); the end goes on.
  }
}

}  // namespace almanac
