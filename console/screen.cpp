// The blank screen every Screen starts from, set at compile time.
#include "console/screen.h"

namespace almanac {

constinit const Screen::Cells Screen::blank_cells = {};

}  // namespace almanac
