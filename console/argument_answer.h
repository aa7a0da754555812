// What an answer given as arguments comes to: the pages the dialogue would show for it, or the
// line that names the argument refused and why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace almanac {

struct ArgumentAnswer {
  std::vector<Screen> pages;
  std::string refusal;  // empty when the answer was accepted
};

// A text as a message shows it, on one line whatever it holds, and with nothing a terminal would
// act on: each control character as '?', the C1 ones too (U+0080..U+009F in UTF-8; outside it
// the bytes 0x80..0x9F, which a terminal may take as 8-bit controls).
std::string on_one_line(std::string_view text, bool utf8);

// "1581 is not a year from 1582 to 2100"; an empty argument shows as ''. The line is put on one
// line where it is written, which knows the locale.
ArgumentAnswer refusal(std::string_view argument, std::string_view why);

}  // namespace almanac
