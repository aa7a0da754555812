// Reading year files from disk: the field rules on small files, each either read as the rules
// say or refused with a file error that names the file; in the real program such an error ends
// it through the trap with status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console/console_error.h"
#include "halfyear/year_file.h"
#include "halfyear/year_file_host.h"
#include "terminal/file_bytes.h"
#include "tests/halfyear/halfyear_run.h"
#include "tests/halfyear/week_row_printer.h"
#include "tests/support/polling.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/spawn/child_process.h"

namespace almanac {
namespace fs = std::filesystem;
namespace {

using Lines = std::vector<std::string>;

// "  01  " .. : the lines of the small files, in quotes there.
Lines numbered(int first, int last) {
  Lines lines;
  for (int k = first; k <= last; ++k)
    lines.push_back("  " + std::string(k < 10 ? "0" : "") + std::to_string(k) + "  ");
  return lines;
}

Lines joined(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

YearLines as_year_lines(const Lines& lines) {
  YearLines year_lines;
  for (std::size_t k = 0; k < lines.size(); ++k) year_lines[k] = WeekRow(lines[k]);
  return year_lines;
}

struct ReaderCase {
  std::string file;     // under tests/halfyear/files, or a device; empty for a directory
  Lines lines;          // what is read, when the file is readable
  std::string failure;  // why not otherwise, after "cannot read YEAR11.DAT in FOLDER: "
};

// A week row's width in bytes, some of them beyond ASCII: a name typed in by hand in UTF-8.
const std::string hand_edited = [] {
  std::string row = "  J\xc3\xa4nner";
  row.resize(year_file_line_width, ' ');
  return row;
}();

const ReaderCase reader_cases[] = {
    {"well-formed.dat", numbered(1, 24), ""},
    {"quoted-last-line-without-line-end.dat", numbered(1, 24), ""},
    {"ctrl-z-after-the-last-line.dat", numbered(1, 24), ""},
    // Leading blanks of an unquoted line go, trailing ones stay.
    {"unquoted-lines.dat", joined({{"01  "}, numbered(2, 24)}), ""},
    {"unquoted-last-line-without-line-end.dat", {}, "the file ends before line 24 is complete"},
    // An unquoted comma splits the line and shifts the rest; the 25th field is never read.
    {"unquoted-comma.dat", joined({{"01", "01b  "}, numbered(2, 23)}), ""},
    {"two-quoted-texts-on-one-line.dat", numbered(1, 24), ""},
    {"missing-last-line.dat", {}, "the file ends before line 24 is complete"},
    {"ctrl-z-inside-quotes.dat", {}, "the file ends before line 10 is complete"},
    // CR, LF, LF CR, CR LF LF LF, LF LF and LF CR LF each end one line.
    {"line-ends.dat", numbered(1, 24), ""},
    // With CR LF line ends a blank line is an empty field.
    {"blank-line.dat", joined({numbered(1, 5), {""}, numbered(6, 23)}), ""},
    {"empty.dat", {}, "the file ends before line 1 is complete"},
    {"", {}, "is a directory"},
    // A week row's width of printable bytes is taken as it stands, whatever its characters; a
    // control byte or a line wider than a week row is damage, not a calendar.
    {"hand-edited-week-row.dat", joined({{hand_edited}, numbered(2, 24)}), ""},
    {"line-wider-than-a-week-row.dat", {}, "line 3 is not a week row"},
    {"long-lines.dat", {}, "line 1 is not a week row"},
    {"tab-before-a-field.dat", {}, "line 2 is not a week row"},     // a tab is not skipped
    {"missing-closing-quote.dat", {}, "line 5 is not a week row"},  // runs over the line end
    {"/dev/zero", {}, "line 1 is not a week row"},  // NULs, read no further than that
    // A line holds one quoted field: a stray quote refuses its own line, named as an editor
    // counts lines (CR LF once, and the empty line an LF after it leaves).
    {"doubled-quote-at-a-line-start.dat", {}, "line 3 is not a week row"},
    {"doubled-quote-at-a-line-end.dat", {}, "line 3 is not a week row"},
    {"damaged-line-after-an-empty-line.dat", {}, "line 4 is not a week row"},
};

// Puts the case's file into the folder as YEAR11.DAT, the file of 1990.
void place(const ReaderCase& c, const fs::path& folder) {
  if (c.file.empty()) {
    fs::create_directory(folder / "YEAR11.DAT");
  } else if (c.file.starts_with("/dev/")) {
    fs::create_symlink(c.file, folder / "YEAR11.DAT");
  } else {
    fs::copy_file(fs::path(HALFYEAR_FILES_DIR) / c.file, folder / "YEAR11.DAT");
  }
}

TEST(YearFileReader, ReadsOrRefusesEachFile) {
  for (const ReaderCase& c : reader_cases) {
    SCOPED_TRACE(c.file.empty() ? "a directory" : c.file);
    const TempFolder folder;
    place(c, folder.path());
    const std::string folders[] = {folder.path().string()};
    if (c.failure.empty()) {
      EXPECT_EQ(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)),
                as_year_lines(c.lines));
    } else {
      try {
        load_year_file(folders, ClassNumber{11}, file_opener(nullptr));
        ADD_FAILURE() << "read without an error";
      } catch (const ConsoleError& error) {
        EXPECT_EQ(error.kind(), ConsoleError::Kind::file);
        EXPECT_EQ(std::string(error.what()),
                  "cannot read YEAR11.DAT in " + folder.path().string() + ": " + c.failure);
      }
    }
  }
}

// The real program takes the file from its current directory: it shows the lines read, or ends
// with status 1 and the error on stderr, in the dialogue and in the argument form alike.
TEST(YearFileReader, TheProgramShowsEachFileOrEndsThroughTheTrap) {
  const std::string keys = "n1990\r n";
  for (const ReaderCase& c : reader_cases) {
    SCOPED_TRACE(c.file.empty() ? "a directory" : c.file);
    const TempFolder folder;
    place(c, folder.path());
    const ProgramRun run = run_binary(HALFYEAR_BINARY, keys, {}, folder.path());
    if (c.failure.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, halfyear_pages(keys, [&](ClassNumber) { return as_year_lines(c.lines); }));
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err,
                "halfyear: cannot read YEAR11.DAT in the current directory: " + c.failure + "\n");
    }
    const ProgramRun answer = run_binary(HALFYEAR_BINARY, "", {"1990"}, folder.path());
    EXPECT_EQ(answer.status, c.failure.empty() ? 0 : 1);
    EXPECT_EQ(answer.err, c.failure.empty() ? "" : run.err);
  }
}

