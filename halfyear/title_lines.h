// The left-hand texts of halfyear's title screen.
#pragma once

#include <span>

#include "console/opening.h"

namespace almanac {

extern const std::span<const TitleLine> halfyear_title_lines;

}  // namespace almanac
