// The weekday dialogue: the opening, then passes that ask for a year, a month and a day number on
// the title screen, write the weekday of that date and ask whether to repeat.
#pragma once

#include "console/console.h"

namespace almanac {

// The whole run, from the colour question to the cleared screen of the normal end. Errors are
// left to the caller's trap.
void dayfinder_dialogue(Console& console);

}  // namespace almanac
