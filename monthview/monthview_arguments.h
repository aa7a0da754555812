// The month view with its answers given as arguments: YEAR MONTH or MONTH YEAR for one month
// page, YYYY-MM or a date YYYY-MM-DD for the same, a month name alone for that month of this
// year, YEAR for the twelve pages of the year, and today, now, tomorrow or yesterday for the
// month holding that day. The answers are judged and drawn as the dialogue judges and draws them;
// a month may also be given as its number.
#pragma once

#include <span>
#include <string>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"

namespace almanac {

// One or two operands: the pages without the repeat question, or the refusal of the first
// answer that the dialogue would not take. `today` is the clock's date, which the words for
// today and a month alone go by, and whose day number the answer finds on its page. With
// `three_months`, the month before and the month after come too, as far as the years go; no
// operands then stand for this month.
ArgumentAnswer monthview_answer(std::span<const std::string> operands, CivilDate today,
                                bool three_months = false);

}  // namespace almanac
