// The file side of the year files: the search folders, and reading a file's bytes whole.
#include "year_file_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "console_error.h"

namespace almanac {
namespace {

std::string error_text(int number) {
  return std::error_code(number, std::generic_category()).message();
}

// The bytes of a file, or an error text.
bool read_file(const std::filesystem::path& path, std::string& bytes, std::string& failure) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    failure = error_text(errno);
    return false;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      failure = error_text(errno);
      ::close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

std::filesystem::path executable_folder(std::string_view argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(std::filesystem::path(argv0), error);
  return exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> year_file_folders(std::string_view argv0) {
  return {".", executable_folder(argv0) / ".." / "share" / "almanac"};
}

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
    std::string bytes;
    std::string failure;
    if (!read_file(path, bytes, failure)) throw fail(failure);
    YearFileReading reading = read_year_fields(bytes);
    if (!reading.lines) throw fail(reading.failure);
    return std::move(*reading.lines);
  }
  throw fail("no such file");
}

}  // namespace almanac
