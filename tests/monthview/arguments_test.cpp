// monthview with its answers as arguments, through the binary: every month page of 1582..2100
// and the twelve pages of a few years, each compared with the page the dialogue shows for the
// same answers in a pipe; the refusals, the options and the usage mistakes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "calendar/month_names.h"
#include "tests/support/page_rows.h"
#include "tests/support/program_run.h"

namespace almanac {
namespace {

constexpr int repeat_row = 22;

class MonthviewArguments : public ::testing::Test {
 protected:
  void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

// A month's name in one of the spellings a user may type, chosen by the year.
std::string spelling(int year, int month) {
  const MonthName& name = month_names[static_cast<std::size_t>(month - 1)];
  const std::string_view spellings[] = {name.full, name.capitalised, name.lower, name.upper};
  return std::string(spellings[static_cast<std::size_t>(year + month) % 4]);
}

// The month pages the dialogue shows in a pipe for these answers, trimmed as the arguments
// print them.
std::vector<std::string> dialogue_pages(const std::vector<std::pair<int, int>>& answers) {
  std::string keys = "n";
  for (const auto& [year, month] : answers) {
    keys += std::to_string(year) + "\r" + spelling(year, month) + "\ry";
  }
  keys.back() = 'n';
  const ProgramRun dialogue = run_binary(MONTHVIEW_BINARY, keys);
  EXPECT_EQ(dialogue.status, 0) << dialogue.err;
  std::vector<std::string> pages;
  for (const PageRows& page :
       pages_with(split_pages(dialogue.out), repeat_row, "REPEAT OPERATION? (Y/N)")) {
    pages.push_back(trimmed_without_row(page, repeat_row));
  }
  EXPECT_EQ(pages.size(), answers.size());
  return pages;
}

// One month of every year, as a name and as a number (with a leading zero in odd years), as
// many tests as months so that they run side by side.
class EveryMonthPage : public MonthviewArguments, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMonthPage, IsTheDialoguesPage) {
  const int month = GetParam();
  std::vector<std::pair<int, int>> answers;
  for (int year = 1582; year <= 2100; ++year) answers.emplace_back(year, month);
  const std::vector<std::string> pages = dialogue_pages(answers);
  ASSERT_EQ(pages.size(), answers.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const int year = answers[i].first;
    std::string number(year % 2 == 1 && month < 10 ? 1 : 0, '0');
    number += std::to_string(month);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{std::to_string(year), spelling(year, month)},
          std::vector<std::string>{std::to_string(year), number}}) {
      SCOPED_TRACE(joined(args));
      const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", args);
      ASSERT_EQ(run.status, 0);
      ASSERT_EQ(run.err, "");
      ASSERT_EQ(run.out, pages[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Months, EveryMonthPage, ::testing::Range(1, 13));

TEST_F(MonthviewArguments, AYearAloneGivesItsTwelvePagesWithOneEmptyLineBetween) {
  for (const int year : {1582, 1600, 1900, 2000, 2100}) {
    SCOPED_TRACE(year);
    std::vector<std::pair<int, int>> answers;
    for (int month = 1; month <= 12; ++month) answers.emplace_back(year, month);
    std::string expected;
    for (const std::string& page : dialogue_pages(answers)) {
      expected += (expected.empty() ? "" : "\n") + page;
    }
    const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", {std::to_string(year)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
  }
}

TEST_F(MonthviewArguments, AcceptsWhatTheDialogueAcceptsAndNothingMore) {
  const std::string february_2000 = run_binary(MONTHVIEW_BINARY, "", {"2000", "feb"}).out;
  ASSERT_NE(february_2000.find("February  2000"), std::string::npos) << february_2000;
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // what stderr holds; stdout holds February 2000 for status 0
  };
  const Case cases[] = {
      {{"2000ab", "febr"}, 0, ""},   // the number at the start, the first three letters
      {{" 2000", " Feb,x"}, 0, ""},  // the text-field rule: leading blanks, up to a comma
      {{"--", "2000", "2"}, 0, ""},
      // The month first, as a name or a number; YYYY-MM with one or two digits of the month.
      {{"feb", "2000"}, 0, ""},
      {{"FEB", "2000"}, 0, ""},
      {{"2", "2000"}, 0, ""},
      {{"02", "2000"}, 0, ""},
      {{"2000-02"}, 0, ""},
      {{"2000-2"}, 0, ""},
      {{"2000-02-15"}, 0, ""},  // a full date: the month holding it
      {{"2000-2-5"}, 0, ""},
      {{"2000-02-29"}, 0, ""},
      {{"2000-02-30"}, 1, "monthview: 2000-02-30: 30 is not a day of February 2000\n"},
      {{"2100-02-29"}, 1, "monthview: 2100-02-29: 29 is not a day of February 2100\n"},
      {{"2000-02-00"}, 1, "monthview: 2000-02-00: 00 is not a day of February 2000\n"},
      {{"2000-13-01"},
       1,
       "monthview: 2000-13-01: 13 is not a month name or a number from 1 to 12\n"},
      // The ten days the reform dropped are no days of October 1582.
      {{"1582-10-05"}, 1, "monthview: 1582-10-05: 05 is not a day of October 1582\n"},
      {{"1582-10-14"}, 1, "monthview: 1582-10-14: 14 is not a day of October 1582\n"},
      {{"-3", "2000"}, 1, "monthview: 2000 is a year alone: -3 takes a month\n"},
      {{"--color=yes", "2000", "feb"},
       2,
       "monthview: invalid argument 'yes' for '--color'\n"
       "Try 'monthview --help' for more information.\n"},
      {{"-3", "2000", "feb", "1"},
       2,
       "monthview: extra operand '1'\nTry 'monthview --help' for more information.\n"},
      {{"2000-13"}, 1, "monthview: 2000-13: 13 is not a month name or a number from 1 to 12\n"},
      {{"2000-00"}, 1, "monthview: 2000-00: 00 is not a month name or a number from 1 to 12\n"},
      {{"1581-02"}, 1, "monthview: 1581-02: 1581 is not a year from 1582 to 2100\n"},
      {{"feb", "1581"}, 1, "monthview: 1581 is not a year from 1582 to 2100\n"},
      {{"feb", "1999.5"}, 1, "monthview: 1999.5 is not a whole year\n"},
      {{"feb", "jan"}, 1, "monthview: jan is not a year from 1582 to 2100\n"},
      {{"13", "2000"}, 1, "monthview: 13 is not a year from 1582 to 2100\n"},
      {{"--", "-02"}, 1, "monthview: -02 is not a year from 1582 to 2100\n"},
      {{"1581", "jan"}, 1, "monthview: 1581 is not a year from 1582 to 2100\n"},
      {{"2101"}, 1, "monthview: 2101 is not a year from 1582 to 2100\n"},
      {{"1999.5", "jan"}, 1, "monthview: 1999.5 is not a whole year\n"},
      {{"1E39", "jan"}, 1, "monthview: 1E39 is not a year from 1582 to 2100\n"},
      {{"abc"}, 1, "monthview: abc is not a year from 1582 to 2100\n"},
      {{""}, 1, "monthview: '' is not a year from 1582 to 2100\n"},
      {{"2000", "0"}, 1, "monthview: 0 is not a month name or a number from 1 to 12\n"},
      {{"2000", "13"}, 1, "monthview: 13 is not a month name or a number from 1 to 12\n"},
      {{"2000", "1.5"}, 1, "monthview: 1.5 is not a month name or a number from 1 to 12\n"},
      {{"2000", "Fbr"}, 1, "monthview: Fbr is not a month name or a number from 1 to 12\n"},
      {{"2000", "fEB"}, 1, "monthview: fEB is not a month name or a number from 1 to 12\n"},
      {{"2000", ""}, 1, "monthview: '' is not a month name or a number from 1 to 12\n"},
      {{"1581", "xyz"}, 1, "monthview: 1581 is not a year from 1582 to 2100\n"},
      {{"20\n00"}, 1, "monthview: 20?00 is not a year from 1582 to 2100\n"},  // one line
      {{"2000", "feb", "a\tb"},
       2,
       "monthview: extra operand 'a?b'\nTry 'monthview --help' for more information.\n"},
      {{"2000", "feb", "3"},
       2,
       "monthview: extra operand '3'\nTry 'monthview --help' for more information.\n"},
      {{"--bogus"},
       2,
       "monthview: unrecognized option '--bogus'\nTry 'monthview --help' for more information.\n"},
      {{"-x", "2000"},
       2,
       "monthview: invalid option -- 'x'\nTry 'monthview --help' for more information.\n"},
      {{"--help=all"},
       2,
       "monthview: option '--help' doesn't allow an argument\n"
       "Try 'monthview --help' for more information.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, c.status == 0 ? february_2000 : "");
  }
}

// The forms that stand for others print what those print, byte for byte: -3 as the three months
// one by one, at the ends of the years as many of them as there are; --color=never and
// --color=auto in a pipe change nothing.
TEST_F(MonthviewArguments, NewFormsPrintWhatTheirCanonicalFormsPrint) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::vector<std::string>> same;  // the pages of these, one empty line between
  };
  const Case cases[] = {
      {{"-3", "2000", "jan"}, {{"1999", "dec"}, {"2000", "jan"}, {"2000", "feb"}}},
      {{"-3", "dec", "1999"}, {{"1999", "nov"}, {"1999", "dec"}, {"2000", "jan"}}},
      {{"-3", "2000-07-04"}, {{"2000", "jun"}, {"2000", "jul"}, {"2000", "aug"}}},
      {{"-3", "1582", "jan"}, {{"1582", "jan"}, {"1582", "feb"}}},
      {{"-3", "1582", "nov"}, {{"1582", "oct"}, {"1582", "nov"}, {"1582", "dec"}}},
      {{"-3", "2100", "dec"}, {{"2100", "nov"}, {"2100", "dec"}}},
      {{"2000", "-3", "jan"}, {{"1999", "dec"}, {"2000", "jan"}, {"2000", "feb"}}},
      {{"2000-02-15"}, {{"2000", "feb"}}},
      {{"1582-10-04"}, {{"1582", "oct"}}},
      {{"--color=never", "2000", "feb"}, {{"2000", "feb"}}},
      {{"--color=auto", "2000", "feb"}, {{"2000", "feb"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    std::string expected;
    for (const std::vector<std::string>& same : c.same) {
      if (!expected.empty()) expected += "\n";
      expected += run_binary(MONTHVIEW_BINARY, "", same).out;
    }
    const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
  }
}

// A message shows every control character as '?', C1 ones too, which a terminal may take as
// 8-bit controls (0x9B as CSI): U+0080..U+009F in a UTF-8 locale, the bytes 0x80..0x9F outside.
// Other characters pass as they are.
TEST_F(MonthviewArguments, AMessageShowsControlCharactersAsQuestionMarks) {
  struct Case {
    const char* locale;
    std::string year;
    std::string shown;
  };
  const Case cases[] = {
      {"C.UTF-8", "20\x1b[2J00", "20?[2J00"},
      {"C.UTF-8",
       "20\x7f\xc2\x9b"
       "2J",
       "20??2J"},
      {"C.UTF-8", "\xc2\x80\xc2\x9f\xc2\xa0\xc3\xa9", "??\xc2\xa0\xc3\xa9"},
      {"C",
       "20\x9b"
       "2J\x80\x9f",
       "20?2J??"},
      {"C", "\xa0\xff\x7f", "\xa0\xff?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    setenv("LC_ALL", c.locale, 1);
    const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", {c.year, "jan"});
    EXPECT_EQ(run.err, "monthview: " + c.shown + " is not a year from 1582 to 2100\n");
    const ProgramRun extra = run_binary(MONTHVIEW_BINARY, "", {"2000", "jan", c.year});
    EXPECT_EQ(extra.err, "monthview: extra operand '" + c.shown +
                             "'\nTry 'monthview --help' for more information.\n");
  }
}

// Texts that are no YYYY-MM keep the reading of a year alone: the number they start with.
TEST_F(MonthviewArguments, TextsThatAreNoYearAndMonthAreAYear) {
  const std::string year_2000 = run_binary(MONTHVIEW_BINARY, "", {"2000"}).out;
  for (const char* text :
       {"2000-02x", "2000-", "2000-123", "2000-+2", "2000-02-", "2000-02-123", "2000-02-1x"}) {
    SCOPED_TRACE(text);
    const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", {text});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, year_2000);
  }
}

TEST_F(MonthviewArguments, OutsideAUtf8LocaleTheGlyphsAreAsciiLookAlikes) {
  setenv("LC_ALL", "C", 1);
  const ProgramRun run = run_binary(MONTHVIEW_BINARY, "", {"2000", "feb"});
  EXPECT_EQ(run.out.substr(0, 38), "+===================================+\n");
  EXPECT_EQ(run.out.find_first_of("\x80\xff\x1b"), std::string::npos);
}

TEST_F(MonthviewArguments, AWriteErrorSaysWhatFailed) {
  for (const char* option : {"--help", "--version", "2000"}) {
    SCOPED_TRACE(option);
    const ProgramRun run = run_binary(
        "/bin/sh", "", {"-c", "exec \"$0\" \"$1\" >/dev/full", MONTHVIEW_BINARY, option});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "monthview: cannot write to standard output: no space left on device\n");
  }
}

}  // namespace
}  // namespace almanac
