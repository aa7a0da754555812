// Today as the programs read it from the clock, through the binaries: each program's today or now
// gives what the date `date +%F` names gives, in the local time zone and in one whose date differs
// from UTC's at the moment.
#include <gtest/gtest.h>
#include <stdlib.h>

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

}  // namespace
}  // namespace almanac
