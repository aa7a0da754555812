// A host for tests: scripted keys in, every screen the console shows kept for inspection.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "console/host.h"

namespace almanac {

class MemoryHost : public Display, public Keyboard {
 public:
  MemoryHost() = default;
  // Each byte of the script is one key, as typed: '\r' is Enter, '\b' Backspace, '\x1b' Escape.
  explicit MemoryHost(std::string_view script) { type(script); }

  void type(std::string_view script);
  void press(Key key) { keys_.push_back(key); }
  // Bytes as a terminal or a pipe delivers them, through the key decoder: "\x1b[D" is
  // cursor-left, '\n' Enter, 0x03 Ctrl-C. Nothing follows them, so no key is left unfinished.
  void feed(std::string_view bytes);

  void show(const Screen& screen, Moment moment) override;
  std::optional<Key> next_key() override;

  // The screens shown at each wait for input and at the end, in order.
  const std::vector<Screen>& waits() const { return waits_; }
  // The screens shown while the program worked on without waiting.
  const std::vector<Screen>& busy() const { return busy_; }
  bool ended() const { return ended_; }
  std::size_t keys_left() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
  std::vector<Screen> waits_;
  std::vector<Screen> busy_;
  bool ended_ = false;
};

}  // namespace almanac
