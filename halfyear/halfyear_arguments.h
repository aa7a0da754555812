// The six-month view with its year given as an argument, or today or now for today's year: both
// pages of the year, judged, loaded and drawn as the dialogue does it.
#pragma once

#include <span>
#include <string>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"
#include "halfyear/halfyear_dialogue.h"

namespace almanac {

// One operand: page 1 and page 2 without the pause and the repeat question, or the refusal of
// the year. A year file that cannot be read throws its file error, as in the dialogue. `today` is
// the date a today or now stands for.
ArgumentAnswer halfyear_answer(std::span<const std::string> operands, CivilDate today,
                               const YearFileLoader& load_year_file);

}  // namespace almanac
