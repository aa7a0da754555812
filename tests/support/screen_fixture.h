// Whole-screen fixtures: a screen as 25 lines of UTF-8 text, compared with a file kept under
// tests/fixtures. A mismatch names the first differing row; a mismatch or a missing file writes
// the actual screen beside the fixture as NAME.actual, a candidate for review.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"

namespace almanac {

// The 25 rows as UTF-8 glyphs, trailing blanks removed, each ending in '\n'.
std::string screen_text(const Screen& screen);

// Compares the screen with tests/fixtures/NAME.
::testing::AssertionResult matches_fixture(const Screen& screen, const std::string& name);

// Compares the screen with an inline picture: 25 rows, each ending in '|' so trailing blanks show.
::testing::AssertionResult matches_rows(const Screen& screen, const std::string& rows);

}  // namespace almanac
