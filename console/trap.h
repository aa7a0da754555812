// The trap: where a run of a dialogue ends, whether normally or by a run-time error. Every host
// runs its dialogue through it, so that an error kind or an exit rule is decided here alone and
// a program ends alike on a terminal and on the page. The line a program leaves for its user is
// worded here too, for every message of every host.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace almanac {

struct RunEnd {
  // 0 the normal end; 1 an error or the end of input; 128+N signal N (130 Ctrl-C).
  int status = 0;
  // What the user is left with, "illegal function call", for message_line; empty after a
  // normal end, a Ctrl-C or a signal, which say enough by their status.
  std::string report;
  // The signal the run ended by, 0 for none: a Ctrl-C typed is SIGINT. A host that can end the
  // process by it does, once the terminal is restored; status is what the others give.
  int signal = 0;
};

// What the trap asks of the host the dialogue runs on when an error ends the run.
struct TrapHost {
  // Shows the screen as it stands, for the last time. Must not throw.
  std::function<void()> keep_screen{};
  // The first signal to end the program that arrived, if any: whatever failed after it (an open
  // or a read it broke off) ends as that signal, and so does a run that got to its end after
  // it. None for a host without signals.
  std::function<std::optional<int>()> ending_signal{};
};

// Runs `dialogue` (its normal end included), catching what ends it.
RunEnd run_trapped(const std::function<void()>& dialogue, const TrapHost& host);

// The line a program leaves for its user, without its line end: "monthview: " and the text on
// one line, with nothing in it a terminal would act on (on_one_line).
std::string message_line(std::string_view program, std::string_view text, bool utf8);

}  // namespace almanac
