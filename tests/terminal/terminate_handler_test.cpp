// The standard terminate handler, as the programs keep it: the lines std::terminate leaves on
// stderr before the abort, for an exception that escaped and for a call with none active.
#include <gtest/gtest.h>
#include <signal.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace almanac {
namespace {

// An exception thrown through a function that may not throw, as an escape from a destructor or
// a thread's body would be.
void throw_through_noexcept(const std::function<void()>& thrower) noexcept {
  thrower();
}

struct NotAnException {};

struct Case {
  const char* name;
  std::function<void()> end;
  const char* lines;  // a regular expression over the whole of stderr
};

TEST(TerminateHandler, NamesTheExceptionAndAborts) {
  const Case cases[] = {
      {"std::exception",
       [] { throw_through_noexcept([] { throw std::runtime_error("clock gone"); }); },
       "^terminate called after throwing an instance of 'std::runtime_error'\n"
       "  what\\(\\):  clock gone\n$"},
      {"another type", [] { throw_through_noexcept([] { throw NotAnException{}; }); },
       "^terminate called after throwing an instance of '[^']*NotAnException[^']*'\n$"},
      {"no exception", [] { std::terminate(); },
       "^terminate called without an active exception\n$"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(c.end(), testing::KilledBySignal(SIGABRT), c.lines);
  }
}

}  // namespace
}  // namespace almanac
