// Whole-screen fixtures: a screen as 25 lines of UTF-8 text, or as a colour picture, compared
// with a file kept under tests/fixtures. A mismatch names the first differing line; a mismatch
// or a missing file writes the actual screen beside the fixture as NAME.actual, a candidate for
// review.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"

namespace almanac {

// The 25 rows as UTF-8 glyphs, trailing blanks removed, each ending in '\n'.
std::string screen_text(const Screen& screen);

// Compares the screen with tests/fixtures/NAME.
::testing::AssertionResult matches_fixture(const Screen& screen, const std::string& name);

// The screen with its colours, for a person to review: the 25 rows of 80 glyphs, each ending in
// '|', where a run of cells in colours other than light grey on black stands as {KEY:glyphs}
// and '^' marks the cell of a shown cursor; then a legend of the keys and the cursor's place.
// A key is the letter of the foreground (k b g c r m n w for 0..7, capitals for 8..15), then
// the background's letter unless it is black, then '*' when blinking. The glyphs '{', '}', '^'
// and '\' stand escaped by a '\'.
std::string colour_picture(const Screen& screen);

// Compares a whole text (a help text, say) with tests/fixtures/NAME, line by line.
::testing::AssertionResult matches_text_fixture(const std::string& text, const std::string& name);

// Compares the screen's colour picture with tests/fixtures/NAME.
::testing::AssertionResult matches_colour_fixture(const Screen& screen, const std::string& name);

}  // namespace almanac
