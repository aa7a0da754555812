// Keys as the console sees them: a character code 0..255, or one of the keys that have no
// character code (cursor-left, any other such key) and the interruption. The editing keys
// Backspace, Enter and Escape are the characters 8, 13 and 27.
#pragma once

#include <cstdint>

namespace almanac {

class Key {
 public:
  // The key of a typed character, taken as its unsigned code.
  static constexpr Key character(char c) { return Key(static_cast<unsigned char>(c)); }

  static const Key backspace;
  static const Key enter;
  static const Key escape;
  static const Key cursor_left;  // edits like Backspace in a field
  static const Key no_code;      // any other key without a character code (cursor, function keys)
  static const Key interrupt;    // Ctrl-C: ends the program at once

  constexpr bool is_character() const { return value_ < beyond_bytes; }
  // The character code; 0 for a key that has none.
  constexpr std::uint8_t code() const {
    return is_character() ? static_cast<std::uint8_t>(value_) : std::uint8_t{0};
  }
  friend constexpr bool operator==(Key, Key) = default;

 private:
  static constexpr std::uint16_t beyond_bytes = 256;
  constexpr explicit Key(std::uint16_t value) : value_(value) {}

  std::uint16_t value_;
};

inline constexpr Key Key::backspace = Key::character('\b');
inline constexpr Key Key::enter = Key::character('\r');
inline constexpr Key Key::escape = Key::character('\x1b');
inline constexpr Key Key::cursor_left{beyond_bytes};
inline constexpr Key Key::no_code{beyond_bytes + 1};
inline constexpr Key Key::interrupt{beyond_bytes + 2};

}  // namespace almanac
