// The trap: each way a dialogue ends, and the exit status and line it comes to. Both hosts run
// their dialogues through it, so these are the rules of the terminal and of the page alike.
#include "console/trap.h"

#include <gtest/gtest.h>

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
    bool screen_kept;
  };
  const Case cases[] = {
      {"the normal end", [] {}, std::nullopt, 0, "", false},
      {"an illegal function call", [] { throw ConsoleError::illegal_function_call(); },
       std::nullopt, 1, "monthview: illegal function call", true},
      {"a file error", [] { throw ConsoleError::file("cannot read YEAR11.DAT: not found"); },
       std::nullopt, 1, "monthview: cannot read YEAR11.DAT: not found", true},
      {"the end of input", [] { throw ConsoleError::input_ended(); }, std::nullopt, 1,
       "monthview: end of input", true},
      {"Ctrl-C", [] { throw ConsoleError::interrupted(); }, std::nullopt, 130, "", true},
      {"a signal", [] { throw ConsoleError::signal(15); }, std::nullopt, 143, "", true},
      {"a read a signal broke off", [] { throw ConsoleError::file("cannot read YEAR11.DAT"); }, 1,
       129, "", true},
      {"an error of another kind", [] { throw std::runtime_error("bad_alloc"); }, std::nullopt, 1,
       "monthview: bad_alloc", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool kept = false;
    const RunEnd end = run_trapped(
        "monthview", c.dialogue,
        {.keep_screen = [&] { kept = true; }, .ending_signal = [&] { return c.ending_signal; }});
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.report, c.report);
    EXPECT_EQ(kept, c.screen_kept);
  }
}

// The page has no signals to ask about.
TEST(Trap, TakesAHostWithoutSignals) {
  const RunEnd end = run_trapped("dayfinder", [] { throw ConsoleError::signal(2); }, {});
  EXPECT_EQ(end.status, 130);
  EXPECT_EQ(end.report, "");
}

}  // namespace
}  // namespace almanac
