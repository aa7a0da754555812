// The month-name table and the three-character match of a typed answer.
#include "calendar/month_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace almanac {
namespace {

// Each row is held to a name spelled out here, and its three short spellings are derived from that
// name: row 8, "September", must give "Sep", "sep" and "SEP". The loop runs to the table's own
// size, so `full` needs a name for every row.
TEST(MonthNames, AbbreviationsComeFromTheFullNamesAndAreAllDifferent) {
  const std::string_view full[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < month_names.size(); ++i) {
    const MonthName& name = month_names[i];
    EXPECT_EQ(name.full, full[i]);
    EXPECT_EQ(name.capitalised, name.full.substr(0, 3));
    std::string lower, upper;
    for (const char c : name.capitalised) {
      // The cast to unsigned char comes first because tolower and toupper are undefined for a
      // negative char other than EOF.
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(name.lower, lower);
    EXPECT_EQ(name.upper, upper);
    for (const std::string_view spelling : {name.capitalised, name.lower, name.upper}) {
      // insert() reports false for a spelling already in the set, so two months sharing one would
      // fail. The full names stay out: "May" would collide with its own short form.
      EXPECT_TRUE(seen.insert(spelling).second) << spelling;
    }
  }
}

TEST(MonthNames, MatchLooksAtTheFirstThreeCharactersExactly) {
  const struct {
    // A string_view carries its length, so the row with a NUL inside reaches the match as four
    // characters; as a C string it would end after "Se".
    std::string_view text;
    int month;
    std::string_view full;
  } cases[] = {
      {"Jan", 1, "January"},
      {"jan", 1, "January"},
      {"JAN", 1, "January"},
      {"January", 1, "January"},
      {"JANUARY", 1, "January"},
      {"january", 1, "January"},
      {"feb", 2, "February"},
      {"MAR", 3, "March"},
      {"Apr", 4, "April"},
      {"May", 5, "May"},
      {"may", 5, "May"},
      {"MAY", 5, "May"},
      {"Mayday", 5, "May"},
      {"jun", 6, "June"},
      {"JUL", 7, "July"},
      {"Aug", 8, "August"},
      {"Sept", 9, "September"},
      {"SEPTEMBER", 9, "September"},
      {"Octopus", 10, "October"},
      {"nov", 11, "November"},
      {"DEC", 12, "December"},
      {"Dec 1990", 12, "December"},
      // None of the three spellings, so no match.
      {"mAY", 0, ""},
      {"jAN", 0, ""},
      {"DEc", 0, ""},
      {"1", 0, ""},
      {"01", 0, ""},
      {"12", 0, ""},
      {"Ma", 0, ""},
      {"J", 0, ""},
      {"", 0, ""},
      {"Ja n", 0, ""},
      {" Jan", 0, ""},
      {std::string_view("Se\0p", 4), 0, ""},
  };
  for (const auto& c : cases) {
    const MonthMatch match = match_month(c.text);
    // No match is compared as 0, which no month row expects, and its full name must be empty too.
    EXPECT_EQ(match.month ? match.month->number() : 0, c.month) << '"' << c.text << '"';
    EXPECT_EQ(match.full_name, c.full) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace almanac
