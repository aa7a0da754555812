// Reading year files from disk: the field rules on small files, each either read as the rules
// say or refused with a file error that names the file; in the real program such an error ends
// it through the trap with status 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
  std::copy(lines.begin(), lines.end(), year_lines.begin());
  return year_lines;
}

const std::string digits = [] {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "0123456789";
  return text;
}();

struct ReaderCase {
  std::string file;     // under tests/halfyear/files, or a device; empty for a directory
  Lines lines;          // what is read, when the file is readable
  std::string failure;  // the error otherwise
};

const ReaderCase reader_cases[] = {
    {"well-formed.dat", numbered(1, 24), ""},
    {"quoted-last-line-without-line-end.dat", numbered(1, 24), ""},
    {"ctrl-z-after-the-last-line.dat", numbered(1, 24), ""},
    // Leading blanks of an unquoted line go, trailing ones stay; a tab is not skipped.
    {"unquoted-lines.dat", joined({{"01  ", "\t\"  02  \""}, numbered(3, 24)}), ""},
    {"unquoted-last-line-without-line-end.dat",
     {},
     "cannot read YEAR11.DAT: the file ends before line 24 is complete"},
    // An unquoted comma splits the line and shifts the rest; the 25th field is never read.
    {"unquoted-comma.dat", joined({{"01", "01b  "}, numbered(2, 23)}), ""},
    {"two-quoted-texts-on-one-line.dat", numbered(1, 24), ""},
    {"missing-last-line.dat",
     {},
     "cannot read YEAR11.DAT: the file ends before line 24 is complete"},
    {"ctrl-z-inside-quotes.dat",
     {},
     "cannot read YEAR11.DAT: the file ends before line 10 is complete"},
    // 300 characters in quotes: 255 make a field, the rest of the line (closing quote and all)
    // the next one. Exactly 255 characters fit.
    {"long-lines.dat",
     joined({{digits.substr(0, 255), digits.substr(255) + "\"", digits.substr(0, 255)},
             numbered(3, 23)}),
     ""},
    // CR, LF, LF CR, CR LF LF LF, LF LF and LF CR LF each end one line.
    {"line-ends.dat", numbered(1, 24), ""},
    // With CR LF line ends a blank line is an empty field.
    {"blank-line.dat", joined({numbered(1, 5), {""}, numbered(6, 23)}), ""},
    {"empty.dat", {}, "cannot read YEAR11.DAT: the file ends before line 1 is complete"},
    {"", {}, "cannot read YEAR11.DAT: is a directory"},
    // Endless: read only as far as 24 fields of 255 characters go.
    {"/dev/zero", Lines(24, std::string(255, '\0')), ""},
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
    const fs::path folders[] = {folder.path()};
    if (c.failure.empty()) {
      EXPECT_EQ(load_year_file(folders, ClassNumber{11}, file_opener(nullptr)),
                as_year_lines(c.lines));
    } else {
      try {
        load_year_file(folders, ClassNumber{11}, file_opener(nullptr));
        ADD_FAILURE() << "read without an error";
      } catch (const ConsoleError& error) {
        EXPECT_EQ(error.kind(), ConsoleError::Kind::file);
        EXPECT_EQ(std::string(error.what()), c.failure);
      }
    }
  }
}

// The real program takes the file from its current directory: it shows the lines read, or ends
// with status 1 and the error on stderr.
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
      EXPECT_EQ(run.err, "halfyear: " + c.failure + "\n");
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

// The first folder holding an entry of the name is the one read, even when that entry fails.
TEST(YearFileReader, LooksInTheFoldersInOrder) {
  const TempFolder first;
  const TempFolder second;
  const fs::path folders[] = {first.path(), second.path()};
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
  ChildSpec spec(HALFYEAR_BINARY);
  spec.name = "halfyear";
  spec.input = "n1990\r";
  spec.keep_input = true;  // no end of input
  spec.out = StandardFile::opened("/dev/null");
  spec.err = StandardFile::opened(err_path);
  spec.folder = folder.path();
  ChildProcess halfyear(spec);
  const fs::path fifo = fs::canonical(folder.path()) / "YEAR11.DAT";
  EXPECT_TRUE(poll_until([&] { return has_open(halfyear.pid(), fifo); }))
      << "halfyear never opened the FIFO";
  kill(halfyear.pid(), SIGTERM);
  EXPECT_EQ(halfyear.wait(test_deadline), 128 + SIGTERM);
  std::ifstream err(err_path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
}

// A file that is nowhere names the folders searched as a user reads them; one that cannot be
// opened says why, in the words of the rest of the line.
TEST(YearFileReader, SaysWhereItLookedAndWhyItFailed) {
  struct Case {
    std::vector<fs::path> folders;
    std::errc error;
    std::string message;
  };
  const Case cases[] = {
      {{".", "/usr/bin/../share/almanac"},
       std::errc::no_such_file_or_directory,
       "not found in the current directory or /usr/share/almanac"},
      {{"./", "/a/b/", "/c"},
       std::errc::not_a_directory,
       "not found in the current directory, /a/b or /c"},
      {{"/data"}, std::errc::no_such_file_or_directory, "not found in /data"},
      {{}, std::errc::no_such_file_or_directory, "not found"},
      {{".", "/data"}, std::errc::permission_denied, "permission denied"},
      {{"."}, std::errc::io_error, "input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto refuse = [&](const fs::path&) -> PieceSource {
      throw std::system_error(std::make_error_code(c.error));
    };
    try {
      load_year_file(c.folders, ClassNumber{11}, refuse);
      ADD_FAILURE() << "read without an error";
    } catch (const ConsoleError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read YEAR11.DAT: " + c.message);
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

TEST(YearFileReader, NamesTheFileOfAClass) {
  const TempFolder empty;
  const fs::path folders[] = {empty.path()};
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
