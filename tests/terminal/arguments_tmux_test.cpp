// monthview on a real terminal, tmux: answers given as arguments print the same lines as in a
// pipe and leave the terminal's modes alone; NO_COLOR keeps the screens in the terminal's own
// colours; a dumb terminal outside a UTF-8 locale gets pages of ASCII; today's day number is in
// reverse video there, on a clock that faketime sets (the programs linked dynamically).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/polling.h"
#include "tests/support/program_run.h"
#include "tests/terminal/tmux_session.h"

namespace almanac {
namespace {

class MonthviewOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// Line ends as the terminal's own output processing sends them.
std::string with_crlf(const std::string& text) {
  std::string sent;
  for (const char c : text) sent += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return sent;
}

TEST_F(MonthviewOnATerminal, AnswersAsArgumentsPrintThePipesLinesAndNothingElse) {
  setenv("LC_ALL", "C.UTF-8", 1);
  const ProgramRun piped = run_binary(MONTHVIEW_BINARY, "", {"2000", "feb"});
  ASSERT_EQ(piped.status, 0);
  // The shell waits for Enter, so that the program's output is recorded from its first byte.
  const TmuxSession session(
      "read go; stty -g > before; LC_ALL=C.UTF-8 '" MONTHVIEW_BINARY
      "' 2000 feb; echo $? > status.part; stty -g > after; mv status.part status; read line");
  session.record_output("sent");
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_file("status"));
  EXPECT_EQ(session.read_file("status"), "0\n");
  EXPECT_EQ(session.read_file("before"), session.read_file("after"));
  EXPECT_FALSE(session.read_file("before").empty());
  // After the echo of the Enter, the program's lines alone.
  const std::string expected = "\r\n" + with_crlf(piped.out);
  EXPECT_TRUE(poll_until([&] { return session.read_file("sent").size() >= expected.size(); }));
  EXPECT_EQ(session.read_file("sent"), expected);
}

TEST_F(MonthviewOnATerminal, WithNoColorTheTitleScreenHasNoColour) {
  const TmuxSession session("LC_ALL=C.UTF-8 NO_COLOR=1 '" MONTHVIEW_BINARY "'; read line");
  ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.type("y");
  ASSERT_TRUE(session.wait_for_text("PLEASE ENTER YEAR?"));
  const std::string shown = session.capture();
  EXPECT_NE(shown.find("\u2588"), std::string::npos) << shown;  // the frame is there
  EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
  session.press({"C-c"});
}

TEST_F(MonthviewOnATerminal, ADumbTerminalOutsideUtf8GetsAsciiPages) {
  const TmuxSession session("read go; LC_ALL=C TERM=dumb '" MONTHVIEW_BINARY
                            "'; echo $? > status.part; mv status.part status; read line");
  session.record_output("sent");
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.type("y");
  ASSERT_TRUE(session.wait_for_text("PLEASE ENTER YEAR?"));
  session.type("2000\r");
  ASSERT_TRUE(session.wait_for_text("PLEASE ENTER MONTH?"));
  session.type("feb\r");
  ASSERT_TRUE(session.wait_for_text("REPEAT OPERATION? (Y/N)"));
  session.type("n");
  ASSERT_TRUE(session.wait_for_file("status"));
  EXPECT_EQ(session.read_file("status"), "0\n");
  const std::string sent = session.read_file("sent");
  EXPECT_NE(sent.find("February  2000"), std::string::npos) << sent;
  EXPECT_NE(sent.find("+==="), std::string::npos) << sent;
  for (const char c : sent) ASSERT_LT(static_cast<unsigned char>(c), 128) << sent;
}

// The text with the first `before` in it marked: reverse video around `cell`, the part after
// `before`'s own first characters.
std::string marked(std::string text, const std::string& before, const std::string& cell) {
  const std::size_t at = text.find(before + cell);
  if (at == std::string::npos) return "no " + before + cell;
  text.replace(at + before.size(), cell.size(), "\x1b[7m" + cell + "\x1b[27m");
  return text;
}

// What a program on a clock set to 2027-01-03 sends to the pane, after the echo of the Enter;
// waited for until it is as long as `expected`.
// A run on the pane: environment settings, the program and its arguments.
struct PaneRun {
  std::string settings;
  const char* binary;
  std::string args;
};

std::string sent_on_the_pane(const PaneRun& run, const std::string& expected) {
  const TmuxSession session("read go; cd '" YEAR_FILE_DIR "'; " + run.settings +
                            " TZ=UTC LC_ALL=C.UTF-8 faketime -f '@2027-01-03 12:00:00' '" +
                            run.binary + "' " + run.args +
                            "; echo $? > \"$OLDPWD/status.part\"; "
                            "mv \"$OLDPWD/status.part\" \"$OLDPWD/status\"; read line");
  session.record_output("sent");
  session.press({"Enter"});
  if (!session.wait_for_file("status")) return "no end";
  if (session.read_file("status") != "0\n") return "status " + session.read_file("status");
  // The recording may lag behind the program's end.
  if (!poll_until([&] { return session.read_file("sent").size() >= expected.size(); })) {
    return "short: " + session.read_file("sent");
  }
  return session.read_file("sent");
}

class TodayOnATerminal : public MonthviewOnATerminal {
 protected:
  void SetUp() override {
    MonthviewOnATerminal::SetUp();
    if (!std::filesystem::exists("/usr/bin/faketime")) GTEST_SKIP() << "faketime is missing";
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
  }
};

// On the pane, today's cell alone is in reverse video; everything else is the pipe's bytes.
TEST_F(TodayOnATerminal, TodaysDayNumberIsInReverseVideo) {
  const std::string january = run_binary(MONTHVIEW_BINARY, "", {"2027", "jan"}).out;
  const std::string year = run_binary(HALFYEAR_BINARY, "", {"2027"}).out;
  // 3 January 2027 is the first Sunday: the second week row begins with it.
  const std::string marked_january = "\r\n" + with_crlf(marked(january, "\u2551 ", "3"));
  const std::string marked_year = "\r\n" + with_crlf(marked(year, "\n ", "3"));
  EXPECT_EQ(sent_on_the_pane({"", MONTHVIEW_DYNAMIC, "now"}, marked_january), marked_january);
  EXPECT_EQ(sent_on_the_pane({"", MONTHVIEW_DYNAMIC, "2027 jan"}, marked_january), marked_january);
  EXPECT_EQ(sent_on_the_pane({"", HALFYEAR_DYNAMIC, "today"}, marked_year), marked_year);
}

// Where colour is not wanted the pane gets the pipe's bytes exactly.
TEST_F(TodayOnATerminal, WithoutColourThePaneGetsThePipesBytes) {
  const std::string january =
      "\r\n" + with_crlf(run_binary(MONTHVIEW_BINARY, "", {"2027", "jan"}).out);
  const std::string year = "\r\n" + with_crlf(run_binary(HALFYEAR_BINARY, "", {"2027"}).out);
  EXPECT_EQ(sent_on_the_pane({"", MONTHVIEW_DYNAMIC, "--color=never now"}, january), january);
  EXPECT_EQ(sent_on_the_pane({"NO_COLOR=1", MONTHVIEW_DYNAMIC, "now"}, january), january);
  EXPECT_EQ(sent_on_the_pane({"TERM=dumb", MONTHVIEW_DYNAMIC, "now"}, january), january);
  EXPECT_EQ(sent_on_the_pane({"", MONTHVIEW_DYNAMIC, "now | cat"}, january), january);
  EXPECT_EQ(sent_on_the_pane({"NO_COLOR=1", HALFYEAR_DYNAMIC, "now"}, year), year);
  // NO_COLOR set but empty still marks it, and so does --color (always) on a dumb terminal.
  const std::string marked_january =
      "\r\n" +
      with_crlf(marked(run_binary(MONTHVIEW_BINARY, "", {"2027", "jan"}).out, "\u2551 ", "3"));
  EXPECT_EQ(sent_on_the_pane({"NO_COLOR=", MONTHVIEW_DYNAMIC, "now"}, marked_january),
            marked_january);
  EXPECT_EQ(sent_on_the_pane({"TERM=dumb", MONTHVIEW_DYNAMIC, "--color now"}, marked_january),
            marked_january);
}

}  // namespace
}  // namespace almanac
