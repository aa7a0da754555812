// The probe on a real terminal, tmux: what the window shows, cell by cell and in colour, at each
// wait; the field keys; and the terminal's modes, its cursor and the exit status after every
// kind of end. Each test has a tmux server of its own and waits for what it expects to see.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "console/console.h"
#include "console/console_error.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "console/plain_display.h"
#include "tests/support/polling.h"
#include "tests/support/vt_model.h"
#include "tests/terminal/probe_dialogue.h"
#include "tests/terminal/tmux_session.h"

namespace almanac {
namespace {

// The screens the probe waits with (and ends with) on these keys, its trap included.
std::vector<Screen> expected_waits(const std::vector<Key>& keys) {
  MemoryHost host;
  for (Key key : keys) host.press(key);
  Console console(host, host);
  try {
    probe_dialogue(console);
  } catch (const ConsoleError&) {
    console.end_program();
  }
  return host.waits();
}

std::vector<Key> keys_of(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(c == '\r' ? Key::enter : Key::character(c));
  return keys;
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// capture-pane reports a row only up to its last written cell: the cells an erase cleared after
// it (tmux keeps their background) come back empty. Each wanted as a blank there is filled in
// the colours wanted; any other cell there still fails.
void fill_cleared_tail(VtModel& model, const Screen& screen, int row, bool utf8) {
  constexpr int sgr_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  if (model.wrap_pending()) return;
  for (int col = model.cursor_col(); col <= Screen::cols; ++col) {
    const Cell& want = screen.at(row, col);
    const bool blank = utf8 ? cp437_utf8(want.code) == " " : cp437_ascii(want.code) == ' ';
    if (!blank) return;
    const int fg = want.fg & 15;
    model.feed("\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H\x1b[0;" +
               std::to_string((fg < 8 ? 30 : 90) + sgr_colour[fg & 7]) + ";" +
               std::to_string(40 + sgr_colour[want.bg & 7]) + "m ");
  }
}

::testing::AssertionResult pane_shows_now(const TmuxSession& session, const Screen& screen,
                                          bool utf8) {
  // Each captured row from its own start: the colours run on from row to row.
  std::istringstream rows(session.capture());
  VtModel model(Screen::rows, Screen::cols);
  int row = 0;
  for (std::string line; std::getline(rows, line) && row < Screen::rows;) {
    model.feed("\x1b[" + std::to_string(++row) + "H" + line);
    fill_cleared_tail(model, screen, row, utf8);
  }
  ::testing::AssertionResult cells = shows_screen(model, screen, utf8, false);
  if (!cells) return cells;
  const std::string cursor = session.cursor();
  const std::string wanted =
      std::to_string(screen.cursor.row) + " " + std::to_string(screen.cursor.col) + " 1";
  if (screen.cursor_visible ? cursor != wanted : cursor.back() != '0') {
    return ::testing::AssertionFailure() << "cursor (row col shown) " << cursor;
  }
  return ::testing::AssertionSuccess();
}

// Polls the window until the check holds; its last difference once the deadline passed.
::testing::AssertionResult pane_until(const std::function<::testing::AssertionResult()>& check) {
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  if (!poll_until([&] {
        result = check();
        return static_cast<bool>(result);
      })) {
    return result << " (still so once the polling time passed)";
  }
  return result;
}

::testing::AssertionResult pane_shows(const TmuxSession& session, const Screen& screen,
                                      bool utf8 = true) {
  return pane_until([&] { return pane_shows_now(session, screen, utf8); });
}

// The window after an end that keeps the screen: the line end under the picture scrolled it up
// by one row, into the window's history; below it the cursor, shown, on a fresh row.
::testing::AssertionResult pane_keeps_now(const TmuxSession& session, const Screen& screen) {
  std::istringstream rows(session.capture(1));
  VtModel model(Screen::rows + 1, Screen::cols);
  int row = 0;
  for (std::string line; std::getline(rows, line) && row < Screen::rows + 1;) {
    model.feed("\x1b[" + std::to_string(++row) + "H" + line);
    if (row <= Screen::rows) fill_cleared_tail(model, screen, row, true);
  }
  ::testing::AssertionResult cells = shows_screen(model, screen, true, false);
  if (!cells) return cells;
  for (int col = 1; col <= Screen::cols; ++col) {
    if (model.at(Screen::rows + 1, col).glyph != " ") {
      return ::testing::AssertionFailure() << "the row under the picture is not blank";
    }
  }
  const std::string cursor = session.cursor();
  if (cursor != "25 1 1")
    return ::testing::AssertionFailure() << "cursor (row col shown) " << cursor;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult pane_keeps(const TmuxSession& session, const Screen& screen) {
  return pane_until([&] { return pane_keeps_now(session, screen); });
}

// The window after a normal end: blank in the terminal's own colours, the cursor shown at the
// top-left.
::testing::AssertionResult pane_cleared_now(const TmuxSession& session) {
  std::istringstream rows(session.capture());
  VtModel model(Screen::rows, Screen::cols);
  int row = 0;
  for (std::string line; std::getline(rows, line) && row < Screen::rows;) {
    model.feed("\x1b[" + std::to_string(++row) + "H" + line);
  }
  for (int r = 1; r <= Screen::rows; ++r) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const VtCell& cell = model.at(r, col);
      if (cell.glyph != " " || cell.fg != -1 || cell.bg != -1) {
        return ::testing::AssertionFailure() << "cell " << r << "," << col << ": '" << cell.glyph
                                             << "' fg " << cell.fg << " bg " << cell.bg;
      }
    }
  }
  const std::string cursor = session.cursor();
  if (cursor != "1 1 1")
    return ::testing::AssertionFailure() << "cursor (row col shown) " << cursor;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult pane_cleared(const TmuxSession& session) {
  return pane_until([&] { return pane_cleared_now(session); });
}

struct Ended {
  int status = -1;
  std::string err;
  bool modes_restored = false;
};

class OnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }

