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

// A text from the command line as a message shows it, on one line whatever it holds: each
// control character as '?'.
std::string on_one_line(std::string_view text);

// "1581 is not a year from 1582 to 2100", the argument on one line; an empty one shows as ''.
ArgumentAnswer refusal(std::string_view argument, std::string_view why);

}  // namespace almanac
