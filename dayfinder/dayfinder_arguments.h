// The weekday finder with its answers given as arguments: YEAR MONTH DAY, or one date as
// YYYY-MM-DD. The answers are judged as the dialogue judges them; a month may also be given as
// its number.
#pragma once

#include <span>
#include <string>

#include "console/argument_answer.h"

namespace almanac {

// One or three operands: the page with the result line alone, or the refusal of the first
// answer that the dialogue would not take.
ArgumentAnswer dayfinder_answer(std::span<const std::string> operands);

}  // namespace almanac
