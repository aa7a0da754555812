// The clock, read at the edge: the argument forms get today's date from here as a value.
#pragma once

#include "calendar/today_argument.h"

namespace almanac {

// Today on the local clock, the TZ variable honoured. Throws std::runtime_error when the clock
// or the time zone cannot give a date.
CivilDate local_date();

}  // namespace almanac