// However a file's bytes come, in pieces shorter than a field or longer, each file reads as it
// does in one piece: a field's search is cut at any byte.
TEST(YearFileReader, ReadsEachFileAlikeInPiecesOfAnySize) {
  for (const ReaderCase& c : reader_cases) {
    if (c.file.empty() || c.file.starts_with("/dev/")) continue;
    SCOPED_TRACE(c.file);
    std::ifstream file(fs::path(HALFYEAR_FILES_DIR) / c.file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const YearFileReading whole = read_year_fields(text);
    EXPECT_EQ(whole.lines.value_or(YearLines{}), as_year_lines(c.lines));
    EXPECT_EQ(whole.failure, c.failure);
    for (std::size_t size = 1; size <= 2 * year_file_line_width; ++size) {
      std::string_view rest = text;
      const YearFileReading pieced = read_year_fields([&rest, size] {
        const std::string_view piece = rest.substr(0, size);
        rest.remove_prefix(piece.size());
        return piece;
      });
      EXPECT_EQ(pieced.lines, whole.lines) << "pieces of " << size;
      EXPECT_EQ(pieced.failure, whole.failure) << "pieces of " << size;
    }
  }
}

// A file with more after its 24 lines is not read to its end: here the end never comes.
TEST(YearFileReader, ReadsNoFurtherThanTheLinesAndTheLineEndAfterThem) {
  std::string text;
  for (const std::string& line : numbered(1, 24)) text += "\"" + line + "\"\r\n";
  int pieces_after = 0;
  const PieceSource endless = [&, first = true]() mutable -> std::string_view {
    if (std::exchange(first, false)) return text;
    if (++pieces_after > 1) throw std::runtime_error("read on past the lines");
    return "\"more\"\r\n";
  };
  const YearFileReading reading = read_year_fields(endless);
  EXPECT_EQ(reading.lines, as_year_lines(numbered(1, 24)));
}

// Every byte value in every column of a week row, amid bytes at the edges of the rule: a control
// byte (below 32, or 127) is refused wherever it stands, and any other byte kept; a Ctrl-Z ends
// the text there.
TEST(YearFileReader, RefusesAControlByteInAnyColumn) {
  for (const char around : {' ', '~', '\x80', '\xff'}) {
    for (int value = 0; value < 256; ++value) {
      const char c = static_cast<char>(value);
      if (c == year_file_quote) continue;  // it closes the field
      const std::string expected = value == 26 ? "the file ends before line 1 is complete"
                                   : value < 32 || value == 127
                                       ? "line 1 is not a week row"
                                       : "the file ends before line 2 is complete";
      for (std::size_t column = 0; column < year_file_line_width; ++column) {
        std::string row(year_file_line_width, around);
        row[column] = c;
        EXPECT_EQ(read_year_fields("\"" + row + "\"").failure, expected)
            << "byte " << value << " in column " << column + 1 << " amid " << int{around};
      }
    }
  }
}

// The real files with a quote doubled at the start or the end of a line: that line is refused
// by its number, wherever it stands.
TEST(YearFileReader, RefusesADoubledQuoteInTheLineItIsOn) {
  std::ifstream file(fs::path(HALFYEAR_DATA_DIR) / "YEAR11.DAT", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  ASSERT_TRUE(read_year_fields(text).lines);
  for (const int line : {1, 3, 24}) {
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\r', start);
    std::string at_start = text;
    at_start.insert(start, 1, year_file_quote);
    std::string at_end = text;
    at_end.insert(end, 1, year_file_quote);
    const std::string failure = "line " + std::to_string(line) + " is not a week row";
    EXPECT_EQ(read_year_fields(at_start).failure, failure) << "at the start of line " << line;
    EXPECT_EQ(read_year_fields(at_end).failure, failure) << "at the end of line " << line;
  }
  // Each CR LF, lone CR and lone LF before it ends one line, the empty lines among them too.
  struct Case {
    std::string text;
    std::string failure;
  };
  const Case cases[] = {
      {"\"01\"\r\"02\"\n\"03\"\"", "line 3 is not a week row"},
      {"\"01\"\r\n\n\"02\"\"", "line 3 is not a week row"},
      {"\"01\"\n\r\"02\"\"", "line 3 is not a week row"},
      {"\"01\"\n\n\"02\"\"", "line 3 is not a week row"},
      {"\"01\"\r\n\"02\"\r\n\"03\" x", "line 3 is not a week row"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_year_fields(c.text).failure, c.failure) << c.text;
}

// The file's own reads end where the file does, at a multiple of the reads' size as well: blanks
// alone are no line, and 24 lines that end there are the whole file.
TEST(YearFileReader, ReadsAFileThatEndsAtAMultipleOfItsReads) {
  std::string lines;
  for (const std::string& line : numbered(1, 24)) lines += "\"" + line + "\"\r\n";
  struct Case {
    std::string text;
    std::string failure;
  };
  constexpr std::size_t read_size = 4096;
  const Case cases[] = {
      {std::string(read_size, ' '), "the file ends before line 1 is complete"},
      {std::string(14 * read_size, ' '), "the file ends before line 1 is complete"},
      {std::string(read_size - lines.size(), ' ') + lines, ""},
      {std::string(2 * read_size - lines.size(), ' ') + lines, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.text.size()) + " bytes");
    const TempFolder folder;
    std::ofstream(folder.path() / "YEAR11.DAT", std::ios::binary) << c.text;
    const std::string folders[] = {folder.path().string()};
    try {
      EXPECT_EQ(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)),
                as_year_lines(numbered(1, 24)));
      EXPECT_EQ(c.failure, "");
    } catch (const ConsoleError& error) {
      EXPECT_EQ(std::string(error.what()),
                "cannot read YEAR11.DAT in " + folder.path().string() + ": " + c.failure);
    }
  }
}

