// Opening without blocking, and reading only once the file has something to give.
#include "terminal/file_bytes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace almanac {

// An entry that cannot be looked at is as good as none there: the folder may not be searched.
// One that can, but may not be read, keeps its permission denied.
FileBytes::FileBytes(const std::filesystem::path& path, InputWatch* watch, std::error_code& error)
    : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), watch_(watch) {
  error.clear();
  if (fd_ >= 0) return;
  int reason = errno;
  struct stat entry {};
  if (reason == EACCES && ::stat(path.c_str(), &entry) != 0 && errno == EACCES) reason = ENOENT;
  error = std::error_code(reason, std::generic_category());
}

FileBytes::~FileBytes() {
  if (fd_ >= 0) ::close(fd_);
}

// The wait comes first: a FIFO that no writer has opened yet reads as its end, but only turns
// readable once a writer has come, written, or gone.
std::string_view FileBytes::next_piece() {
  for (;;) {
    if (watch_) {
      watch_->wait_readable(fd_);
    } else {
      pollfd file{fd_, POLLIN, 0};
      if (poll(&file, 1, -1) < 0 && errno != EINTR) {
        throw std::system_error(errno, std::generic_category());
      }
    }
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got >= 0) return {buffer_, static_cast<std::size_t>(got)};
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      throw std::system_error(errno, std::generic_category());
    }
  }
}

FileOpener file_opener(InputWatch* watch) {
  return [watch](const std::filesystem::path& path, std::error_code& error) -> PieceSource {
    auto file = std::make_shared<FileBytes>(path, watch, error);
    if (error) return {};
    return [file] { return file->next_piece(); };
  };
}

}  // namespace almanac
