// The session's choice of hosts and its answers to the terminal's events.
#include "terminal/terminal_session.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// A terminal that says it can do nothing more than print lines gets plain pages.
bool terminal_draws() {
  const char* term = getenv("TERM");
  return !(term && std::string_view(term) == "dumb");
}

}  // namespace

// Pages on a terminal show its locale's glyphs, as the answers printed there do; pages in a pipe
// or a file stay UTF-8 whatever the locale, for the program that reads them.
bool TerminalSession::plain_pages_utf8(Output output) {
  return output != Output::pages_on_terminal || locale_is_utf8();
}

namespace {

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

TerminalSession::TerminalSession(const std::string& program, SignalWatch::Afterwards afterwards)
    : start_(begin()),
      signals_(start_.output == Output::screen, start_.keys_from_terminal,
               start_.keys_from_terminal || start_.output == Output::screen, afterwards),
      modes_(start_.keys_from_terminal ? STDIN_FILENO : -1,
             start_.output == Output::screen ? STDOUT_FILENO : -1, &signals_),
      out_(STDOUT_FILENO, "standard output", &signals_),
      display_(display_for(start_.output, out_, program)),
      keyboard_(STDIN_FILENO, start_.keys_from_terminal, &signals_, events()),
      console_(display(), keyboard_) {}

// The terminal display draws the screen in the locale's glyphs and, unless NO_COLOR asks for the
// terminal's own, in colour; anything else gets the plain pages.
TerminalSession::SessionDisplay TerminalSession::display_for(Output output, FdSink& out,
                                                             const std::string& program) {
  if (output != Output::screen) {
    return SessionDisplay(std::in_place_type<PlainDisplay>, out, plain_pages_utf8(output));
  }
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
