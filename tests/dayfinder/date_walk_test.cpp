// Every date from 1 January 1583 to 31 December 2100, taken into the query and shown on the
// result line as the dialogue does it, and compared with std::chrono's calendar: the last day
// accepted for each month and the line that names the weekday.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "calendar/month_names.h"
#include "console/console.h"
#include "console/memory_host.h"
#include "dayfinder/day_query.h"
#include "dayfinder/query_answers.h"
#include "dayfinder/result_line.h"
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
  DayQuery query;
  for (int y = 1583; y <= 2100; ++y) {
    ASSERT_TRUE(take_year(query, std::to_string(y))) << y;
    for (int m = 1; m <= 12; ++m) {
      const std::string_view name = month_names[static_cast<std::size_t>(m - 1)].full;
      ASSERT_TRUE(take_month(query, match_month(name))) << name;
      const chr::year_month_day_last last{chr::year{y} / chr::month{static_cast<unsigned>(m)} /
                                          chr::last};
      const unsigned length = static_cast<unsigned>(last.day());
      ASSERT_EQ(query.day_limit, static_cast<float>(length)) << "month " << m << " of " << y;
      ASSERT_FALSE(take_day(query, static_cast<float>(length + 1))) << "month " << m << " of " << y;
      for (unsigned d = 1; d <= length; ++d) {
        const chr::year_month_day date{chr::year{y}, chr::month{static_cast<unsigned>(m)},
                                       chr::day{d}};
        const std::string expected =
            std::string(month_names[static_cast<std::size_t>(m - 1)].full) + " " +
            std::to_string(d) + " ," + std::to_string(y) + " is on " +
            oracle_weekdays[chr::weekday{chr::sys_days{date}}.c_encoding()];

        ASSERT_TRUE(take_day(query, static_cast<float>(d))) << expected;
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