// The first folder holding an entry of the name is the one read, even when that entry fails.
TEST(YearFileReader, LooksInTheFoldersInOrder) {
  const TempFolder first;
  const TempFolder second;
  const std::string folders[] = {first.path().string(), second.path().string()};
  const fs::path files = HALFYEAR_FILES_DIR;
  EXPECT_THROW(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)), ConsoleError);
  fs::copy_file(files / "well-formed.dat", second.path() / "YEAR11.DAT");
  EXPECT_EQ(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)),
            as_year_lines(numbered(1, 24)));
  fs::copy_file(files / "unquoted-lines.dat", first.path() / "YEAR11.DAT");
  EXPECT_EQ(load_year_file(folders, ClassNumber{11}, file_opener(nullptr))[0], "01  ");
  fs::remove(first.path() / "YEAR11.DAT");
  fs::create_directory(first.path() / "YEAR11.DAT");
  EXPECT_THROW(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)), ConsoleError);
}

// A FIFO of the file's name holds the program until a writer comes; a signal from outside ends
// that wait, and the run ends as that signal, not as a file it could not read.
TEST(YearFileReader, ASignalEndsTheWaitForAFifo) {
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "YEAR11.DAT").c_str(), 0600), 0);
  const fs::path err_path = folder.path() / "err";
  ChildPlan plan(HALFYEAR_BINARY);
  plan.name = "halfyear";
  plan.input = "n1990\r";
  plan.keep_input = true;  // no end of input
  plan.out = StandardFile::opened("/dev/null");
  plan.err = StandardFile::opened(err_path);
  plan.folder = folder.path();
  ChildProcess halfyear(plan);
  const fs::path fifo = fs::canonical(folder.path()) / "YEAR11.DAT";
  EXPECT_TRUE(poll_until([&] { return has_open(halfyear.pid(), fifo); }))
      << "halfyear never opened the FIFO";
  kill(halfyear.pid(), SIGTERM);
  EXPECT_EQ(halfyear.wait(test_deadline), 128 + SIGTERM);
  std::ifstream err(err_path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
}

