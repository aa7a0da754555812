// The key decoder: bytes in, one key and the bytes it used out, or a call for more bytes.
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/memory_host.h"
#include "tests/support/printers.h"

namespace almanac {
namespace {

// The answer when the bytes so far may still grow into a longer key. It differs from Key::no_code,
// which is a finished key that uses up its bytes.
constexpr std::optional<DecodedKey> need_more = std::nullopt;

// 100 times "1;": the parameters of a sequence far longer than any key's.
const std::string long_parameters = [] {
  // Each pass adds two bytes, so the text is 200 long; with ESC [ before it and D after it, the
  // sequence uses 203 bytes, the count expected in the table below.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "1;";
  return text;
}();

// Returns an optional, the type decode_key gives, so that a result can be compared with it whole.
std::optional<DecodedKey> key(Key k, std::size_t used) {
  return DecodedKey{k, used};
}
// The character form: Tab, Ctrl-A and NUL are expected through it with their own codes, while CR,
// BS, DEL and Ctrl-C have named keys.
std::optional<DecodedKey> key(char c, std::size_t used) {
  return DecodedKey{Key::character(c), used};
}

TEST(KeyDecoder, DecodesTheKeyAtTheFront) {
  struct Case {
    const char* label;
    // A std::string, so that NUL can be input: it is built from a count and a char, since a
    // literal "\0" would convert to an empty string.
    std::string bytes;
    // True when no more bytes will come, so an unfinished key must resolve: ESC alone gives
    // need_more when false and Escape when true. Empty input gives need_more either way.
    bool final;
    // The used count covers the front key only: "\x1b[1;5Cz" uses 6 and leaves the z, and
    // "\x1b[1\r" uses 3, so that the CR is still there to be the next key.
    std::optional<DecodedKey> want;
  };
  // A hex escape takes in every hex digit after it, so a new case with a digit or a letter A to F
  // right after \x1b needs its literal split in two.
  const Case cases[] = {
      {"a printable byte", "ab", false, key('a', 1)},
      {"blank", " ", false, key(' ', 1)},
      {"tilde", "~", false, key('~', 1)},
      {"CR", "\r", false, key(Key::enter, 1)},
      {"LF", "\n", false, key(Key::enter, 1)},
      {"CR LF is two Enters", "\r\n", false, key(Key::enter, 1)},
      {"BS", "\b", false, key(Key::backspace, 1)},
      {"DEL", "\x7f", false, key(Key::backspace, 1)},
      {"Ctrl-C", "\x03", false, key(Key::interrupt, 1)},
      {"Tab keeps its code", "\t", false, key('\t', 1)},
      {"Ctrl-A keeps its code", "\x01", false, key('\x01', 1)},
      {"NUL keeps its code", std::string(1, '\0'), false, key('\0', 1)},
      {"nothing", "", false, need_more},
      {"nothing at the end", "", true, need_more},

      {"ESC alone", "\x1b", false, need_more},
      {"ESC alone, resolved", "\x1b", true, key(Key::escape, 1)},
      {"ESC x", "\x1bx", false, key(Key::escape, 1)},
      {"ESC ESC", "\x1b\x1b", false, key(Key::escape, 1)},
      {"ESC CR", "\x1b\r", false, key(Key::escape, 1)},
      {"ESC [ D", "\x1b[D", false, key(Key::cursor_left, 3)},
      {"ESC O D", "\x1bOD", false, key(Key::cursor_left, 3)},
      {"ESC [ C", "\x1b[Cx", false, key(Key::no_code, 3)},
      {"ESC [ A", "\x1b[A", false, key(Key::no_code, 3)},
      {"ESC O A", "\x1bOA", false, key(Key::no_code, 3)},
      {"ESC [ 1 ; 5 C", "\x1b[1;5Cz", false, key(Key::no_code, 6)},
      {"Ctrl-left", "\x1b[1;5D", false, key(Key::no_code, 6)},
      {"F5", "\x1b[15~", false, key(Key::no_code, 5)},
      {"intermediate byte", "\x1b[ q", false, key(Key::no_code, 4)},
      {"Linux console F1", "\x1b[[Ax", false, key(Key::no_code, 4)},
      {"ESC [ [ waits for its letter", "\x1b[[", false, need_more},
      {"rxvt Shift-F11", "\x1b[23$x", false, key(Key::no_code, 5)},
      {"SS3 with a modifier", "\x1bO5Px", false, key(Key::no_code, 4)},
      {"SS3 cursor-left with a modifier", "\x1bO5D", false, key(Key::no_code, 4)},
      {"SS3 keypad", "\x1bOM", false, key(Key::no_code, 3)},
      {"SS3 with the parameter 0", "\x1bO0P1", false, key(Key::no_code, 4)},
      {"ESC O 5 waits", "\x1bO5", false, need_more},
      {"ESC [ waits", "\x1b[", false, need_more},
      {"ESC [ 1 ; waits", "\x1b[1;", false, need_more},
      {"ESC O waits", "\x1bO", false, need_more},
      {"ESC [ unfinished at the end is one key", "\x1b[1", true, key(Key::no_code, 3)},
      {"ESC O at the end", "\x1bO", true, key(Key::no_code, 2)},
      {"ESC [ cut short by a control byte", "\x1b[1\r", false, key(Key::no_code, 3)},
      {"ESC O then a control byte", "\x1bO\r", false, key(Key::no_code, 2)},
      {"a long sequence waits for its end", "\x1b[" + std::string(40, '1'), false, need_more},
      {"a long sequence is one key", "\x1b[" + long_parameters + "Dx", false,
       key(Key::no_code, 203)},

      {"é", "\xc3\xa9!", false, key(Key::no_code, 2)},
      {"€", "\xe2\x82\xac", false, key(Key::no_code, 3)},
      {"a full-width A, lead byte EF", "\xef\xbc\xa1", false, key(Key::no_code, 3)},
      {"lead byte E0", "\xe0\xa4\x85", false, key(Key::no_code, 3)},
      {"an emoji", "\xf0\x9f\x98\x80", false, key(Key::no_code, 4)},
      {"half of é waits", "\xc3", false, need_more},
      {"two thirds of € waits", "\xe2\x82", false, need_more},
      {"half of é at the end", "\xc3", true, key(Key::no_code, 1)},
      {"two thirds of € at the end", "\xe2\x82", true, key(Key::no_code, 2)},
      {"a lead byte cut short by a letter", "\xe2z", false, key(Key::no_code, 1)},
      {"a stray continuation byte", "\xa9z", false, key(Key::no_code, 1)},
      {"an invalid byte", "\xff", false, key(Key::no_code, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<DecodedKey> got = decode_key(c.bytes, c.final);
    // Must come before the comparisons: it leaves the test on a mismatch, so c.want is not
    // dereferenced when empty. The cases after a mismatch here do not run.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    // When both are empty, as in the need_more cases, there is nothing further to compare.
    if (got) {
      EXPECT_EQ(got->key, c.want->key);
      EXPECT_EQ(got->used, c.want->used);
    }
  }
}

// Right after ESC [, each parameter or intermediate byte (0x20..0x3F) continues the sequence,
// '$' among them, which ends rxvt's keys only after a parameter: with a final letter, one key.
TEST(KeyDecoder, AnyParameterOrIntermediateByteAfterCsiContinuesIt) {
  for (int b = 0x20; b <= 0x3F; ++b) {
    // Starting from a std::string makes each + append; a literal plus a char would be pointer
    // arithmetic.
    const std::string bytes = std::string("\x1b[") + static_cast<char>(b) + "Ax";
    SCOPED_TRACE(bytes.substr(2, 1));
    // The four bytes are ESC, [, b and A, with x left over. If '$' ended the key here as it does
    // in "\x1b[23$", the count would be 3.
    EXPECT_EQ(decode_key(bytes, false), key(Key::no_code, 4));
  }
}

// Decoding a whole input to its end loses no byte and never stops early.
TEST(KeyDecoder, ResolvesAWholeInput) {
  struct Case {
    const char* label;
    std::string bytes;
    // In the order typed. The nine bytes of "keys around sequences" give five keys, the last ESC
    // becoming Escape because the input ends there.
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"an unfinished sequence is one key", "\x1b[1", {Key::no_code}},
      {"Escape, then the bytes after it",
       "\x1bx[",
       {Key::escape, Key::character('x'), Key::character('[')}},
      {"keys around sequences",
       "a\x1b[Db\x1bOA\x1b",
       {Key::character('a'), Key::cursor_left, Key::character('b'), Key::no_code, Key::escape}},
      {"a typed é is one key", "n\xc3\xa9\r", {Key::character('n'), Key::no_code, Key::enter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new host for each case, so that no bytes left by one case reach the next.
    MemoryHost host;
    host.feed(c.bytes);
    std::vector<Key> keys;
    while (const std::optional<Key> key = host.next_key()) keys.push_back(*key);
    // Compares count and order as well, so a lost byte or an early stop shows as a missing key.
    EXPECT_EQ(keys, c.keys);
  }
}

}  // namespace
}  // namespace almanac
