// The terminal display: frames from the renderer, the size notice, and the repaint after a
// resize.
#include "terminal/terminal_display.h"

#include <utility>

namespace almanac {
namespace {

// Default colours, home, erase the whole window: a fresh start for a repaint or a notice, so
// that no text of the shell's is left around a screen drawn into a larger window.
constexpr std::string_view clear_window = "\x1b[0m\x1b[H\x1b[2J";

}  // namespace

std::string window_notice(const std::string& program, WindowSize size) {
  return program + " needs a window of " + std::to_string(Screen::cols) + " x " +
         std::to_string(Screen::rows) + "; this one is " + std::to_string(size.cols) + " x " +
         std::to_string(size.rows);
}

TerminalDisplay::TerminalDisplay(ByteSink& out, std::function<WindowSize()> window_size,
                                 std::string program, bool utf8, bool colour)
    : out_(out),
      window_size_(std::move(window_size)),
      program_(std::move(program)),
      renderer_(utf8 ? FrameRenderer::Glyphs::utf8 : FrameRenderer::Glyphs::ascii,
                colour ? FrameRenderer::Colours::pc_palette : FrameRenderer::Colours::terminal_own),
      window_(window_size_()) {}

bool TerminalDisplay::fits() const {
  if (window_.rows == 0 && window_.cols == 0) return true;
  return window_.rows >= Screen::rows && window_.cols >= Screen::cols;
}

void TerminalDisplay::show(const Screen& screen, Moment moment) {
  last_ = screen;
  if (moment != Moment::end) draw();
}

void TerminalDisplay::window_changed() {
  window_ = window_size_();
  shows_ = Shows::other;
  if (last_) draw();
}

void TerminalDisplay::give_back() {
  const int last_row = window_.rows > 0 ? window_.rows : Screen::rows;
  out_.write("\x1b[0m\x1b[" + std::to_string(last_row) + "H\r\n");
  renderer_.forget();
  shows_ = Shows::other;
}

void TerminalDisplay::end_kept() {
  if (!last_) return;
  // Below the notice the cursor is on a fresh line already.
  draw(shows_ == Shows::notice ? "" : "\x1b[0m\x1b[" + std::to_string(Screen::rows) + "H\r\n");
}

void TerminalDisplay::end_cleared() {
  out_.write(clear_window);
  renderer_.forget();
  shows_ = Shows::other;
}

// Sends the next frame; or the notice, once, while the window is too small.
void TerminalDisplay::draw(std::string_view after) {
  std::string bytes;
  if (!fits()) {
    if (shows_ == Shows::notice) return;
    // The line end leaves the cursor below the notice, where a shell would go on if the
    // program ended now.
    bytes = std::string(clear_window) + "\x1b[?25l" + window_notice(program_, window_) + "\r\n";
    renderer_.forget();
    out_.write(bytes);
    shows_ = Shows::notice;
    return;
  }
  if (shows_ != Shows::frame) {
    bytes = clear_window;
    renderer_.forget();
  }
  renderer_.render(*last_, bytes);
  bytes += after;
  out_.write(bytes);
  shows_ = Shows::frame;
}

}  // namespace almanac
