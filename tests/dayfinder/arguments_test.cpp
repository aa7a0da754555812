// dayfinder with its answers as arguments, through the binary: one date in every month of
// 1583..2100 and every 29 February of a leap year, in each of the forms, compared with the line
// the dialogue writes for it in a pipe; the refusals and the usage mistakes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "calendar/month_names.h"
#include "tests/support/page_rows.h"
#include "tests/support/program_run.h"

namespace almanac {
namespace {

constexpr int result_row = 8;
constexpr int repeat_row = 17;

class DayfinderArguments : public ::testing::Test {
 protected:
  void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

struct Date {
  int year;
  int month;
  int day;
};

std::string two_digits(int n) {
  std::string text(n < 10 ? 1 : 0, '0');
  return text.append(std::to_string(n));
}

// The result lines the dialogue writes in a pipe for these dates: row 8 from column 31, where
// the line starts, up to the frame of the graphic.
std::vector<std::string> dialogue_lines(const std::vector<Date>& dates) {
  std::string keys = "n";
  for (const Date& date : dates) {
    keys += std::to_string(date.year) + "\r" +
            std::string(month_names[static_cast<std::size_t>(date.month - 1)].lower) + "\r" +
            std::to_string(date.day) + "\ry";
  }
  keys.back() = 'n';
  const ProgramRun dialogue = run_binary(DAYFINDER_BINARY, keys);
  EXPECT_EQ(dialogue.status, 0) << dialogue.err;
  std::vector<std::string> lines;
  for (const PageRows& page :
       pages_with(split_pages(dialogue.out), repeat_row, "REPEAT OPERATION? (Y/N)")) {
    const std::string& row = page[result_row - 1];
    EXPECT_EQ(row.find_first_not_of(' '), 30u) << row;
    lines.push_back(row.substr(30, row.find("  ", 30) - 30) + "\n");
  }
  EXPECT_EQ(lines.size(), dates.size());
  return lines;
}

// The date in the form the case's place in the table picks: the three answers with the month
// as a name, the three with the month as a number, or the date as YYYY-MM-DD.
std::vector<std::string> arguments(const Date& date, std::size_t form) {
  const std::string year = std::to_string(date.year);
  switch (form % 3) {
    case 0:
      return {year, std::string(month_names[static_cast<std::size_t>(date.month - 1)].full),
              std::to_string(date.day)};
    case 1:
      return {year, std::to_string(date.month), std::to_string(date.day)};
    default:
      return {year + "-" + two_digits(date.month) + "-" + two_digits(date.day)};
  }
}

// One date in one month of every year, and for February every 29th of a leap year as well: as
// many tests as months, so that they run side by side.
class EveryMonthDate : public DayfinderArguments, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMonthDate, IsTheDialoguesLine) {
  using namespace std::chrono;
  const int month = GetParam();
  std::vector<Date> dates;
  for (int year = 1583; year <= 2100; ++year) {
    const auto length =
        static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / last).day()));
    // Every day number turns up, the first and the last of the month among them.
    dates.push_back({year, month, 1 + (year * 7) % length});
    if (month == 2 && length == 29) dates.push_back({year, 2, 29});
  }
  const std::vector<std::string> lines = dialogue_lines(dates);
  ASSERT_EQ(lines.size(), dates.size());
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::vector<std::string> args = arguments(dates[i], i);
    SCOPED_TRACE(joined(args));
    const ProgramRun run = run_binary(DAYFINDER_BINARY, "", args);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.err, "");
    ASSERT_EQ(run.out, lines[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Months, EveryMonthDate, ::testing::Range(1, 13));

// A month name first stands for MONTH DAY YEAR; between a number of one or two digits and one of
// four, for DAY MONTH YEAR; a date may have one digit of the month or the day.
TEST_F(DayfinderArguments, OtherOrdersAreYearMonthDay) {
  const std::string july_4 = run_binary(DAYFINDER_BINARY, "", {"1989", "jul", "4"}).out;
  ASSERT_EQ(july_4, "July 4 ,1989 is on Tuesday\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"jul", "4", "1989"},
                                               {"JULY", "4", "1989"},
                                               {" Jul", "4", "1989"},
                                               {"4", "jul", "1989"},
                                               {"04", "July", "1989"},
                                               {"1989-7-4"},
                                               {"1989-07-4"},
                                               {"1989-7-04"}}) {
    SCOPED_TRACE(joined(args));
    const ProgramRun run = run_binary(DAYFINDER_BINARY, "", args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, july_4);
  }
}

