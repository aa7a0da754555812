// The key stream: bytes fed at given moments, keys taken at given moments. A key split across
// feeds is still one key; a lone ESC is Escape after its short wait; a sequence begun waits
// much longer for its end, and is one key with no code if the end never comes.
#include "console/key_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace almanac {
namespace {

using Time = KeyStream::Time;

struct Step {
  int at_ms;
  std::string bytes;       // fed at that moment, if any
  std::vector<Key> taken;  // every key next() gives at that moment, after the bytes
};

std::vector<Key> keys_of(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(Key::character(c));
  return keys;
}

std::vector<Key> operator+(std::vector<Key> keys, Key key) {
  keys.push_back(key);
  return keys;
}

std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

const std::string long_sequence = [] {
  std::string text = "\x1b[";
  for (int i = 0; i < 100; ++i) text += "1;";
  return text + "D";
}();

TEST(KeyStream, AssemblesKeysAcrossFeedsAndWaits) {
  struct Case {
    const char* label;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"ESC [ and D 200 ms later is cursor-left",
       {{0, "abcd", keys_of("abcd")}, {0, "\x1b[", {}}, {200, "D", {Key::cursor_left}}}},
      {"a lone ESC is Escape after 50 ms",
       {{0, "\x1b", {}}, {49, "", {}}, {50, "", {Key::escape}}}},
      {"a lone ESC, then [D after the moment",
       {{0, "\x1b", {}}, {60, "[D", {Key::escape, Key::character('['), Key::character('D')}}}},
      {"ESC, then [ within the moment, then D much later",
       {{0, "\x1b", {}}, {30, "[", {}}, {900, "D", {Key::cursor_left}}}},
      {"a sequence whose end never comes is one key",
       {{0, "\x1b[1;", {}}, {999, "", {}}, {1000, "", {Key::no_code}}, {1001, "x", keys_of("x")}}},
      {"the wait counts from the last byte",
       {{0, "\x1b[", {}}, {800, "1", {}}, {1700, "", {}}, {1800, "", {Key::no_code}}}},
      {"ESC O waits long too", {{0, "\x1bO", {}}, {500, "D", {Key::cursor_left}}}},
      {"a UTF-8 character split",
       {{0, "\xc3", {}}, {300, "\xa9!", {Key::no_code, Key::character('!')}}}},
      {"a long sequence at once", {{0, long_sequence + "x", {Key::no_code, Key::character('x')}}}},
      {"a long sequence cut short by a control byte",
       {{0, long_sequence.substr(0, 150), {}}, {10, "\r", {Key::no_code, Key::enter}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KeyStream stream(KeyStream::Timing::by_the_clock);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.at_ms);
      const Time at{step.at_ms};
      stream.feed(step.bytes, at);
      std::vector<Key> taken;
      while (const std::optional<Key> key = stream.next(at)) taken.push_back(*key);
      EXPECT_EQ(taken, step.taken);
    }
  }
}

// One key press that sends ESC and a printable byte is an Alt key: one key with no code. Bytes
// of separate presses, and a pipe's bytes, are keys as they stand: ESC and then the byte.
TEST(KeyStream, EscapeAndAPrintableByteInOneKeyPressIsAnAltKey) {
  struct Case {
    const char* label;
    std::vector<std::string> presses;  // each fed 10 ms after the one before
    bool one_press;                    // each feed is what one key press sent
    std::vector<Key> keys;
  };
  const Key escape = Key::escape;
  const Case cases[] = {
      {"Alt+x", {"\x1bx"}, true, {Key::no_code}},
      {"Alt+Space", {"\x1b "}, true, {Key::no_code}},
      {"Alt+~", {"\x1b~"}, true, {Key::no_code}},
      {"typed, then Alt+x",
       {"20", "\x1bx", "00"},
       true,
       keys_of("20") + Key::no_code + keys_of("00")},
      {"ESC [ still starts a sequence", {"\x1b[D"}, true, {Key::cursor_left}},
      {"ESC O still starts a sequence", {"\x1bOD"}, true, {Key::cursor_left}},
      {"Escape, then x", {"\x1b", "x"}, true, {escape, Key::character('x')}},
      {"ESC and a control byte", {"\x1b\r"}, true, {escape, Key::enter}},
      {"ESC and DEL", {"\x1b\x7f"}, true, {escape, Key::backspace}},
      {"a pipe",
       {"2222\x1b"
        "1990"},
       false,
       keys_of("2222") + escape + keys_of("1990")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KeyStream stream(KeyStream::Timing::by_the_clock);
    std::vector<Key> keys;
    int at_ms = 0;
    for (const std::string& press : c.presses) {
      stream.feed(press, Time{at_ms}, c.one_press);
      while (const std::optional<Key> key = stream.next(Time{at_ms})) keys.push_back(*key);
      at_ms += 10;
    }
    stream.end();
    while (const std::optional<Key> key = stream.next(Time{at_ms})) keys.push_back(*key);
    EXPECT_EQ(keys, c.keys);
  }
}

// A long sequence fed a byte at a time is one key too, and is held in a few bytes meanwhile.
TEST(KeyStream, ALongSequenceSplitAtEveryByteIsOneKey) {
  KeyStream stream(KeyStream::Timing::by_the_clock);
  for (char c : long_sequence) {
    stream.feed(std::string(1, c), Time{0});
    if (c != 'D') {
      EXPECT_FALSE(stream.next(Time{0}));
    }
  }
  EXPECT_EQ(stream.next(Time{0}), Key::no_code);
  EXPECT_FALSE(stream.next(Time{5000}));
  EXPECT_FALSE(stream.deadline());
}

// The deadline, and the wait for bytes a host makes: up to it, none once it has passed, and
// without a limit when there is no deadline.
TEST(KeyStream, SaysWhenItsUnfinishedBytesResolve) {
  KeyStream stream(KeyStream::Timing::by_the_clock);
  EXPECT_FALSE(stream.deadline());
  EXPECT_EQ(stream.wait_ms(Time{0}), -1);
  stream.feed("\x1b", Time{100});
  EXPECT_EQ(stream.deadline(), Time{150});
  EXPECT_EQ(stream.wait_ms(Time{110}), 40);
  EXPECT_EQ(stream.wait_ms(Time{200}), 0);
  stream.feed("[", Time{120});
  EXPECT_EQ(stream.deadline(), Time{1120});
  stream.feed("A", Time{130});
  EXPECT_FALSE(stream.deadline());
  EXPECT_EQ(stream.wait_ms(Time{130}), -1);
}

// Bytes of a pipe wait for the next byte or the end, however long it takes.
TEST(KeyStream, UntimedBytesResolveAtTheEndOnly) {
  KeyStream stream(KeyStream::Timing::at_the_end);
  stream.feed("\x1b", Time{0});
  EXPECT_FALSE(stream.deadline());
  EXPECT_EQ(stream.wait_ms(Time{0}), -1);
  EXPECT_FALSE(stream.next(Time{100000}));
  stream.feed("\x03\x1b[", Time{100000});
  EXPECT_TRUE(stream.holds_interrupt());
  EXPECT_FALSE(stream.done());
  stream.end();
  EXPECT_EQ(stream.next(Time{0}), Key::escape);
  EXPECT_EQ(stream.next(Time{0}), Key::interrupt);
  EXPECT_FALSE(stream.holds_interrupt());
  EXPECT_EQ(stream.next(Time{0}), Key::no_code);
  EXPECT_TRUE(stream.done());
}

}  // namespace
}  // namespace almanac