  // The probe in a tmux window with these settings ("LC_ALL=C.UTF-8"). Around it the shell
  // keeps the terminal's modes before and after (stty -g), its pid, stderr and exit status in
  // files, then waits so that the window stays as the probe left it. What the shell says of a
  // probe a signal ended ("Terminated") goes to a file too, and a SIGQUIT leaves no core.
  static std::unique_ptr<TmuxSession> start(const std::string& settings,
                                            const std::string& binary = PROBE_BINARY) {
    const std::string command = "ulimit -c 0; stty -g > before; { " + settings +
                                " sh -c 'echo $$ > pid; exec \"$0\"' '" + binary +
                                "' 2> err; } 2> shell_err; echo $? > status.part; stty -g > after; "
                                "mv status.part status; read line";
    auto session = std::make_unique<TmuxSession>(command);
    EXPECT_TRUE(session->wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
    return session;
  }

  static Ended wait_for_end(const TmuxSession& session) {
    Ended ended;
    if (!session.wait_for_file("status")) return ended;
    ended.status = std::stoi(session.read_file("status"));
    ended.err = session.read_file("err");
    ended.modes_restored = session.read_file("before") == session.read_file("after") &&
                           !session.read_file("before").empty();
    return ended;
  }

  // At an interactive shell's prompt once the probe it ran has ended: the shell keeps the probe's
  // status and the modes after it in the files start() keeps them in, and the end is read there.
  static Ended ask_shell_for_end(TmuxSession& session) {
    session.type("echo $? > status.part; stty -g > after; mv status.part status");
    session.press({"Enter"});
    return wait_for_end(session);
  }

  static pid_t probe_pid(const TmuxSession& session) {
    return static_cast<pid_t>(std::stoi(session.read_file("pid")));
  }

  [[nodiscard]] static bool wait_until_stopped(pid_t pid) {
    return poll_until([&] { return process_state(pid) == 'T'; });
  }

  // Polls until the probe has ended, reaped or not: keys typed sooner could still reach the
  // probe's last read and be lost with it.
  [[nodiscard]] static bool wait_until_gone(pid_t pid) {
    return poll_until([&] { return process_ended(pid); });
  }
};

TEST_F(OnATerminal, ANormalEndWithFieldKeys) {
  const std::vector<Key> keys = keys_of("yxy") + std::vector<Key>{Key::cursor_left} + keys_of("z") +
                                std::vector<Key>{Key::escape} + keys_of("jan\r") +
                                std::vector<Key>{Key::no_code} + keys_of("n");
  const std::vector<Screen> waits = expected_waits(keys);
  ASSERT_EQ(waits.size(), 5u);
  const auto session = start("LC_ALL=C.UTF-8");
  EXPECT_TRUE(pane_shows(*session, waits[0]));  // the colour question
  session->type("y");
  EXPECT_TRUE(pane_shows(*session, waits[1]));  // the red title screen and the name prompt
  session->type("xy");
  session->press({"Left"});
  session->type("z");
  EXPECT_TRUE(session->wait_for_text("NAME? xz "));
  session->press({"Escape"});
  // A letter that reaches the probe in the same read as the Escape makes one Alt key with it.
  EXPECT_TRUE(poll_until([&] { return session->text().find("NAME? xz") == std::string::npos; }));
  session->type("jan");
  session->press({"Enter"});
  EXPECT_TRUE(pane_shows(*session, waits[2]));  // GOT [jan], KEY?
  session->press({"Right"});
  EXPECT_TRUE(pane_shows(*session, waits[3]));  // CODE 0, AGAIN?
  session->type("n");
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.err, "");
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_TRUE(pane_cleared(*session));  // in the terminal's own colours, the cursor at 1,1
}

// Alt and a letter comes as ESC and the letter in one write: one key without a code, which the
// field ignores, not Escape erasing the line and the letter typed.
TEST_F(OnATerminal, AltAndALetterIsIgnoredInAField) {
  const auto session = start("LC_ALL=C.UTF-8");
  session->type("y");
  EXPECT_TRUE(session->wait_for_text("NAME? "));
  session->type("20");
  session->press({"M-x"});
  session->type("00");
  session->press({"Enter"});
  EXPECT_TRUE(session->wait_for_text("GOT [2000]")) << session->text();
  session->press({"C-c"});
  EXPECT_TRUE(wait_for_end(*session).modes_restored);
}

TEST_F(OnATerminal, AnErrorEndKeepsTheScreen) {
  const std::vector<Screen> waits = expected_waits(keys_of("njan\rke"));
  const auto session = start("LC_ALL=C.UTF-8");
  session->type("n");
  EXPECT_TRUE(pane_shows(*session, waits[1]));  // the cyan title screen
  session->type("jan");
  session->press({"Enter"});
  session->type("k");
  EXPECT_TRUE(session->wait_for_text("AGAIN? (Y/N/E)"));
  session->type("e");
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, "probe: illegal function call\n");
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_TRUE(pane_keeps(*session, waits.back()));
}

