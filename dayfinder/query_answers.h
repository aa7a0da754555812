// The three answers of the weekday dialogue, each judged and taken into the query: the rules
// that both the questions and the arguments go by.
#pragma once

#include <optional>
#include <string_view>

#include "calendar/month_names.h"
#include "dayfinder/day_query.h"

namespace almanac {

// The year as the text field yields it; false when refused.
bool take_year(DayQuery& query, std::string_view field);

// The month matched (month 0 for none), with its limit in the year taken; false for none.
bool take_month(DayQuery& query, const MonthMatch& month);

// The day number (none beyond the single-precision range); false unless it is a whole number
// from 1 to the month's limit.
bool take_day(DayQuery& query, std::optional<float> day);

}  // namespace almanac
