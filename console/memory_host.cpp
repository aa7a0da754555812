// The memory host: keys from a script, screens kept as they were shown.
#include "console/memory_host.h"

#include "console/key_decoder.h"

namespace almanac {

// The decoder is bypassed here: "\x1b[D" becomes three keys, Escape, '[' and 'D', where feed makes
// one cursor-left.
void MemoryHost::type(std::string_view script) {
  for (char c : script) keys_.push_back(Key::character(c));
}

void MemoryHost::feed(std::string_view bytes) {
  // With final true, only empty bytes give nothing, so the loop ends exactly when all are used.
  while (const std::optional<DecodedKey> key = decode_key(bytes, true)) {
    press(key->key);
    bytes.remove_prefix(key->used);
  }
}

void MemoryHost::show(const Screen& screen, Moment moment) {
  if (moment == Moment::echo) return;
  if (moment == Moment::busy) {
    busy_.push_back(screen);
    return;
  }
  // Both wait and end screens land here, so after the end the last one is the final screen.
  waits_.push_back(screen);
  if (moment == Moment::end) ended_ = true;
}

std::optional<Key> MemoryHost::next_key() {
  // An exhausted script reads as the end of input instead of blocking.
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace almanac
