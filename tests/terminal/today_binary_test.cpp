// Today as the programs read it from the clock, through the binaries: each program's today or now
// gives what the date `date +%F` names gives, in the local time zone and in one whose date differs
// from UTC's at the moment; and on a clock set by faketime (the programs linked dynamically),
// the clock's edges, the dates before the reform and the words for the days beside today.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace almanac {
namespace {

std::string date_f() {
  const ProgramRun run = run_binary("/bin/sh", "", {"-c", "date +%F"});
  EXPECT_EQ(run.status, 0);
  return run.out.substr(0, run.out.find('\n'));
}

struct Outputs {
  std::vector<ProgramRun> today;
  std::vector<ProgramRun> dated;
};

// Each program once with a word for today and once with the date spelled out.
Outputs run_both(const std::string& date) {
  const std::string year = date.substr(0, 4);
  Outputs outputs;
  outputs.today = {run_binary(MONTHVIEW_BINARY, "", {"now"}),
                   run_binary(HALFYEAR_BINARY, "", {"Today"}),
                   run_binary(DAYFINDER_BINARY, "", {"today"})};
  outputs.dated = {run_binary(MONTHVIEW_BINARY, "", {date.substr(0, 7)}),
                   run_binary(HALFYEAR_BINARY, "", {year}),
                   run_binary(DAYFINDER_BINARY, "", {date})};
  return outputs;
}

// Compares once more if the day turned while the programs ran.
void expect_today_is_the_date() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string date = date_f();
    const Outputs outputs = run_both(date);
    if (date_f() != date) continue;
    SCOPED_TRACE(date);
    ASSERT_EQ(date.size(), 10u);
    for (std::size_t i = 0; i < outputs.today.size(); ++i) {
      EXPECT_EQ(outputs.today[i].status, 0) << outputs.today[i].err;
      EXPECT_NE(outputs.today[i].out, "");
      EXPECT_EQ(outputs.today[i].out, outputs.dated[i].out);
      EXPECT_EQ(outputs.today[i].err, outputs.dated[i].err);
    }
    return;
  }
  FAIL() << "the day turned twice";
}