// A FIFO of the file's name whose writer comes only once the program waits is read as the file,
// however its bytes come: the FIFO's end before any writer came is no end of the file. In the
// dialogue and in the argument form alike.
TEST(YearFileReader, AFifoIsReadAsItsLateWriterSendsIt) {
  std::ifstream file(fs::path(HALFYEAR_DATA_DIR) / "YEAR11.DAT", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  struct Case {
    std::string keys;
    std::vector<std::string> args;
  };
  const Case cases[] = {{"n1990\r n", {}}, {"", {"1990"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "the dialogue" : "the argument form");
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path() / "YEAR11.DAT").c_str(), 0600), 0);
    ChildPlan plan(HALFYEAR_BINARY, c.args);
    plan.name = "halfyear";
    plan.input = c.keys;
    plan.out = StandardFile::piped();
    plan.folder = folder.path();
    ChildProcess halfyear(plan);
    const fs::path fifo = fs::canonical(folder.path()) / "YEAR11.DAT";
    EXPECT_TRUE(poll_until([&] {
      return has_open(halfyear.pid(), fifo) && process_state(halfyear.pid()) == 'S';
    })) << "halfyear never waited on the FIFO";
    // Without blocking: a program that took the FIFO's end for the file's is gone by now.
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0) << "halfyear no longer reads the FIFO";
    const std::size_t half = text.size() / 2;
    EXPECT_EQ(write(writer, text.data(), half), static_cast<ssize_t>(half));
    EXPECT_EQ(write(writer, text.data() + half, text.size() - half),
              static_cast<ssize_t>(text.size() - half));
    close(writer);
    const std::string out = read_to_end(halfyear.out());
    EXPECT_EQ(halfyear.wait(test_deadline), 0);
    EXPECT_EQ(out, run_binary(HALFYEAR_BINARY, c.keys, c.args).out);
  }
}

