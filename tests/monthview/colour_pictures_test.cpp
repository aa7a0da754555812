// The title screen after each colour answer and a month page, colours and cursor included, as
// pictures a person can review in tests/fixtures.
#include <gtest/gtest.h>

#include "monthview/monthview_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

TEST(MonthviewColours, TitleScreensAndAPageMatchTheirPictures) {
  struct Case {
    const char* keys;
    std::size_t wait;  // which wait for a key shows the screen
    const char* fixture;
  };
  const Case cases[] = {
      {"y", 1, "title-monthview-red.colours.txt"},
      {"n", 1, "title-monthview-cyan.colours.txt"},
      {"y2000\rjan\r", 3, "monthview-january-2000.colours.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const DialogueRun run = run_dialogue(monthview_dialogue, c.keys);
    ASSERT_GT(run.host.waits().size(), c.wait);
    EXPECT_TRUE(matches_colour_fixture(run.host.waits()[c.wait], c.fixture));
  }
}

}  // namespace
}  // namespace almanac
