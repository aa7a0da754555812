// The screen changes of the three dialogues as a terminal gets them: each program run on typed
// keys through the terminal display of an 80 x 25 window into a string, the very bytes a pty
// would carry, with the screens before and after and the terminal's state before.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"
#include "tools/bench/least_bytes.h"

namespace almanac {

struct ScreenChange {
  std::string name;
  Screen from;  // what the terminal showed
  Screen to;
  TerminalState start;
  std::string bytes;  // what the display sent for the change
};

// The title screen over the colour question, one echoed key, the month page, halfyear's page 1
// and page 2 over page 1, and dayfinder's result line; UTF-8 glyphs.
std::vector<ScreenChange> dialogue_screen_changes();

// Bounds of one change: its glyph bytes and the least bytes of the renderer's sequences.
struct ChangeBounds {
  std::size_t sent;
  std::size_t glyphs;
  std::size_t least;
};
ChangeBounds bounds_of(const ScreenChange& change);

}  // namespace almanac
