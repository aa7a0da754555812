// The display for a terminal: the screen drawn at the top-left 25 x 80 of the window, sent as
// the difference from the last frame in one write per show. A window smaller than that gets a
// short notice instead, and the screen comes back whole once the window is large enough.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/byte_sink.h"
#include "console/frame_renderer.h"
#include "console/host.h"

namespace almanac {

struct WindowSize {
  int rows = 0;
  int cols = 0;
};

class TerminalDisplay : public Display {
 public:
  // window_size reports the terminal's size; 0 x 0 when it cannot say, which counts as large
  // enough. program names the program in the notice. colour false: the terminal's own colours.
  TerminalDisplay(ByteSink& out, std::function<WindowSize()> window_size, std::string program,
                  bool utf8, bool colour = true);

  // The screen at the end is kept until the end is known: end_kept or end_cleared draws it.
  void show(const Screen& screen, Moment moment) override;

  // The window was resized: asks its size again and shows the notice, or the last screen
  // whole.
  void window_changed();

  // Whether the window shows the notice, not the screen: keys typed now were typed unseen.
  bool shows_notice() const { return shows_ == Shows::notice; }

  // Before the program stops: default colours and the cursor on a fresh line below the screen,
  // where the shell goes on. The next show draws the whole screen again.
  void give_back();

  // The end through the trap or a signal: the last screen stays, and the cursor goes to a fresh
  // line below it in default colours, so that a message and the shell's prompt come under the
  // picture, not inside it.
  void end_kept();
  // The normal end, on the cleared screen: default colours, and the window cleared in the
  // terminal's own, so that a light terminal is light again.
  void end_cleared();

  // What the terminal is known to be in after the bytes sent so far.
  const TerminalState& known() const { return renderer_.known(); }

 private:
  bool fits() const;
  // Sends the last screen, then `after`.
  void draw(std::string_view after = {});

  // What the window holds.
  enum class Shows { other, frame, notice };

  ByteSink& out_;
  std::function<WindowSize()> window_size_;
  std::string program_;
  FrameRenderer renderer_;
  WindowSize window_;
  std::optional<Screen> last_;
  Shows shows_ = Shows::other;
};

// The notice for a window too small for the screen.
std::string window_notice(const std::string& program, WindowSize size);

}  // namespace almanac
