// How tests print a year file's lines in their failure messages: each row as its quoted text,
// not as the bytes of its fixed place.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "halfyear/year_lines.h"

namespace almanac {

inline void PrintTo(const WeekRow& row, std::ostream* out) {
  *out << ::testing::PrintToString(row.text());
}

}  // namespace almanac
