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

// The first signal to end the program that arrived, if any.
using EndingSignal = std::function<std::optional<int>()>;

// Runs `dialogue` (its normal end included) for the program `name`, catching what ends it. After
// an error the host's `keep_screen` shows the screen as it stands (it must not throw). Whatever
// failed after a signal to end the program (an open or a read it broke off) ends as that
// signal; a host without signals gives no `ending_signal`.
RunEnd run_trapped(std::string_view name, const std::function<void()>& dialogue,
                   const std::function<void()>& keep_screen,
                   const EndingSignal& ending_signal = {});

}  // namespace almanac