// Whether a SIGWINCH waits in the process's pending sets, as /proc shows them.
bool window_change_pending(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const std::uint64_t bit = std::uint64_t{1} << (SIGWINCH - 1);
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) {
      if (std::stoull(line.substr(7), nullptr, 16) & bit) return true;
    }
  }
  return false;
}

// On a terminal a window change is answered at any wait: while halfyear waits for a FIFO that no
// one has opened for writing yet, it does not end the wait, and the pages come once the file is
// written.
TEST(YearFileReader, AWindowChangeDoesNotEndTheWaitForAFifo) {
  std::ifstream file(fs::path(HALFYEAR_DATA_DIR) / "YEAR11.DAT", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder.path() / "YEAR11.DAT").c_str(), 0600), 0);
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  const winsize size{25, 80, 0, 0};
  ASSERT_EQ(ioctl(terminal, TIOCSWINSZ, &size), 0);
  ChildPlan plan(HALFYEAR_BINARY);
  plan.name = "halfyear";
  plan.in = StandardFile::duplicate(terminal);
  plan.out = StandardFile::duplicate(terminal);
  plan.err = StandardFile::opened(folder.path() / "err");
  plan.environment = {"TERM=xterm", "NO_COLOR"};
  plan.folder = folder.path();
  ChildProcess halfyear(plan);
  close(terminal);
  // What the program draws is taken as it comes, so that its writes never wait on us.
  std::size_t drawn = 0;
  const auto drained = [&](const std::function<bool()>& done) {
    return [&, done] {
      char bytes[4096];
      for (ssize_t got; (got = read(master, bytes, sizeof bytes)) > 0;) {
        drawn += static_cast<std::size_t>(got);
      }
      return done();
    };
  };
  const auto asleep = [&] { return process_state(halfyear.pid()) == 'S'; };
  const fs::path fifo = fs::canonical(folder.path()) / "YEAR11.DAT";
  const auto waiting = [&] { return has_open(halfyear.pid(), fifo) && asleep(); };
  const auto type = [master](std::string_view keys) {
    EXPECT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  };
  ASSERT_TRUE(poll_until(drained([&] { return drawn > 0 && asleep(); })));
  type("n");
  type("1990\r");
  EXPECT_TRUE(poll_until(drained(waiting))) << "halfyear never waited on the FIFO";
  kill(halfyear.pid(), SIGWINCH);
  EXPECT_TRUE(poll_until(drained([&] { return !window_change_pending(halfyear.pid()); })));
  EXPECT_TRUE(poll_until(drained(waiting)));
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0) << "halfyear no longer reads the FIFO";
  EXPECT_EQ(write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(writer);
  EXPECT_TRUE(poll_until(drained([&] { return !has_open(halfyear.pid(), fifo) && asleep(); })));
  type(" n");
  EXPECT_TRUE(poll_until(drained([&] { return process_ended(halfyear.pid()); })));
  EXPECT_EQ(halfyear.wait(test_deadline), 0);
  std::ifstream err(folder.path() / "err");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
  close(master);
}

// A file that is nowhere names the folders searched as a user reads them; one that cannot be
// opened names its folder and says why, in the words of the rest of the line.
TEST(YearFileReader, SaysWhereItLookedAndWhyItFailed) {
  struct Case {
    std::vector<std::string> folders;
    std::errc error;
    std::string message;
  };
  const Case cases[] = {
      {{".", "/usr/bin/../share/almanac"},
       std::errc::no_such_file_or_directory,
       "YEAR11.DAT: not found in the current directory or /usr/share/almanac"},
      {{"./", "/a/b/", "/c"},
       std::errc::not_a_directory,
       "YEAR11.DAT: not found in the current directory, /a/b or /c"},
      {{"/data"}, std::errc::no_such_file_or_directory, "YEAR11.DAT: not found in /data"},
      {{}, std::errc::no_such_file_or_directory, "YEAR11.DAT: not found"},
      {{".", "/data"},
       std::errc::permission_denied,
       "YEAR11.DAT in the current directory: permission denied"},
      {{"/data/"}, std::errc::io_error, "YEAR11.DAT in /data: input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto refuse = [&](const std::string&, std::error_code& error) -> PieceSource {
      error = std::make_error_code(c.error);
      return {};
    };
    try {
      load_year_file(c.folders, ClassNumber{11}, refuse);
      ADD_FAILURE() << "read without an error";
    } catch (const ConsoleError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read " + c.message);
    }
  }
}