TEST_F(OnATerminal, CtrlCEndsAtOnceAndKeepsTheScreen) {
  const std::vector<Screen> waits =
      expected_waits(keys_of("nja") + std::vector<Key>{Key::interrupt});
  const auto session = start("LC_ALL=C.UTF-8");
  session->type("n");
  session->type("ja");
  EXPECT_TRUE(session->wait_for_text("NAME? ja"));
  session->press({"C-c"});
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_EQ(ended.err, "");
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_TRUE(pane_keeps(*session, waits.back()));
}

// The screen is kept as the trap leaves it, with the cursor on a fresh line below it, so that
// whatever the shell writes next comes under the picture.
TEST_F(OnATerminal, ASignalEndsTheProgramWithTheTerminalRestored) {
  const std::vector<Screen> waits = expected_waits({});
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1}) {
    SCOPED_TRACE(signal_number);
    const auto session = start("LC_ALL=C.UTF-8");
    kill(probe_pid(*session), signal_number);
    const Ended ended = wait_for_end(*session);
    EXPECT_EQ(ended.status, 128 + signal_number);
    EXPECT_TRUE(ended.modes_restored);
    EXPECT_TRUE(pane_keeps(*session, waits.back()));
  }
}

// Keys typed while the notice is up were typed unseen: they are dropped, but for Ctrl-C. The
// second resize, once its notice is up, shows that the keys typed before it have come.
TEST_F(OnATerminal, ASmallWindowShowsANoticeAndTheScreenComesBackWhole) {
  const std::vector<Screen> waits = expected_waits(keys_of("y"));
  const auto session = start("LC_ALL=C.UTF-8");
  session->type("y");
  EXPECT_TRUE(pane_shows(*session, waits[1]));
  session->resize(60, 20);
  EXPECT_TRUE(session->wait_for_text("probe needs a window of 80 x 25; this one is 60 x 20"));
  session->type("ab");
  session->press({"Enter"});
  session->resize(70, 20);
  EXPECT_TRUE(session->wait_for_text("probe needs a window of 80 x 25; this one is 70 x 20"));
  session->resize(80, 25);
  EXPECT_TRUE(pane_shows(*session, waits[1]));
  session->type("c");
  session->press({"Enter"});
  EXPECT_TRUE(session->wait_for_text("GOT [c]")) << session->text();
  session->resize(60, 20);
  EXPECT_TRUE(session->wait_for_text("this one is 60 x 20"));
  session->press({"C-c"});
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_TRUE(ended.modes_restored);
}