// Each refusal names the rule the answer failed.
TEST_F(DayfinderArguments, RefusesWhatTheDialogueRefuses) {
  const std::string not_month = "is not a month name or a number from 1 to 12\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"1582", "dec", "31"}, "dayfinder: 1582 is not a year from 1583 to 2100\n"},
      {{"2101", "jan", "1"}, "dayfinder: 2101 is not a year from 1583 to 2100\n"},
      {{"1990.5", "jan", "1"}, "dayfinder: 1990.5 is not a year of four digits\n"},
      {{"01600", "jan", "1"}, "dayfinder: 01600 is not a year of four digits\n"},
      {{"abc", "jan", "1"}, "dayfinder: abc is not a year of four digits\n"},
      {{"1989abc", "jul", "4"}, "dayfinder: 1989abc is not a year of four digits\n"},
      {{"", "jul", "4"}, "dayfinder: '' is not a year of four digits\n"},
      // A month number first keeps the order YEAR MONTH DAY.
      {{"7", "4", "1989"}, "dayfinder: 7 is not a year of four digits\n"},
      // DAY MONTH YEAR only with one or two digits first and four last.
      {{"4", "jul", "89"}, "dayfinder: 4 is not a year of four digits\n"},
      {{"004", "jul", "1989"}, "dayfinder: 004 is not a year of four digits\n"},
      {{"31", "feb", "2000"}, "dayfinder: 31 is not a day of February 2000\n"},
      {{"jul", "4", "1582"}, "dayfinder: 1582 is not a year from 1583 to 2100\n"},
      {{"jul", "32", "1989"}, "dayfinder: 32 is not a day of July 1989\n"},
      {{"feb", "29", "1900"}, "dayfinder: 29 is not a day of February 1900\n"},
      {{"1999", "0", "1"}, "dayfinder: 0 " + not_month},
      {{"1999", "13", "1"}, "dayfinder: 13 " + not_month},
      {{"1999", "Jna", "1"}, "dayfinder: Jna " + not_month},
      {{"1999", "jan", "0"}, "dayfinder: 0 is not a day of January 1999\n"},
      {{"1999", "jan", "32"}, "dayfinder: 32 is not a day of January 1999\n"},
      {{"1999", "apr", "31"}, "dayfinder: 31 is not a day of April 1999\n"},
      {{"1900", "feb", "29"}, "dayfinder: 29 is not a day of February 1900\n"},
      {{"2000", "feb", "30"}, "dayfinder: 30 is not a day of February 2000\n"},
      {{"1999", "jan", "1.5"}, "dayfinder: 1.5 is not a day of January 1999\n"},
      {{"1999", "jan", "1E39"}, "dayfinder: 1E39 is not a day of January 1999\n"},
      {{"1999", "jan", "abc"}, "dayfinder: abc is not a day of January 1999\n"},
      {{"2100-02-29"}, "dayfinder: 2100-02-29: 29 is not a day of February 2100\n"},
      {{"1999-04-31"}, "dayfinder: 1999-04-31: 31 is not a day of April 1999\n"},
      {{"1999-13-01"}, "dayfinder: 1999-13-01: 13 " + not_month},
      {{"1999-00-10"}, "dayfinder: 1999-00-10: 00 " + not_month},
      {{"1999-01-00"}, "dayfinder: 1999-01-00: 00 is not a day of January 1999\n"},
      {{"1582-12-31"}, "dayfinder: 1582-12-31: 1582 is not a year from 1583 to 2100\n"},
      {{"1999-1-"}, "dayfinder: 1999-1- is not a date of the form YYYY-MM-DD\n"},
      {{"199-01-01"}, "dayfinder: 199-01-01 is not a date of the form YYYY-MM-DD\n"},
      {{"1999-001-01"}, "dayfinder: 1999-001-01 is not a date of the form YYYY-MM-DD\n"},
      {{"1999-1-1-1"}, "dayfinder: 1999-1-1-1 is not a date of the form YYYY-MM-DD\n"},
      {{"1999-1-32"}, "dayfinder: 1999-1-32: 32 is not a day of January 1999\n"},
      {{"1999/01/01"}, "dayfinder: 1999/01/01 is not a date of the form YYYY-MM-DD\n"},
      {{"1999-01-01x"}, "dayfinder: 1999-01-01x is not a date of the form YYYY-MM-DD\n"},
      {{"2000-01-011"}, "dayfinder: 2000-01-011 is not a date of the form YYYY-MM-DD\n"},
      {{"jul"}, "dayfinder: jul is not a date of the form YYYY-MM-DD\n"},
      {{"today!"}, "dayfinder: today! is not a date of the form YYYY-MM-DD\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    const ProgramRun run = run_binary(DAYFINDER_BINARY, "", c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(DayfinderArguments, AWrongNumberOfOperandsIsAUsageMistake) {
  const std::string try_help = "Try 'dayfinder --help' for more information.\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"1999", "jan"}, "dayfinder: missing operand after 'jan'\n" + try_help},
      {{"1999", "jan", "1", "x"}, "dayfinder: extra operand 'x'\n" + try_help},
  };
  for (const auto& [args, err] : cases) {
    SCOPED_TRACE(joined(args));
    const ProgramRun run = run_binary(DAYFINDER_BINARY, "", args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace almanac
