// The month view with its answers given as arguments: YEAR MONTH or MONTH YEAR for one month
// page, YYYY-MM for the same, YEAR for the twelve pages of the year, today or now for the month
// holding today. The answers are judged and drawn as the dialogue judges and draws them; a month
// may also be given as its number.
#pragma once

#include <span>
#include <string>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"

namespace almanac {

// One or two operands: the pages without the repeat question, or the refusal of the first
// answer that the dialogue would not take. `today` is the date a today or now stands for.
ArgumentAnswer monthview_answer(std::span<const std::string> operands, CivilDate today);

}  // namespace almanac