// The real program says so too, naming the folder beside itself: here a copy of it with no
// year files there.
TEST(YearFileReader, TheProgramSaysWhereItLooked) {
  const TempFolder install;
  fs::create_directories(install.path() / "bin");
  const fs::path binary = install.path() / "bin" / "halfyear";
  fs::copy_file(HALFYEAR_BINARY, binary);
  const TempFolder empty;
  const ProgramRun run = run_binary(binary.string(), "n1990\r", {}, empty.path());
  EXPECT_EQ(run.status, 1);
  const std::string start = "halfyear: cannot read YEAR11.DAT: not found in the current directory";
  EXPECT_EQ(run.err.substr(0, start.size()), start);
  EXPECT_NE(run.err.find((install.path() / "share" / "almanac").string()), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
}

// Runs `line` with sh in `folder`, as a user the folders' modes bind: root passes every mode, so
// from root it runs as nobody, owner of the folder; anyone else runs it as themselves.
ProgramRun run_unprivileged(const fs::path& folder, const std::string& line,
                            const std::vector<std::string>& args) {
  std::vector<std::string> command{"/bin/sh", "-c", line};
  command.insert(command.end(), args.begin(), args.end());
  if (geteuid() == 0) {
    const uid_t nobody = 65534;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), nobody, nobody), 0);
    command.insert(command.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
    return run_binary("/usr/bin/setpriv", "", command, folder);
  }
  const std::string shell = command.front();
  command.erase(command.begin());
  return run_binary(shell, "", command, folder);
}

// A folder the user may not search holds no year file as far as the search goes, and the search
// goes on to the next; a file there that may not be read stops it. Here the current directory
// is the folder, and a copy of the program with the file beside it the next one.
TEST(YearFileReader, GoesOnPastAFolderItMayNotSearch) {
  const TempFolder install;
  fs::permissions(install.path(), fs::perms::owner_all | fs::perms::group_exec |
                                      fs::perms::group_read | fs::perms::others_exec |
                                      fs::perms::others_read);
  fs::create_directories(install.path() / "bin");
  fs::create_directories(install.path() / "share" / "almanac");
  const fs::path binary = install.path() / "bin" / "halfyear";
  fs::copy_file(HALFYEAR_BINARY, binary);
  fs::copy_file(fs::path(HALFYEAR_DATA_DIR) / "YEAR11.DAT",
                install.path() / "share" / "almanac" / "YEAR11.DAT");
  const std::string pages = run_binary(HALFYEAR_BINARY, "", {"1990"}).out;
  struct Case {
    std::string line;  // sh's, in the current directory; $0 the program
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"chmod 0 . && exec \"$0\" 1990", 0, ""},
      {"cp \"$1\" YEAR11.DAT && chmod 0 YEAR11.DAT && exec \"$0\" 1990", 1,
       "halfyear: cannot read YEAR11.DAT in the current directory: permission denied\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TempFolder here;
    const ProgramRun run =
        run_unprivileged(here.path(), c.line,
                         {binary.string(), (install.path() / "share/almanac/YEAR11.DAT").string()});
    fs::permissions(here.path(), fs::perms::owner_all);  // for the clean-up
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, c.status == 0 ? pages : "");
  }
}

TEST(YearFileReader, NamesTheFileOfAClass) {
  const TempFolder empty;
  const std::string folders[] = {empty.path().string()};
  for (int number : {10, 15, 23, 24}) {
    const std::string name = "YEAR" + std::to_string(number) + ".DAT";
    EXPECT_EQ(year_file_name(ClassNumber{number}), name);
    try {
      load_year_file(folders, ClassNumber{number}, file_opener(nullptr));
      ADD_FAILURE() << name << " read from an empty folder";
    } catch (const ConsoleError& error) {
      EXPECT_EQ(std::string(error.what()),
                "cannot read " + name + ": not found in " + empty.path().string());
    }
  }
}

}  // namespace
}  // namespace almanac
