// The file side of the year files: reading a file's bytes as the field reader asks for them,
// from the first of the search folders that holds it.
#include "halfyear/year_file_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "console/console_error.h"

namespace almanac {
namespace {

std::string error_text(int number) {
  return std::error_code(number, std::generic_category()).message();
}

// An open file read piece by piece, closed when done with; a failure to open or read it throws
// the text of the error.
class FileBytes {
 public:
  explicit FileBytes(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category());
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() { ::close(fd_); }

  // An interruption is a failure too: only a signal that ends the program breaks off a read.
  std::string_view next_piece() {
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got < 0) throw std::system_error(errno, std::generic_category());
    return {buffer_, static_cast<std::size_t>(got)};
  }

 private:
  int fd_;
  char buffer_[4096];
};

}  // namespace

YearLines load_year_file(std::span<const std::filesystem::path> folders, int class_number) {
  const std::string name = year_file_name(class_number);
  const auto fail = [&](const std::string& why) {
    return ConsoleError::file("cannot read " + name + ": " + why);
  };
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path path = folder / name;
    std::error_code error;
    // An entry of that name stops the search, even if it turns out not to be readable.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) continue;
    YearFileReading reading;
    try {
      FileBytes file(path);
      reading = read_year_fields([&file] { return file.next_piece(); });
    } catch (const std::system_error& failure) {
      throw fail(error_text(failure.code().value()));
    }
    if (!reading.lines) throw fail(reading.failure);
    return std::move(*reading.lines);
  }
  throw fail("no such file");
}

}  // namespace almanac
