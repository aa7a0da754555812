// The browser's sides of a host: the terminal display's bytes go to the page's terminal, and
// the bytes of the keys typed there come back through the key decoder. The page's script
// holds the queue of typed bytes; a wait for them yields to the browser (Asyncify), so the
// dialogue keeps its blocking reads.
#pragma once

#include <optional>
#include <string>

#include "console/byte_sink.h"
#include "console/host.h"

namespace almanac {

// Writes each frame into the page's terminal.
class PageSink : public ByteSink {
 public:
  void write(std::string_view bytes) override;
};

// Keys typed into the page's terminal.
class PageKeyboard : public Keyboard {
 public:
  // The next key; nothing once the page stops the program (it starts another).
  std::optional<Key> next_key() override;

 private:
  // Waits for typed bytes, at most timeout_ms when not negative; false when none came.
  bool wait_for_bytes(int timeout_ms);

  std::string pending_;  // bytes typed but not yet taken as keys
  bool ended_ = false;
};

}  // namespace almanac
