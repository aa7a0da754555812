// The text-field rule: which text an edited line yields.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

// Leading blanks, tabs and line feeds are skipped; a quoted field runs to the next quote (or the
// line's end); otherwise the field runs to the first comma, keeping trailing blanks.
std::string text_field(std::string_view line);

}  // namespace almanac
