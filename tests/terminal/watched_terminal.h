// A terminal display writing into a string, watched: the bytes of every show are kept, and fed
// to a terminal model that must then show the screen as the console has it.
#pragma once

#include <string>
#include <vector>

#include "console/host.h"
#include "terminal/terminal_display.h"
#include "tests/support/vt_model.h"

namespace almanac {

struct WatchedTerminal : Display {
  struct Send {
    Moment moment;
    std::string bytes;
  };

  explicit WatchedTerminal(bool as_utf8, WindowSize size = {25, 80})
      : window(size), utf8(as_utf8), model(size.rows, size.cols) {}

  // Shows the screen, then expects the model to show it while the window is large enough; the
  // end's screen once the end is drawn (end_kept).
  void show(const Screen& screen, Moment moment) override {
    const std::size_t before = sink.text.size();
    display.show(screen, moment);
    sends.push_back({moment, sink.text.substr(before)});
    model.feed(sends.back().bytes);
    if (moment != Moment::end && window.rows >= Screen::rows && window.cols >= Screen::cols) {
      EXPECT_TRUE(shows_screen(model, screen, utf8)) << "after show " << sends.size();
    }
  }

  WindowSize window;
  bool utf8;
  VtModel model;
  StringSink sink;
  std::vector<Send> sends;
  TerminalDisplay display{sink, [this] { return window; }, "probe", utf8};
};

}  // namespace almanac
