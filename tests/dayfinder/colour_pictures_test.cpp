// The title screen after each colour answer and a result line, colours and cursor included, as
// pictures a person can review in tests/fixtures.
#include <gtest/gtest.h>

#include "dayfinder/dayfinder_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

TEST(DayfinderColours, TitleScreensAndAPageMatchTheirPictures) {
  struct Case {
    const char* keys;
    std::size_t wait;  // which wait for a key shows the screen
    const char* fixture;
  };
  const Case cases[] = {
      {"y", 1, "title-dayfinder-red.colours.txt"},
      {"n", 1, "title-dayfinder-cyan.colours.txt"},
      {"y1989\rjul\r4\r", 4, "dayfinder-july-1989.colours.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const DialogueRun run = run_dialogue(dayfinder_dialogue, c.keys);
    ASSERT_GT(run.host.waits().size(), c.wait);
    EXPECT_TRUE(matches_colour_fixture(run.host.waits()[c.wait], c.fixture));
  }
}

}  // namespace
}  // namespace almanac
