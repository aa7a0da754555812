// dayfinder's forms table: its name, and the ways it takes its answers as arguments.
#pragma once

#include "console/argument_forms.h"

namespace almanac {

extern const ProgramInfo dayfinder_forms;

}  // namespace almanac
