// Keys assembled from bytes as they arrive, over the key decoder. Pure: the caller reads the
// bytes, says when they came, and waits for the next byte or the deadline this gives, whichever
// comes first; a terminal host waits with poll, a browser host with a timer.
//
// A key's bytes may arrive split (a slow or remote link). A lone ESC is the Escape key once
// nothing has followed it for a moment, as a terminal sends a key's sequence at once; but once
// ESC [ or ESC O (or the lead byte of a UTF-8 character) has come, the bytes after it belong to
// that key, and the wait for them is much longer. A key that never completes becomes one key
// with no code, never Escape and loose letters.
//
// A terminal sends Alt and a letter as ESC and the letter at once. Where one feed is what one key
// press sent (a terminal's read, the page's), ESC with a printable byte right behind it in that
// feed is one key with no code; a pipe's bytes are keys as they stand, ESC and then the byte.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"

namespace almanac {

class KeyStream {
 public:
  // Time as the caller counts it, from any fixed start.
  using Time = std::chrono::milliseconds;
  // A reading of the monotonic clock as the stream counts time; the hosts read the clock.
  static Time time_at(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration_cast<Time>(at.time_since_epoch());
  }

  static constexpr Time escape_wait{50};
  static constexpr Time sequence_wait{1000};

  // How unfinished bytes resolve: by the clock, as a terminal's keys do, or only at the end of
  // input, as the bytes of a pipe come in their own time.
  enum class Timing { by_the_clock, at_the_end };

  explicit KeyStream(Timing timing) : timed_(timing == Timing::by_the_clock) {}

  // Bytes that arrived at `now`; one_press: they are what one key press sent.
  void feed(std::string_view bytes, Time now, bool one_press = false);
  // No byte will come again: whatever is unfinished resolves.
  void end();

  // The next key complete at `now`, oldest first; nothing while it waits for bytes or for its
  // deadline.
  std::optional<Key> next(Time now);
  // When the unfinished bytes become a key without more bytes; nothing when none are
  // unfinished, or the stream is not timed.
  std::optional<Time> deadline() const;
  // How long a wait for bytes may last from `now`, in milliseconds as poll takes it: until the
  // deadline, 0 once that has passed, -1 for as long as it takes when there is none.
  int wait_ms(Time now) const;
  // Whether no byte will come again.
  bool ended() const { return ended_; }
  // Whether every key is taken and no byte will come.
  bool done() const { return ended_ && keys_.empty(); }
  // Whether a Ctrl-C has arrived and is not yet taken.
  bool holds_interrupt() const;

 private:
  // Decodes what is pending; from offset press_start on, the bytes came from one key press.
  void decode(bool final, std::size_t press_start = std::string::npos);

  bool timed_;
  bool ended_ = false;
  std::deque<Key> keys_;  // complete, not yet taken
  std::string pending_;   // the bytes of one unfinished key, cut back to what decoding needs
  Time last_byte_{0};
};

}  // namespace almanac
