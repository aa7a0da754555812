// The browser's sides of a host: each screen goes to the page's terminal as the frame renderer's
// bytes, and the bytes of the keys typed there come back through the key stream, with its
// deadlines as on a terminal. The page's script holds the queue of typed bytes; a wait for them
// yields to the browser (Asyncify), so the dialogue keeps its blocking reads.
#pragma once

#include <optional>

#include "console/frame_renderer.h"
#include "console/host.h"
#include "console/key_stream.h"

namespace almanac {

// The page's terminal: 80 x 25, UTF-8, and nothing else on it. A screen is drawn once the
// program waits for bytes (or ends, or works on with a message): keys typed ahead, a paste of a
// megabyte say, then cost one frame for each read of the keyboard, not one for each key. The
// last screen is drawn too, so the page keeps what a program showed when it ended.
class PageDisplay : public Display {
 public:
  void show(const Screen& screen, Moment moment) override;
  // Draws the screen last shown, if it is not drawn yet.
  void draw();

 private:
  // The page's terminal takes UTF-8: glyphs go as they are, not as ASCII look-alikes.
  FrameRenderer renderer_{FrameRenderer::Glyphs::utf8};
  std::optional<Screen> undrawn_;
};

// Keys typed into the page's terminal.
class PageKeyboard : public Keyboard {
 public:
  explicit PageKeyboard(PageDisplay& display) : display_(display) {}

  // The next key; nothing once the page stops the program (it starts another).
  std::optional<Key> next_key() override;

 private:
  // Waits for typed bytes, or for the key stream's deadline when it has one, with the screen
  // drawn first.
  void wait_for_bytes();

  PageDisplay& display_;
  // Typed bytes arrive as a terminal sends them: a lone ESC is Escape once its moment is over.
  KeyStream keys_{KeyStream::Timing::by_the_clock};
};

}  // namespace almanac
