// The key decoder. Printable ASCII stands for itself; a few control bytes are the editing keys;
// an escape sequence or a UTF-8 character is one key, so a single keypress is never taken for
// several.
#include "console/key_decoder.h"

namespace almanac {
namespace {

constexpr unsigned char esc = 0x1B;

unsigned char byte_at(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// The one-byte keys. Control bytes without an editing meaning (Tab, Ctrl-letters) keep their
// codes; the console ignores them in a field and read_key reports them as typed.
Key single_byte_key(unsigned char b) {
  switch (b) {
    case 3:
      return Key::interrupt;  // Ctrl-C
    case '\r':
    case '\n':
      return Key::enter;
    case 0x08:
    case 0x7F:
      return Key::backspace;  // terminals differ in which of the two the key sends
    default:
      return Key::character(static_cast<char>(b));
  }
}

// The length of a UTF-8 character from its lead byte, or 0 for a byte that cannot lead one.
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool is_continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// A byte of 0x80 and above: the whole UTF-8 character it starts is one key without a character
// code. A stray or invalid byte is such a key on its own, and so is a character cut short by a
// byte that does not continue it or by the end of input (what arrived is taken, nothing lost).
std::optional<DecodedKey> decode_high(std::string_view bytes, bool final) {
  const std::size_t length = utf8_length(byte_at(bytes, 0));
  std::size_t used = 1;
  while (used < length && used < bytes.size() && is_continuation(byte_at(bytes, used))) ++used;
  if (used < length && used == bytes.size() && !final) return std::nullopt;
  return DecodedKey{Key::no_code, used};
}

// A sequence's key: only cursor-left has a meaning of its own; with a modifier or a count
// (ESC [ 1 ; 5 D) it is another key.
DecodedKey sequence_key(std::size_t used, unsigned char final_byte) {
  const bool left = final_byte == 'D' && used == 3;
  return DecodedKey{left ? Key::cursor_left : Key::no_code, used};
}

// A sequence cut short: by a byte that cannot continue it, or by the end of its bytes. What came
// of it is one key, so that none of its bytes is taken for typed text.
DecodedKey cut_short(std::size_t used) {
  return DecodedKey{Key::no_code, used};
}

// ESC [ at the front: a CSI sequence, complete at its final byte 0x40..0x7E after any number of
// parameter and intermediate bytes 0x20..0x3F. Two forms of terminals' own are taken whole as
// well: the Linux console's F1 to F5, ESC [ [ and a letter, and rxvt's shifted keys, which end
// in $ (ESC [ 2 3 $).
std::optional<DecodedKey> decode_csi(std::string_view bytes, bool final) {
  std::size_t i = 2;
  if (bytes.size() > 2 && byte_at(bytes, 2) == '[') i = 3;
  for (; i < bytes.size(); ++i) {
    const unsigned char b = byte_at(bytes, i);
    if ((b >= 0x40 && b <= 0x7E) || (b == '$' && i > 2)) {
      return sequence_key(i + 1, b);
    }
    if (b < 0x20 || b > 0x3F) return cut_short(i);
  }
  return final ? std::optional(cut_short(bytes.size())) : std::nullopt;
}

// ESC O at the front: an SS3 sequence, one byte 0x20..0x7E after any digits and semicolons
// (ESC O 5 P, a modified F1 on some terminals).
std::optional<DecodedKey> decode_ss3(std::string_view bytes, bool final) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const unsigned char b = byte_at(bytes, i);
    if (b < 0x20 || b > 0x7E) return cut_short(i);
    if (b < '0' || b > ';') return sequence_key(i + 1, b);
  }
  return final ? std::optional(cut_short(bytes.size())) : std::nullopt;
}

// ESC at the front. ESC [ and ESC O start a sequence; anything else after the ESC makes it a
// plain Escape and leaves the bytes after it to be keys of their own.
std::optional<DecodedKey> decode_escape(std::string_view bytes, bool final) {
  const DecodedKey escape{Key::escape, 1};
  if (bytes.size() < 2) return final ? std::optional(escape) : std::nullopt;
  if (bytes[1] == '[') return decode_csi(bytes, final);
  if (bytes[1] == 'O') return decode_ss3(bytes, final);
  return escape;
}

}  // namespace

std::optional<DecodedKey> decode_alt_key(std::string_view bytes) {
  if (bytes.size() < 2 || byte_at(bytes, 0) != esc) return std::nullopt;
  const unsigned char next = byte_at(bytes, 1);
  if (next < 0x20 || next > 0x7E || next == '[' || next == 'O') return std::nullopt;
  return DecodedKey{Key::no_code, 2};
}

std::optional<DecodedKey> decode_key(std::string_view bytes, bool final) {
  if (bytes.empty()) return std::nullopt;
  const unsigned char first = byte_at(bytes, 0);
  if (first == esc) return decode_escape(bytes, final);
  if (first >= 0x80) return decode_high(bytes, final);
  return DecodedKey{single_byte_key(first), 1};
}

}  // namespace almanac