// A signal while the notice is up: the notice hid the cursor, and the end shows it again.
TEST_F(OnATerminal, ASignalWhileTheNoticeIsUpShowsTheCursorAgain) {
  const auto session = start("LC_ALL=C.UTF-8");
  session->type("y");
  EXPECT_TRUE(session->wait_for_text("NAME?"));
  session->resize(60, 20);
  EXPECT_TRUE(session->wait_for_text("probe needs a window of 80 x 25; this one is 60 x 20"));
  EXPECT_EQ(session->cursor().back(), '0');
  kill(probe_pid(*session), SIGTERM);
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 128 + SIGTERM);
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_TRUE(poll_until([&] { return session->cursor().back() == '1'; }))
      << "cursor (row col shown) " << session->cursor();
}

// Under a shell with job control: Ctrl-Z gives the shell the terminal in its own modes, and fg
// brings the screen back whole with the field as it was; so does fg after a SIGSTOP from
// outside, which the program never sees coming.
TEST_F(OnATerminal, CtrlZSuspendsAndFgBringsTheScreenBack) {
  const std::vector<Screen> typed = expected_waits(keys_of("yab"));
  const std::vector<Screen> waits = expected_waits(keys_of("yabc\r"));
  TmuxSession session("PS1='$ ' exec bash --norc --noprofile -i");
  // One simple command: a stopped job would let the rest of a list run on.
  session.type("stty -g > before; LC_ALL=C.UTF-8 sh -c 'echo $$ > pid; exec \"$0\"' '" PROBE_BINARY
               "' 2> err");
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.type("yab");
  EXPECT_TRUE(pane_shows(session, typed.back()));

  session.press({"C-z"});
  ASSERT_TRUE(session.wait_for_text("Stopped"));
  // The shell's line comes below the screen, from its last row, not over the field: after the
  // frame's bottom row, however far the job's command line (as long as the probe's path) then
  // scrolls the window.
  const std::string stopped = session.text();
  EXPECT_GT(stopped.find("Stopped"), stopped.rfind("\u2584\u2584\u2584\u2588")) << stopped;
  session.type("stty -g > during.part; mv during.part during");
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_file("during"));
  EXPECT_EQ(session.read_file("during"), session.read_file("before"));
  session.type("fg");
  session.press({"Enter"});
  EXPECT_TRUE(pane_shows(session, typed.back()));

  kill(probe_pid(session), SIGSTOP);
  ASSERT_TRUE(session.wait_for_text("Stopped"));
  session.type("fg");
  session.press({"Enter"});
  EXPECT_TRUE(pane_shows(session, typed.back()));
  session.type("c");
  session.press({"Enter"});
  EXPECT_TRUE(pane_shows(session, waits[2]));  // keys reach the field again: GOT [abc]
  session.press({"C-c"});
  ASSERT_TRUE(wait_until_gone(probe_pid(session)));
  const Ended ended = ask_shell_for_end(session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_TRUE(ended.modes_restored);
}

