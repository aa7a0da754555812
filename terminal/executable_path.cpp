// Finding the running executable: the kernel's own link where there is one, else the search a
// shell made for argv[0].
#include "terminal/executable_path.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

namespace almanac {
namespace {

namespace fs = std::filesystem;

bool is_executable_file(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

fs::path resolved(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::canonical(path, error);
  return error ? path : canonical;
}

}  // namespace

std::string command_search_path() {
  if (const char* path = std::getenv("PATH")) return path;
  std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
  if (path.empty()) return "/bin:/usr/bin";
  ::confstr(_CS_PATH, path.data(), path.size());
  path.pop_back();  // the terminating NUL
  return path;
}

fs::path command_path(std::string_view command, std::string_view search_path) {
  if (command.empty()) return {};
  std::error_code error;
  if (command.find('/') != std::string_view::npos) {
    fs::path path = fs::absolute(fs::path(command), error);
    return !error && is_executable_file(path) ? path : fs::path();
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = search_path.find(':', start);
    const std::string_view folder = search_path.substr(start, end - start);
    fs::path path = fs::absolute(fs::path(folder.empty() ? "." : folder) / command, error);
    if (!error && is_executable_file(path)) return path;
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
}

// The kernel's link names the executable with every link resolved; a link too long for a path
// or not absolute is none.
std::string executable_path(std::string_view argv0) {
  char link[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
  if (length > 0 && static_cast<std::size_t>(length) < sizeof link && link[0] == '/') {
    return {link, static_cast<std::size_t>(length)};
  }
  const fs::path own = command_path(argv0, command_search_path());
  return own.empty() ? std::string() : resolved(own).string();
}

}  // namespace almanac
