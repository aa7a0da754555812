// The month view dialogue: the opening, then passes that ask for a year and a month on the title
// screen, draw that month's page and ask whether to repeat.
#pragma once

#include "console/console.h"

namespace almanac {

// The whole run, from the colour question to the cleared screen of the normal end. Errors are
// left to the caller's trap.
void monthview_dialogue(Console& console);

}  // namespace almanac