// Keys from the terminal, pages to a file: Ctrl-Z and fg give the terminal to the shell and take
// it back, but the file already holds the page, which is not written again.
TEST_F(OnATerminal, CtrlZAndFgWithThePagesInAFileWriteEachPageOnce) {
  const std::vector<Screen> waits =
      expected_waits(keys_of("nja") + std::vector<Key>{Key::interrupt});
  TmuxSession session("PS1='$ ' exec bash --norc --noprofile -i");
  session.type("stty -g > before; LC_ALL=C.UTF-8 sh -c 'echo $$ > pid; exec \"$0\"' '" PROBE_BINARY
               "' > pages 2> err");
  session.press({"Enter"});
  const auto pages_hold = [&](const std::string& text) {
    return poll_until([&] { return session.read_file("pages").find(text) != std::string::npos; });
  };
  ASSERT_TRUE(pages_hold("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.press({"C-z"});
  ASSERT_TRUE(session.wait_for_text("Stopped"));
  session.type("fg");
  session.press({"Enter"});
  ASSERT_TRUE(poll_until([&] { return process_state(probe_pid(session)) == 'S'; }));
  session.type("n");
  ASSERT_TRUE(pages_hold("NAME?"));
  session.type("ja");
  session.press({"C-c"});
  ASSERT_TRUE(wait_until_gone(probe_pid(session)));
  const Ended ended = ask_shell_for_end(session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_EQ(session.read_file("pages"), plain_pages(waits));
}

// A shell loop of programs: one Ctrl-C ends the program, by SIGINT as it would end any other, and
// with it the loop. The terminal is as it was, and the rest of the line never runs.
TEST_F(OnATerminal, OneCtrlCEndsAShellLoop) {
  TmuxSession session("PS1='$ ' exec bash --norc --noprofile -i");
  session.type(
      "stty -g > before; for y in 1 2 3; do echo $y >> runs; LC_ALL=C.UTF-8 sh -c 'echo $$ > pid; "
      "exec \"$0\"' '" MONTHVIEW_BINARY "'; done; echo on >> runs");
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.press({"C-c"});
  ASSERT_TRUE(wait_until_gone(probe_pid(session)));
  const Ended ended = ask_shell_for_end(session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_TRUE(ended.modes_restored);
  EXPECT_EQ(session.read_file("runs"), "1\n");
}

// Run as the session leader, with no shell to continue it, the program cannot stop: the kernel
// drops the stop, and Ctrl-Z leaves it running in raw mode, keys taken as before.
TEST_F(OnATerminal, CtrlZWithNoShellToComeBackToGoesOn) {
  const std::vector<Screen> waits = expected_waits(keys_of("y"));
  TmuxSession session("exec env LC_ALL=C.UTF-8 '" PROBE_BINARY "'");
  ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
  session.press({"C-z"});
  session.type("y");
  EXPECT_TRUE(pane_shows(session, waits[1]));
}

// Started in the background, the program waits stopped until fg brings it to the foreground;
// kill %1 ends it there at once, the terminal untouched. (Its status is left unread: an
// interactive shell may report the stop it still remembers.)
TEST_F(OnATerminal, StartedInTheBackgroundItWaitsForTheForeground) {
  for (const bool brought_forward : {true, false}) {
    SCOPED_TRACE(brought_forward ? "fg" : "kill %1");
    TmuxSession session("PS1='$ ' exec bash --norc --noprofile -i");
    session.type(
        "stty -g > before; LC_ALL=C.UTF-8 sh -c 'echo $$ > pid; exec \"$0\"' '" PROBE_BINARY
        "' 2> err &");
    session.press({"Enter"});
    ASSERT_TRUE(session.wait_for_file("pid"));
    ASSERT_TRUE(wait_until_stopped(probe_pid(session)));
    if (brought_forward) {
      session.type("fg");
      session.press({"Enter"});
      ASSERT_TRUE(session.wait_for_text("DO YOU HAVE A COLOR MONITOR? (Y/N)"));
      session.press({"C-c"});
    } else {
      session.type("kill %1");
      session.press({"Enter"});
    }
    ASSERT_TRUE(wait_until_gone(probe_pid(session)));
    const Ended ended = ask_shell_for_end(session);
    if (brought_forward) {
      EXPECT_EQ(ended.status, 130);
    }
    EXPECT_TRUE(ended.modes_restored);
  }
}

// halfyear with its year file a FIFO: Ctrl-C ends it at once, both while no writer has come and
// while a writer has sent part of the file and stalls.
TEST_F(OnATerminal, CtrlCEndsHalfyearWaitingForItsYearFile) {
  for (const bool partly_written : {false, true}) {
    SCOPED_TRACE(partly_written ? "a writer that stalls" : "no writer");
    const auto session = start("LC_ALL=C.UTF-8", HALFYEAR_BINARY);
    const std::filesystem::path fifo = std::filesystem::canonical(session->folder()) / "YEAR11.DAT";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    session->type("n");
    ASSERT_TRUE(session->wait_for_text("PLEASE ENTER YEAR?"));
    session->type("1990");
    session->press({"Enter"});
    ASSERT_TRUE(session->wait_for_text("---ONE MOMENT PLEASE---"));
    int writer = -1;
    if (partly_written) {
      ASSERT_TRUE(poll_until([&] { return has_open(probe_pid(*session), fifo); }));
      writer = open(fifo.c_str(), O_WRONLY);
      ASSERT_GE(writer, 0);
      const std::string part(500, ' ');
      ASSERT_EQ(write(writer, part.data(), part.size()), 500);
    }
    session->press({"C-c"});
    const Ended ended = wait_for_end(*session);
    if (writer >= 0) close(writer);
    EXPECT_EQ(ended.status, 130);
    EXPECT_EQ(ended.err, "");
    EXPECT_TRUE(ended.modes_restored);
  }
}

// The line of a text that holds `part`, or nothing.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the haystack first, as std::string::find
std::string line_holding(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) != std::string::npos) return line;
  }
  return "";
}

// A terminal that says it is dumb gets the plain pages, without colours, each line from the
// first column.
TEST_F(OnATerminal, ADumbTerminalGetsPlainPages) {
  const std::vector<Screen> waits = expected_waits(keys_of("y"));
  const auto session = start("LC_ALL=C.UTF-8 TERM=dumb");
  session->type("y");
  EXPECT_TRUE(session->wait_for_text("NAME?"));
  const std::string shown = session->capture();
  EXPECT_EQ(shown.find("\x1b["), std::string::npos) << shown;
  EXPECT_EQ(line_holding(session->text(), "NAME?"), line_holding(plain_page(waits[1]), "NAME?"));
  session->press({"C-c"});
  const Ended ended = wait_for_end(*session);
  EXPECT_EQ(ended.status, 130);
  EXPECT_TRUE(ended.modes_restored);
}

// A UTF-8 locale this machine does not have still means a UTF-8 terminal.
TEST_F(OnATerminal, AMissingUtf8LocaleStillGivesTheGlyphs) {
  const std::vector<Screen> waits = expected_waits(keys_of("y"));
  const auto session = start("LC_ALL= LC_CTYPE= LANG=xx_XX.UTF-8");
  session->type("y");
  EXPECT_TRUE(pane_shows(*session, waits[1]));
  session->press({"C-c"});
  EXPECT_EQ(wait_for_end(*session).status, 130);
}

TEST_F(OnATerminal, WithoutUtf8TheGlyphsAreAsciiLookAlikes) {
  const std::vector<Screen> waits = expected_waits(keys_of("y"));
  const auto session = start("LC_ALL=C");
  session->type("y");
  EXPECT_TRUE(pane_shows(*session, waits[1], false));
  session->press({"C-c"});
  EXPECT_EQ(wait_for_end(*session).status, 130);
}

}  // namespace
}  // namespace almanac
