// The clock, read at the edge: the argument forms get today's date from here as a value.
#pragma once

#include "calendar/today_argument.h"
#include "console/argument_answer.h"

namespace almanac {

// Today on the local clock, the TZ variable honoured, in the clock's (Gregorian) calendar. Any
// second the clock gives is a time, the one before 1970 too. Throws std::runtime_error when the
// clock or the time zone cannot give a date.
CivilDate local_date();

// The date the argument forms take: the clock's only when the answer may need it (an operand
// for a day or a month alone, -3, or today to be marked), as reading the time zone would add
// seven system calls to every answer; otherwise a fixed date, which no answer reads. A clock
// that fails when only the mark needs it leaves the answer unmarked.
CivilDate local_date_for(const AnswerRequest& request);

}  // namespace almanac
