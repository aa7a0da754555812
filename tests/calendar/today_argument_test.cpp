// The words that stand for today, and a date's text.
#include "calendar/today_argument.h"

#include <gtest/gtest.h>

namespace almanac {
namespace {

// The whole text must be the word: "todays" and "nowhere" begin with one and still fail, and
// blanks around it are not trimmed.
TEST(TodayArgument, EitherWordInAnyCaseAndNothingElse) {
  for (const char* word : {"today", "TODAY", "Today", "tOdAy", "now", "NOW", "Now"}) {
    EXPECT_TRUE(names_today(word)) << word;
  }
  for (const char* text : {"", "tod", "todays", " today", "today ", "to day", "nowhere", "no"}) {
    EXPECT_FALSE(names_today(text)) << text;
  }
}

TEST(TodayArgument, DatesAreWrittenYearMonthDay) {
  EXPECT_EQ(date_text({2026, Month{12}, 25}), "2026-12-25");
  // The year is padded to four digits, month and day to two.
  EXPECT_EQ(date_text({987, Month{1}, 2}), "0987-01-02");
  // The word stays as typed, capitals included.
  EXPECT_EQ(today_named("NOW", {2101, Month{1}, 1}), "NOW (2101-01-01)");
}

}  // namespace
}  // namespace almanac
