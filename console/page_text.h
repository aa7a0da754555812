// Screens as the text of pages for a command line: only the part of the screen that holds
// something, with no control byte, so that the answer reads the same in a pipe as on a terminal.
#pragma once

#include <span>
#include <string>

#include "console/screen.h"

namespace almanac {

// The rows from the first to the last that hold something; of those, the columns on the left
// that are blank in every row left out, and each row's trailing blanks. Every row ends in a
// line feed; a blank screen gives no text at all. Glyphs as UTF-8, else as ASCII look-alikes.
std::string page_text(const Screen& screen, bool utf8);

// The pages one after the other, one empty line between two pages.
std::string pages_text(std::span<const Screen> pages, bool utf8);

}  // namespace almanac
