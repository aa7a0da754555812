// Every date from 1 January 1583 to 31 December 2100, taken through the year test, the month
// table and the result line as the dialogue takes it, and compared with std::chrono's calendar:
// the last day accepted for each month and the line that names the weekday.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "calendar/month_names.h"
#include "console/console.h"
#include "console/memory_host.h"
#include "dayfinder/day_months.h"
#include "dayfinder/day_query.h"
#include "dayfinder/result_line.h"
#include "dayfinder/year_answer.h"
#include "tests/support/screen_text.h"

namespace almanac {
namespace {

namespace chr = std::chrono;

const std::array<std::string, 7> oracle_weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

TEST(DateWalk, EveryDateFrom1583To2100GetsItsGregorianWeekday) {
  MemoryHost host;
  Console console(host, host);
  const std::string blanks(40, ' ');
  for (int y = 1583; y <= 2100; ++y) {
    const auto year = accept_year(std::to_string(y));
    ASSERT_TRUE(year.has_value()) << y;
    for (int m = 1; m <= 12; ++m) {
      const chr::year_month_day_last last{chr::year{y} / chr::month{static_cast<unsigned>(m)} /
                                          chr::last};
      const unsigned length = static_cast<unsigned>(last.day());
      ASSERT_EQ(day_limit_in(Month{m}, year->century, year->year_of_century),
                static_cast<float>(length))
          << "month " << m << " of " << y;
      for (unsigned d = 1; d <= length; ++d) {
        const chr::year_month_day date{chr::year{y}, chr::month{static_cast<unsigned>(m)},
                                       chr::day{d}};
        const std::string expected =
            std::string(month_names[static_cast<std::size_t>(m - 1)].full) + " " +
            std::to_string(d) + " ," + std::to_string(y) + " is on " +
            oracle_weekdays[chr::weekday{chr::sys_days{date}}.c_encoding()];

        DayQuery query;
        query.year_text = year->text;
        query.century = year->century;
        query.year_of_century = year->year_of_century;
        query.month_name = month_names[static_cast<std::size_t>(m - 1)].full;
        query.shifted_month = shifted_month(Month{m});
        query.day = static_cast<float>(d);
        console.move_to(8, 31);
        console.put_text(blanks);  // the line of the date before
        show_result(console, query);
        ASSERT_EQ(text_at(console.screen(), {8, 31}, static_cast<int>(expected.size()) + 1),
                  expected + " ");
      }
    }
  }
}

}  // namespace
}  // namespace almanac
