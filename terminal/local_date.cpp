// Today's date from the system clock and the local time zone.
#include "terminal/local_date.h"

#include <time.h>

#include <stdexcept>

namespace almanac {

CivilDate local_date() {
  const time_t now = time(nullptr);
  tzset();  // localtime_r need not read TZ itself
  tm local{};
  if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    throw std::runtime_error("cannot read today's date from the clock");
  }
  return {local.tm_year + 1900, Month{local.tm_mon + 1}, local.tm_mday};
}

CivilDate local_date_for(std::span<const std::string> operands) {
  for (const std::string& operand : operands) {
    if (names_today(operand)) return local_date();
  }
  return {1970, Month{1}, 1};
}

}  // namespace almanac
