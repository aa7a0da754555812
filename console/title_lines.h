// The left-hand texts of each program's title screen.
#pragma once

#include <span>

#include "opening.h"

namespace almanac {

extern const std::span<const TitleLine> monthview_title_lines;
extern const std::span<const TitleLine> halfyear_title_lines;
extern const std::span<const TitleLine> dayfinder_title_lines;

}  // namespace almanac
