// The weekday finder with its answers given as arguments: YEAR MONTH DAY, MONTH DAY YEAR with the
// month as a name, one date as YYYY-MM-DD, or today or now. The answers are judged as the
// dialogue judges them; a month may also be given as its number.
#pragma once

#include <span>
#include <string>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"

namespace almanac {

// One or three operands: the page with the result line alone, or the refusal of the first
// answer that the dialogue would not take. `today` is the date a today or now stands for.
ArgumentAnswer dayfinder_answer(std::span<const std::string> operands, CivilDate today);

}  // namespace almanac
