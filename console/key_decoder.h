// Turns the bytes that a terminal or a pipe delivers into keys, one key at a time. Pure: it
// looks only at the bytes it is given and keeps no state; the caller owns the buffer and the
// Escape timeout.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/key.h"

namespace almanac {

struct DecodedKey {
  Key key;
  std::size_t used;  // bytes taken from the front of the buffer, at least 1
  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// The key at the front of `bytes`, or nothing when the bytes so far could still grow into a
// longer key and more may come. `final` says that no byte will follow (end of input, or the
// Escape timeout ran out): an unfinished sequence is then resolved, never left waiting. Empty
// bytes give nothing.
std::optional<DecodedKey> decode_key(std::string_view bytes, bool final);

}  // namespace almanac
