// The title screen of each program after each colour answer, and a page of each, colours and
// cursor included, as pictures a person can review in tests/fixtures.
#include <gtest/gtest.h>

#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "monthview/monthview_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

void halfyear_with_generated_files(Console& console) {
  halfyear_dialogue(console, [](ClassNumber class_number) {
    return year_file_lines(YearClass::from_number(class_number));
  });
}

TEST(ColourPictures, TitleScreensAndAPageOfEachProgramMatchTheirPictures) {
  struct Case {
    Dialogue dialogue;
    const char* keys;
    std::size_t wait;  // which wait for a key shows the screen
    const char* fixture;
  };
  const Case cases[] = {
      {monthview_dialogue, "y", 1, "title-monthview-red.colours.txt"},
      {monthview_dialogue, "n", 1, "title-monthview-cyan.colours.txt"},
      {monthview_dialogue, "y2000\rjan\r", 3, "monthview-january-2000.colours.txt"},
      {halfyear_with_generated_files, "y", 1, "title-halfyear-red.colours.txt"},
      {halfyear_with_generated_files, "n", 1, "title-halfyear-cyan.colours.txt"},
      {halfyear_with_generated_files, "y1990\r", 2, "halfyear-1990-page1.colours.txt"},
      {dayfinder_dialogue, "y", 1, "title-dayfinder-red.colours.txt"},
      {dayfinder_dialogue, "n", 1, "title-dayfinder-cyan.colours.txt"},
      {dayfinder_dialogue, "y1989\rjul\r4\r", 4, "dayfinder-july-1989.colours.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const DialogueRun run = run_dialogue(c.dialogue, c.keys);
    ASSERT_GT(run.host.waits().size(), c.wait);
    EXPECT_TRUE(matches_colour_fixture(run.host.waits()[c.wait], c.fixture));
  }
}

}  // namespace
}  // namespace almanac