class TodayOnTheClock : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LC_ALL", "C.UTF-8", 1);
    const char* tz = getenv("TZ");
    saved_tz_ = tz ? tz : "";
    had_tz_ = tz != nullptr;
  }
  void TearDown() override {
    if (had_tz_) {
      setenv("TZ", saved_tz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }

 private:
  std::string saved_tz_;
  bool had_tz_ = false;
};

TEST_F(TodayOnTheClock, IsTheLocalDate) {
  expect_today_is_the_date();
}

// Fourteen hours ahead of UTC or twelve behind: at any moment one of the two is on another date.
TEST_F(TodayOnTheClock, FollowsTz) {
  std::string zone;
  for (const char* candidate : {"Pacific/Kiritimati", "Etc/GMT+12"}) {
    setenv("TZ", "UTC", 1);
    const std::string utc = date_f();
    setenv("TZ", candidate, 1);
    const std::string there = date_f();
    setenv("TZ", "UTC", 1);
    if (there != utc && date_f() == utc) {
      zone = candidate;
      break;
    }
  }
  ASSERT_NE(zone, "") << "no zone differs from UTC: is tzdata installed?";
  setenv("TZ", zone.c_str(), 1);
  SCOPED_TRACE(zone);
  expect_today_is_the_date();
}

// The program run with the clock at `moment` ("@2026-12-31 12:00:00") in UTC.
ProgramRun at_moment(const std::string& moment, const std::string& binary,
                     std::vector<std::string> args, const std::filesystem::path& folder = {}) {
  args.insert(args.begin(), {"-f", moment, binary});
  return run_binary("/usr/bin/faketime", "", args, folder);
}

class OnAFakeClock : public TodayOnTheClock {
 protected:
  void SetUp() override {
    TodayOnTheClock::SetUp();
    if (!std::filesystem::exists("/usr/bin/faketime")) GTEST_SKIP() << "faketime is missing";
    setenv("TZ", "UTC", 1);
    // libfaketime comes before the sanitizers' runtime in a sanitized build.
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
  }
};

// The second before 1970 is a time like any other (time() returns it as -1, the error value).
TEST_F(OnAFakeClock, TheSecondBefore1970IsADate) {
  const ProgramRun day = at_moment("@1969-12-31 23:59:59", DAYFINDER_DYNAMIC, {"today"});
  EXPECT_EQ(day.status, 0) << day.err;
  EXPECT_EQ(day.out, "December 31 ,1969 is on Wednesday\n");
  EXPECT_EQ(day.err, "");
  const ProgramRun month = at_moment("@1969-12-31 23:59:59", MONTHVIEW_DYNAMIC, {"now"});
  EXPECT_EQ(month.out, run_binary(MONTHVIEW_BINARY, "", {"1969", "dec"}).out);
}

// The clock's Gregorian dates before 15 October 1582 come in the Julian calendar, as monthview's
// pages of 1582 do, and refusals name them so.
TEST_F(OnAFakeClock, BeforeTheReformTheDateIsJulian) {
  struct Case {
    std::string moment;
    const char* binary;
    std::string word;
    std::vector<std::string> same;  // of monthview; none: refused
    std::string err;
  };
  const Case cases[] = {
      {"@1582-10-10 12:00:00", MONTHVIEW_DYNAMIC, "now", {"1582", "sep"}, ""},
      {"@1582-10-14 12:00:00", MONTHVIEW_DYNAMIC, "today", {"1582", "oct"}, ""},
      {"@1582-10-15 12:00:00", MONTHVIEW_DYNAMIC, "today", {"1582", "oct"}, ""},
      {"@1582-01-10 12:00:00",
       MONTHVIEW_DYNAMIC,
       "today",
       {},
       "monthview: today (1581-12-31): 1581 is not a year from 1582 to 2100\n"},
      {"@1582-10-10 12:00:00",
       DAYFINDER_DYNAMIC,
       "today",
       {},
       "dayfinder: today (1582-09-30): 1582 is not a year from 1583 to 2100\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment + " " + c.word);
    const ProgramRun run = at_moment(c.moment, c.binary, {c.word});
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.same.empty() ? 1 : 0);
    EXPECT_EQ(run.out, c.same.empty() ? "" : run_binary(MONTHVIEW_BINARY, "", c.same).out);
  }
}

// tomorrow and yesterday over a year end, and a month alone in this year, in each program.
TEST_F(OnAFakeClock, TheDaysBesideTodayCrossTheYearEnd) {
  struct Case {
    std::string moment;
    const char* dynamic;
    const char* binary;
    std::vector<std::string> args;
    std::vector<std::string> same;
  };
  const Case cases[] = {
      {"@2026-12-31 23:00:00", DAYFINDER_DYNAMIC, DAYFINDER_BINARY, {"tomorrow"}, {"2027-01-01"}},
      {"@2027-01-01 00:30:00", DAYFINDER_DYNAMIC, DAYFINDER_BINARY, {"Yesterday"}, {"2026-12-31"}},
      {"@2026-12-31 23:00:00", MONTHVIEW_DYNAMIC, MONTHVIEW_BINARY, {"tomorrow"}, {"2027", "jan"}},
      {"@2027-01-01 00:30:00", MONTHVIEW_DYNAMIC, MONTHVIEW_BINARY, {"yesterday"}, {"2026", "dec"}},
      {"@2027-01-03 12:00:00", MONTHVIEW_DYNAMIC, MONTHVIEW_BINARY, {"jan"}, {"2027", "jan"}},
      {"@2027-01-03 12:00:00", MONTHVIEW_DYNAMIC, MONTHVIEW_BINARY, {"-3"}, {"-3", "2027", "jan"}},
      {"@2026-12-31 23:00:00", HALFYEAR_DYNAMIC, HALFYEAR_BINARY, {"TOMORROW"}, {"2027"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment + " " + c.args.front());
    const ProgramRun run = at_moment(c.moment, c.dynamic, c.args, YEAR_FILE_DIR);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, run_binary(c.binary, "", c.same).out);
  }
}

// --color=always marks today in a pipe too, on the page that holds it and nowhere else.
TEST_F(OnAFakeClock, AlwaysMarksTodayInAPipe) {
  const std::string on = "\x1b[7m";
  const std::string off = "\x1b[27m";
  const std::string moment = "@2027-01-03 12:00:00";
  const std::string january = run_binary(MONTHVIEW_BINARY, "", {"2027", "jan"}).out;
  const std::string marked_january = january.substr(0, january.find("\u2551 3 ") + 4) + on + "3" +
                                     off + january.substr(january.find("\u2551 3 ") + 5);
  EXPECT_EQ(at_moment(moment, MONTHVIEW_DYNAMIC, {"--color=always", "now"}).out, marked_january);
  EXPECT_EQ(at_moment(moment, MONTHVIEW_DYNAMIC, {"--color", "2027", "jan"}).out, marked_january);
  EXPECT_EQ(at_moment(moment, MONTHVIEW_DYNAMIC, {"--color=always", "2027", "feb"}).out,
            run_binary(MONTHVIEW_BINARY, "", {"2027", "feb"}).out);
  const std::string three = at_moment(moment, MONTHVIEW_DYNAMIC, {"--color=always", "-3"}).out;
  EXPECT_EQ(three, run_binary(MONTHVIEW_BINARY, "", {"2026", "dec"}).out + "\n" + marked_january +
                       "\n" + run_binary(MONTHVIEW_BINARY, "", {"2027", "feb"}).out);
  for (const char* when : {"--color=never", "--color=auto"}) {
    EXPECT_EQ(at_moment(moment, MONTHVIEW_DYNAMIC, {when, "now"}).out, january) << when;
  }
  const std::string year = run_binary(HALFYEAR_BINARY, "", {"2027"}).out;
  const std::string marked_year =
      year.substr(0, year.find("\n 3 ") + 2) + on + "3" + off + year.substr(year.find("\n 3 ") + 3);
  EXPECT_EQ(at_moment(moment, HALFYEAR_DYNAMIC, {"--color=always", "2027"}, YEAR_FILE_DIR).out,
            marked_year);
  // dayfinder shows no month page: it takes no --color.
  EXPECT_EQ(at_moment(moment, DAYFINDER_DYNAMIC, {"--color", "now"}).status, 2);
}

}  // namespace
}  // namespace almanac
