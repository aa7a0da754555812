// The six-month view with its year given as an argument: both pages of the year, judged, loaded
// and drawn as the dialogue does it.
#pragma once

#include <span>
#include <string>

#include "console/argument_answer.h"
#include "halfyear/halfyear_dialogue.h"

namespace almanac {

// One operand: page 1 and page 2 without the pause and the repeat question, or the refusal of
// the year. A year file that cannot be read throws its file error, as in the dialogue.
ArgumentAnswer halfyear_answer(std::span<const std::string> operands,
                               const YearFileLoader& load_year_file);

}  // namespace almanac
