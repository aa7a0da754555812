// The clock, read at the edge: the argument forms get today's date from here as a value.
#pragma once

#include <span>
#include <string>

#include "calendar/today_argument.h"

namespace almanac {

// Today on the local clock, the TZ variable honoured. Throws std::runtime_error when the clock
// or the time zone cannot give a date.
CivilDate local_date();

// The date the argument forms take: the clock's only when one of the operands names today, as
// reading the time zone would add seven system calls to every answer; otherwise a fixed date,
// which no answer reads.
CivilDate local_date_for(std::span<const std::string> operands);

}  // namespace almanac
