// The month view with its answers given as arguments: YEAR MONTH for one month page, YEAR for the
// twelve pages of the year. The answers are judged and drawn as the dialogue judges and draws
// them; a month may also be given as its number.
#pragma once

#include <span>
#include <string>

#include "console/argument_answer.h"

namespace almanac {

// One or two operands: the pages without the repeat question, or the refusal of the first
// operand that the dialogue would not take.
ArgumentAnswer monthview_answer(std::span<const std::string> operands);

}  // namespace almanac
