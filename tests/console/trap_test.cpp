// The trap: each way a dialogue ends, and the exit status and line it comes to. Both hosts run
// their dialogues through it, so these are the rules of the terminal and of the page alike.
#include "console/trap.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/console_error.h"

namespace almanac {
namespace {

TEST(Trap, TurnsEachEndIntoAStatusAndALine) {
  struct Case {
    const char* label;
    std::function<void()> dialogue;
    std::optional<int> ending_signal;
    int status;
    std::string report;
    int signal;
    bool screen_kept;
  };
  const Case cases[] = {
      {"the normal end", [] {}, std::nullopt, 0, "", 0, false},
      {"an illegal function call", [] { throw ConsoleError::illegal_function_call(); },
       std::nullopt, 1, "illegal function call", 0, true},
      {"a file error", [] { throw ConsoleError::file("cannot read YEAR11.DAT: not found"); },
       std::nullopt, 1, "cannot read YEAR11.DAT: not found", 0, true},
      {"the end of input", [] { throw ConsoleError::input_ended(); }, std::nullopt, 1,
       "end of input", 0, true},
      {"Ctrl-C", [] { throw ConsoleError::interrupted(); }, std::nullopt, 130, "", SIGINT, true},
      {"a signal", [] { throw ConsoleError::signal(15); }, std::nullopt, 143, "", 15, true},
      {"a read a signal broke off", [] { throw ConsoleError::file("cannot read YEAR11.DAT"); }, 1,
       129, "", 1, true},
      {"a signal during the last clear", [] {}, 15, 143, "", 15, false},
      {"an error of another kind", [] { throw std::runtime_error("bad_alloc"); }, std::nullopt, 1,
       "bad_alloc", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool kept = false;
    const RunEnd end = run_trapped(c.dialogue, {.keep_screen = [&] { kept = true; },
                                                .ending_signal = [&] { return c.ending_signal; }});
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.report, c.report);
    EXPECT_EQ(end.signal, c.signal);
    EXPECT_EQ(kept, c.screen_kept);
  }
}

// The page has no signals to ask about.
TEST(Trap, TakesAHostWithoutSignals) {
  const RunEnd end = run_trapped([] { throw ConsoleError::signal(2); }, {});
  EXPECT_EQ(end.status, 130);
  EXPECT_EQ(end.report, "");
}

// Every message a program leaves: its name, then the text on one line with nothing a terminal
// would act on. In UTF-8 a valid character stays whole and each byte of an invalid one is a '?'.
TEST(MessageLine, NamesTheProgramAndShowsNoControls) {
  struct Case {
    const char* text;
    bool utf8;
    const char* line;
  };
  const Case cases[] = {
      {"1581 is not a year", true, "monthview: 1581 is not a year"},
      {"a\tb\nc\x7f", true, "monthview: a?b?c?"},
      // 0x9B, the 8-bit CSI, in octal: a hex escape would take in the 3 after it.
      {"\302\23331mX", true, "monthview: ?31mX"},  // C1 CSI as UTF-8: one character
      {"\23331mX", true, "monthview: ?31mX"},      // the 8-bit CSI alone: no character
      {"\xff\xfe", true, "monthview: ??"},
      {"ab\xc3", true, "monthview: ab?"},                    // cut off at the end
      {"\xe2\x82x", true, "monthview: ??x"},                 // cut off in the middle
      {"\xc0\xaf \xe0\x80\xaf", true, "monthview: ?? ???"},  // overlong forms
      {"\xed\xa0\x80", true, "monthview: ???"},              // a surrogate
      {"\xf4\x90\x80\x80", true, "monthview: ????"},         // beyond U+10FFFF
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x85 \xc2\xa0", true,
       "monthview: \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x85 \xc2\xa0"},
      {"\23331m \xe9t\xe9", false, "monthview: ?31m \xe9t\xe9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(message_line("monthview", c.text, c.utf8), c.line);
  }
}

}  // namespace
}  // namespace almanac
