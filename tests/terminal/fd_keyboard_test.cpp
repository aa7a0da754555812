// The keyboard on a file descriptor, fed through a pipe: keys until the end of input, the
// Escape timeout, and signals ending the wait.
#include "terminal/fd_keyboard.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/console_error.h"
#include "tests/support/printers.h"
#include "tests/support/program_run.h"

namespace almanac {
namespace {

// A pipe whose read end the keyboard reads.
struct Pipe {
  Pipe() {
    int fds[2];
    if (pipe(fds) == 0) {
      read_end = fds[0];
      write_end = fds[1];
    }
  }
  ~Pipe() {
    close(read_end);
    close_writing();
  }
  void put(const std::string& bytes) {
    ASSERT_EQ(write(write_end, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void close_writing() {
    if (write_end >= 0) close(write_end);
    write_end = -1;
  }
  int read_end = -1;
  int write_end = -1;
};

TEST(FdKeyboard, ReadsKeysUntilTheEndOfInput) {
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"keys and a line end", "ab\r", {Key::character('a'), Key::character('b'), Key::enter}},
      {"CR LF is one Enter",
       "a\r\nb\r\n",
       {Key::character('a'), Key::enter, Key::character('b'), Key::enter}},
      {"CR CR LF is two", "\r\r\n", {Key::enter, Key::enter}},
      {"LF CR and LF alone stay Enters", "\n\r\n\n", {Key::enter, Key::enter, Key::enter}},
      {"an LF after a sequence's CR", "\x1b[\r\n", {Key::no_code, Key::enter}},
      {"ESC at the end is Escape", "x\x1b", {Key::character('x'), Key::escape}},
      {"an unfinished sequence at the end", "\x1b[1", {Key::no_code}},
      {"sequences", "\x1b[D\x1bOD\x1b[A", {Key::cursor_left, Key::cursor_left, Key::no_code}},
      {"a UTF-8 character", "\xc3\xa9\x7f", {Key::no_code, Key::backspace}},
      {"Ctrl-C", "\x03", {Key::interrupt}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe input;
    input.put(c.bytes);
    input.close_writing();
    FdKeyboard keyboard(input.read_end, false, nullptr);
    std::vector<Key> keys;
    while (const std::optional<Key> key = keyboard.next_key()) keys.push_back(*key);
    EXPECT_EQ(keys, c.keys);
    EXPECT_FALSE(keyboard.next_key());  // the end stays the end, without a wait
  }
}

// The LF of a pipe's CR LF goes even when the CR came in an earlier read; a terminal's CR and LF
// are two keys, as each is a key of its own there.
TEST(FdKeyboard, CrLfIsOneEnterInAPipeAcrossReadsButTwoOnATerminal) {
  for (const bool on_terminal : {false, true}) {
    SCOPED_TRACE(on_terminal ? "terminal" : "pipe");
    Pipe input;
    FdKeyboard keyboard(input.read_end, on_terminal, nullptr);
    input.put("\r");
    EXPECT_EQ(keyboard.next_key(), Key::enter);
    input.put("\nx");
    input.close_writing();
    std::vector<Key> keys;
    while (const std::optional<Key> key = keyboard.next_key()) keys.push_back(*key);
    const std::vector<Key> pipe_keys{Key::character('x')};
    const std::vector<Key> terminal_keys{Key::enter, Key::character('x')};
    EXPECT_EQ(keys, on_terminal ? terminal_keys : pipe_keys);
  }
}

// Keys saved on another system, each line ending in CR LF, give each program the same pages as
// the keys typed with CR alone.
TEST(FdKeyboard, EachProgramInAPipeTakesCrLfLineEndsAsItsEnter) {
  struct Case {
    const char* binary;
    std::string keys;  // CR at each line end
  };
  const Case cases[] = {
      {MONTHVIEW_BINARY, "n2000\rfeb\rn"},
      {HALFYEAR_BINARY, "n1990\r y1991\r n"},
      {DAYFINDER_BINARY, "n1989\rjul\r4\rn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binary);
    std::string crlf_keys;
    for (const char k : c.keys) crlf_keys += k == '\r' ? std::string("\r\n") : std::string(1, k);
    const ProgramRun with_cr = run_binary(c.binary, c.keys);
    const ProgramRun with_crlf = run_binary(c.binary, crlf_keys);
    ASSERT_EQ(with_cr.status, 0);
    EXPECT_EQ(with_crlf.status, 0);
    EXPECT_EQ(with_crlf.err, "");
    EXPECT_TRUE(with_crlf.out == with_cr.out) << "the pages differ";
  }
}

// On a terminal a lone ESC is Escape once nothing follows it for a moment; the pipe stays open,
// so without the timeout this would wait for ever.
TEST(FdKeyboard, ALoneEscapeIsEscapeAfterTheTimeout) {
  Pipe input;
  input.put("\x1b");
  FdKeyboard keyboard(input.read_end, true, nullptr);
  EXPECT_EQ(keyboard.next_key(), Key::escape);
  input.put("\x1b[D");
  EXPECT_EQ(keyboard.next_key(), Key::cursor_left);
}

// A terminal's read holds what one key press sent: ESC and a letter there is Alt and the letter,
// one key with no code. A pipe's ESC and letter are Escape and the letter, as a script means.
TEST(FdKeyboard, EscapeAndALetterInOneReadIsAnAltKeyOnATerminalOnly) {
  for (const bool on_terminal : {true, false}) {
    SCOPED_TRACE(on_terminal ? "terminal" : "pipe");
    Pipe input;
    input.put("\x1bx");
    input.close_writing();
    FdKeyboard keyboard(input.read_end, on_terminal, nullptr);
    std::vector<Key> keys;
    while (const std::optional<Key> key = keyboard.next_key()) keys.push_back(*key);
    const std::vector<Key> alt{Key::no_code};
    const std::vector<Key> escape_and_x{Key::escape, Key::character('x')};
    EXPECT_EQ(keys, on_terminal ? alt : escape_and_x);
  }
}

// Keys typed blind (a notice up, not the screen) are dropped; Ctrl-C still comes through.
TEST(FdKeyboard, KeysTypedBlindAreDroppedButForCtrlC) {
  Pipe input;
  input.put("ab\x1b[D\r\x03x");
  input.close_writing();
  bool blind = true;
  TerminalEvents events;
  events.typed_blind = [&blind] { return blind; };
  FdKeyboard keyboard(input.read_end, false, nullptr, events);
  EXPECT_EQ(keyboard.next_key(), Key::interrupt);
  blind = false;
  EXPECT_EQ(keyboard.next_key(), Key::character('x'));
}

// On a pty in raw mode, as a slow link delivers them: ESC [ with its D 200 ms later is
// cursor-left, and a sequence far longer than any key's is one key, neither of them text.
TEST(FdKeyboard, SplitAndLongSequencesOnAPtyAreOneKeyEach) {
  int controller = -1;
  int terminal = -1;
  ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
  termios raw{};
  tcgetattr(terminal, &raw);
  cfmakeraw(&raw);
  tcsetattr(terminal, TCSANOW, &raw);
  std::string long_sequence = "\x1b[";
  for (int i = 0; i < 100; ++i) long_sequence += "1;";
  long_sequence += "D";
  const std::string first = "ab\x1b[";
  ASSERT_EQ(write(controller, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  std::thread slow_link([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string rest = "D" + long_sequence + "x";
    EXPECT_EQ(write(controller, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  });
  FdKeyboard keyboard(terminal, true, nullptr);
  std::vector<Key> keys;
  keys.reserve(5);
  for (int i = 0; i < 5; ++i) keys.push_back(keyboard.next_key().value_or(Key::escape));
  slow_link.join();
  EXPECT_EQ(keys, (std::vector<Key>{Key::character('a'), Key::character('b'), Key::cursor_left,
                                    Key::no_code, Key::character('x')}));
  close(terminal);
  close(controller);
}

TEST(FdKeyboard, ASignalEndsTheWaitEvenWithKeysBuffered) {
  Pipe input;
  input.put("abc");
  SignalWatch signals(true, false);
  int window_changes = 0;
  TerminalEvents events;
  events.window_changed = [&] { ++window_changes; };
  FdKeyboard keyboard(input.read_end, false, &signals, events);
  EXPECT_EQ(keyboard.next_key(), Key::character('a'));
  ASSERT_EQ(raise(SIGWINCH), 0);
  EXPECT_EQ(keyboard.next_key(), Key::character('b'));
  EXPECT_EQ(window_changes, 1);
  ASSERT_EQ(raise(SIGTERM), 0);
  try {
    keyboard.next_key();
    ADD_FAILURE() << "no error";
  } catch (const ConsoleError& error) {
    EXPECT_EQ(error.kind(), ConsoleError::Kind::signal);
    EXPECT_EQ(error.signal_number(), SIGTERM);
  }
  EXPECT_EQ(keyboard.next_key(), Key::character('c'));
}

// On a terminal Ctrl-Z and SIGTSTP suspend the program and SIGCONT takes the terminal back;
// none of them is a key. Without a suspend event Ctrl-Z is the key it is.
TEST(FdKeyboard, SuspendAndContinueAreEventsNotKeys) {
  Pipe input;
  input.put(
      "a\x1a"
      "b");
  SignalWatch signals(false, true);
  if (!signals.job_control()) GTEST_SKIP() << "SIGTSTP is ignored here";
  std::vector<std::string> events_seen;
  TerminalEvents events;
  events.suspend = [&] { events_seen.push_back("suspend"); };
  events.continued = [&] { events_seen.push_back("continued"); };
  FdKeyboard keyboard(input.read_end, false, &signals, events);
  EXPECT_EQ(keyboard.next_key(), Key::character('a'));
  EXPECT_EQ(keyboard.next_key(), Key::character('b'));
  EXPECT_EQ(events_seen, std::vector<std::string>{"suspend"});
  ASSERT_EQ(raise(SIGTSTP), 0);
  ASSERT_EQ(raise(SIGCONT), 0);
  input.put("c");
  EXPECT_EQ(keyboard.next_key(), Key::character('c'));
  EXPECT_EQ(events_seen, (std::vector<std::string>{"suspend", "suspend", "continued"}));

  Pipe plain;
  plain.put("\x1a");
  plain.close_writing();
  FdKeyboard plain_keyboard(plain.read_end, false, nullptr);
  EXPECT_EQ(plain_keyboard.next_key(), Key::character('\x1a'));
}

TEST(SignalWatch, PutsTheHandlersBackWhenItGoes) {
  for (const int number : {SIGTERM, SIGPIPE}) {
    SCOPED_TRACE(number);
    struct sigaction before {};
    sigaction(number, nullptr, &before);
    {
      SignalWatch signals(false, false);
      struct sigaction during {};
      sigaction(number, nullptr, &during);
      EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(number, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
  }
}

// One that the process exits after leaves its handlers set, yet a signal that comes once it has
// gone still ends the process by the signal's default action, as the defaults put back would.
TEST(SignalWatch, GoneBeforeAnExitLeavesEachSignalItsDefaultAction) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(number);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // As in a program just started, whatever this test was started with.
      (void)signal(number, SIG_DFL);
      { SignalWatch signals(false, false, false, SignalWatch::Afterwards::process_exits); }
      (void)raise(number);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), number);
    }
  }
}

}  // namespace
}  // namespace almanac
