// The key stream: complete keys are decoded as soon as their bytes are in; only the bytes of
// one unfinished key wait, with their deadline.
#include "console/key_stream.h"

#include <algorithm>

#include "console/key_decoder.h"

namespace almanac {

void KeyStream::feed(std::string_view bytes, Time now, bool one_press) {
  if (bytes.empty()) return;
  // What was unfinished timed out before these bytes came: it was a key of its own.
  if (const std::optional<Time> due = deadline(); due && now >= *due) decode(true);
  const std::size_t start = pending_.size();
  pending_.append(bytes);
  last_byte_ = now;
  decode(false, one_press ? start : std::string::npos);
}

void KeyStream::end() {
  ended_ = true;
  decode(true);
}

std::optional<Key> KeyStream::next(Time now) {
  if (keys_.empty()) {
    if (const std::optional<Time> due = deadline(); due && now >= *due) decode(true);
  }
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<KeyStream::Time> KeyStream::deadline() const {
  if (!timed_ || pending_.empty()) return std::nullopt;
  return last_byte_ + (pending_ == "\x1b" ? escape_wait : sequence_wait);
}

int KeyStream::wait_ms(Time now) const {
  const std::optional<Time> due = deadline();
  if (!due) return -1;
  return static_cast<int>(std::max<Time::rep>(0, (*due - now).count()));
}

bool KeyStream::holds_interrupt() const {
  return std::find(keys_.begin(), keys_.end(), Key::interrupt) != keys_.end();
}

void KeyStream::decode(bool final, std::size_t press_start) {
  std::string_view rest = pending_;
  const auto next_key = [&]() -> std::optional<DecodedKey> {
    const bool in_press = pending_.size() - rest.size() >= press_start;
    if (in_press) {
      if (const std::optional<DecodedKey> alt = decode_alt_key(rest)) return alt;
    }
    return decode_key(rest, final);
  };
  while (const std::optional<DecodedKey> decoded = next_key()) {
    keys_.push_back(decoded->key);
    rest.remove_prefix(decoded->used);
  }
  pending_.erase(0, pending_.size() - rest.size());
  // What is left is one unfinished key; a long sequence keeps only what decides its key.
  if (pending_.size() > unfinished_key_kept) pending_.resize(unfinished_key_kept);
}

}  // namespace almanac
