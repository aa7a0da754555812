// monthview on a real terminal, tmux: answers given as arguments print the same lines as in a
// pipe and leave the terminal's modes alone; NO_COLOR keeps the screens in the terminal's own
// colours; a dumb terminal outside a UTF-8 locale gets pages of ASCII.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
}  // namespace almanac
