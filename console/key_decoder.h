// Turns the bytes that a terminal or a pipe delivers into keys, one key at a time. Pure: it
// looks only at the bytes it is given and keeps no state; the key stream (key_stream.h) holds
// the bytes and the waits for the rest of a key.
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
// wait for the rest of a key ran out): an unfinished key is then resolved, never left waiting.
// Empty bytes give nothing. A complete sequence of any length is one key; so is one cut short,
// with no code.
std::optional<DecodedKey> decode_key(std::string_view bytes, bool final);

// ESC and a printable byte other than [ and O (which start sequences) at the front, as one key
// press sends them: an Alt key, one key with no code. Nothing for any other bytes.
std::optional<DecodedKey> decode_alt_key(std::string_view bytes);

// An unfinished key is judged by its first this many bytes alone: the bytes after them, while
// it waits, are parameters of a long sequence that only continue it. A buffer may drop them and
// decode the same keys.
inline constexpr std::size_t unfinished_key_kept = 8;

}  // namespace almanac
