// The trap: where a run of a dialogue ends, whether normally or by a run-time error. Every host
// runs its dialogue through it, so that an error kind or an exit rule is decided here alone and
// a program ends alike on a terminal and on the page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace almanac {

struct RunEnd {
  // 0 the normal end; 1 an error or the end of input; 130 Ctrl-C; 128+N signal N.
  int status = 0;
  // The line the user is left with, "monthview: illegal function call", with no line end;
  // empty after a normal end, a Ctrl-C or a signal, which say enough by their status.
  std::string report;
};

// What the trap asks of the host the dialogue runs on when an error ends the run.
struct TrapHost {
  // Shows the screen as it stands, for the last time. Must not throw.
  std::function<void()> keep_screen{};
  // The first signal to end the program that arrived, if any: whatever failed after it (an open
  // or a read it broke off) ends as that signal. None for a host without signals.
  std::function<std::optional<int>()> ending_signal{};
};

// Runs `dialogue` (its normal end included) for the program `name`, catching what ends it.
RunEnd run_trapped(std::string_view name, const std::function<void()>& dialogue,
                   const TrapHost& host);

}  // namespace almanac
