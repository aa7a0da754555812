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

// "1581 is not a year from 1582 to 2100"; an empty argument shows as ''.
inline ArgumentAnswer refusal(std::string_view argument, std::string_view why) {
  return {{},
          (argument.empty() ? std::string("''") : std::string(argument)) + " " + std::string(why)};
}

}  // namespace almanac
