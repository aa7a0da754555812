// The left-hand texts of dayfinder's title screen.
#pragma once

#include <span>

#include "console/opening.h"

namespace almanac {

extern const std::span<const TitleLine> dayfinder_title_lines;

}  // namespace almanac
