// The six-month program's main loop: a year, its year file, the two pages, and the repeat
// question, pass after pass over the title screen.
#pragma once

#include <functional>

#include "console/console.h"
#include "halfyear/year_file.h"

namespace almanac {

// Gives the 24 lines of a class's year file, or throws the file error.
using YearFileLoader = std::function<YearLines(ClassNumber class_number)>;

// The whole program from begin_program to end_program. Errors are left to the caller's trap.
void halfyear_dialogue(Console& console, const YearFileLoader& load_year_file);

}  // namespace almanac
