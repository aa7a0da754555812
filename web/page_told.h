// Each screen the page's terminal draws is told to the page as what it means (page_meaning.h),
// for its screen reader and its narrow-screen text.
#pragma once

#include "console/screen.h"

namespace almanac {

void tell_page(const Screen& screen);

}  // namespace almanac
