// Today's date from the system clock and the local time zone.
#include "terminal/local_date.h"

#include <time.h>

#include <optional>
#include <stdexcept>

#include "calendar/month_names.h"
#include "console/text_field.h"

namespace almanac {
namespace {

// None when the clock or the time zone cannot give a date.
std::optional<CivilDate> clock_date() {
  // clock_gettime tells an error apart from the second before 1970, which time() returns as -1.
  timespec now{};
  tm local{};
  const bool read = clock_gettime(CLOCK_REALTIME, &now) == 0;
  tzset();  // localtime_r need not read TZ itself
  if (!read || localtime_r(&now.tv_sec, &local) == nullptr) return std::nullopt;
  return CivilDate{local.tm_year + 1900, Month{local.tm_mon + 1}, local.tm_mday};
}

}  // namespace

CivilDate local_date() {
  const std::optional<CivilDate> date = clock_date();
  if (!date) throw std::runtime_error("cannot read today's date from the clock");
  return *date;
}

CivilDate local_date_for(const AnswerRequest& request) {
  // A date before every program's years: no answer reads it, and no page shows it to mark.
  constexpr CivilDate unread{0, Month{1}, 1};
  bool needed = request.three_months;
  for (const std::string& operand : request.operands) {
    if (names_today(operand)) needed = true;
  }
  if (request.operands.size() == 1 && match_month(text_field(request.operands[0])).month) {
    needed = true;
  }
  if (needed) return local_date();
  // A mark the clock cannot give is left out; the answer stands without it.
  if (request.mark_today) return clock_date().value_or(unread);
  return unread;
}

}  // namespace almanac
