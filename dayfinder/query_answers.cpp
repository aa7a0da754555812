// Taking the answers into the query. The month's limit depends on the year, so the year is
// taken first.
#include "dayfinder/query_answers.h"

#include <cmath>

#include "dayfinder/day_months.h"
#include "dayfinder/year_answer.h"

namespace almanac {

bool take_year(DayQuery& query, std::string_view field) {
  const std::optional<YearAnswer> year = accept_year(field);
  if (!year) return false;
  query.year_text = year->text;
  query.century = year->century;
  query.year_of_century = year->year_of_century;
  return true;
}

bool take_month(DayQuery& query, const MonthMatch& month) {
  query.shifted_month = 0;
  if (month.month) {
    query.month_name = month.full_name;
    query.shifted_month = shifted_month(*month.month);
    query.day_limit = day_limit_in(*month.month, query.century, query.year_of_century);
  }
  return query.shifted_month != 0;
}

bool take_day(DayQuery& query, std::optional<float> day) {
  if (!day) return false;
  query.day = *day;
  return query.day == std::floor(query.day) && query.day >= 1 && query.day <= query.day_limit;
}

}  // namespace almanac
