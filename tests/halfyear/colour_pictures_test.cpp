// The title screen after each colour answer and the first page of a year, colours and cursor
// included, as pictures a person can review in tests/fixtures.
#include <gtest/gtest.h>

#include "halfyear/halfyear_dialogue.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/screen_fixture.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

void with_generated_files(Console& console) {
  halfyear_dialogue(console, [](ClassNumber class_number) {
    return year_file_lines(YearClass::from_number(class_number));
  });
}

TEST(HalfYearColours, TitleScreensAndAPageMatchTheirPictures) {
  struct Case {
    const char* keys;
    std::size_t wait;  // which wait for a key shows the screen
    const char* fixture;
  };
  const Case cases[] = {
      {"y", 1, "title-halfyear-red.colours.txt"},
      {"n", 1, "title-halfyear-cyan.colours.txt"},
      {"y1990\r", 2, "halfyear-1990-page1.colours.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const DialogueRun run = run_dialogue(with_generated_files, c.keys);
    ASSERT_GT(run.host.waits().size(), c.wait);
    EXPECT_TRUE(matches_colour_fixture(run.host.waits()[c.wait], c.fixture));
  }
}

}  // namespace
}  // namespace almanac
