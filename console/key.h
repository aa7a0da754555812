// Keys as the console sees them. Values 0..255 are character codes; the keys that have no
// character code, and the interruption, lie beyond the byte range.
#pragma once

namespace almanac {

enum class Key : int {
  backspace = 8,
  enter = 13,
  escape = 27,
  cursor_left = 256,  // edits like Backspace in a field
  no_code = 257,      // any other key without a character code (cursor keys, function keys)
  interrupt = 258,    // Ctrl-C: ends the program at once
};

constexpr Key key_of(char c) {
  return static_cast<Key>(static_cast<unsigned char>(c));
}
constexpr bool is_character(Key k) {
  return static_cast<int>(k) < 256;
}

}  // namespace almanac
