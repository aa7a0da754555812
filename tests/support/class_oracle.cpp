// The class oracle on std::chrono's proleptic Gregorian calendar.
#include "tests/support/class_oracle.h"

#include <chrono>

namespace almanac {

int oracle_class_number(int year) {
  namespace chr = std::chrono;
  const chr::year y{year};
  return 10 + static_cast<int>(chr::weekday{chr::sys_days{y / chr::January / 1}}.c_encoding()) +
         (y.is_leap() ? 7 : 0);
}

}  // namespace almanac
