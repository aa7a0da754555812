// The two kinds of question the dialogues ask at a fixed place: a yes-or-no key and a number line.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"

namespace almanac {

// Writes a yes-or-no question at its place and reads one key, not echoed: true for "Y" or "y",
// false for any other key.
bool ask_yes_no(Console& console, int row, int col, std::string_view question);

// Writes the prompt at its place, reads a line and applies the number reading rule. None for a
// number beyond the single-precision range: the dialogues refuse such a typing slip like any
// answer out of range instead of ending the run.
std::optional<float> ask_number(Console& console, int row, int col, std::string_view prompt);

}  // namespace almanac
