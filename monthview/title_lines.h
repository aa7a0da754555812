// The left-hand texts of monthview's title screen.
#pragma once

#include <span>

#include "console/opening.h"

namespace almanac {

extern const std::span<const TitleLine> monthview_title_lines;

}  // namespace almanac
