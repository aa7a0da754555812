// Every page the programs can draw, each through its dialogue on the in-memory host, in this
// process: the month pages of 1582..2100 and the two six-month pages of 1583..2100.
#pragma once

namespace almanac {

struct Sweep {
  int pages = 0;
  double seconds = 0;
};

Sweep sweep_month_pages();
Sweep sweep_half_year_pages();

}  // namespace almanac
