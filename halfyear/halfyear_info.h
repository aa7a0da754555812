// halfyear's program info: its name, and the forms in which it takes its answers as arguments.
#pragma once

#include "console/argument_forms.h"

namespace almanac {

extern const ProgramInfo halfyear_info;

}  // namespace almanac
