// Opening without blocking, and reading only once the file has something to give.
#include "terminal/file_bytes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include "terminal/standard_files.h"

namespace almanac {
namespace {

// An entry that cannot be looked at is as good as none there: the folder may not be searched.
// One that can, but may not be read, keeps its permission denied.
int open_for_reading(const std::string& path, std::error_code& error) {
  error.clear();
  const int fd = above_standard_files(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd >= 0) return fd;
  int reason = errno;
  struct stat entry {};
  if (reason == EACCES && ::stat(path.c_str(), &entry) != 0 && errno == EACCES) reason = ENOENT;
  error = std::error_code(reason, std::generic_category());
  return -1;
}

}  // namespace

FileBytes::~FileBytes() {
  ::close(fd_);
}

// The first piece is read at once, without asking what the file is: a regular file has its bytes
// ready, and so has a FIFO that a writer has filled. The kind is learnt only when it matters:
// when that read finds nothing, as a FIFO that no writer has opened yet reads as its end but
// must be waited for; or when a second piece is asked for.
std::string_view FileBytes::next_piece() {
  if (kind_ == Kind::unknown) {
    if (std::exchange(first_read_, false)) {
      const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
      if (got > 0) return taken(static_cast<std::size_t>(got));
      if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        throw std::system_error(errno, std::generic_category());
      }
      last_read_short_ = got == 0;
    }
    learn_kind();
  }
  return kind_ == Kind::regular ? next_regular_piece() : next_waited_piece();
}

std::string_view FileBytes::taken(std::size_t size) {
  read_so_far_ += size;
  last_read_short_ = size < sizeof buffer_;
  return {buffer_, size};
}

// A regular file whose last read was short and brought it to its size is at its end already.
void FileBytes::learn_kind() {
  struct stat file {};
  if (::fstat(fd_, &file) == 0 && S_ISREG(file.st_mode) && file.st_size >= 0) {
    kind_ = Kind::regular;
    regular_size_ = static_cast<std::uintmax_t>(file.st_size);
    at_end_ = last_read_short_ && read_so_far_ == regular_size_;
  } else {
    kind_ = Kind::waited;
  }
}

// A regular file is always readable, so it is read without a wait; and a short read that brings
// it to its size is its end.
std::string_view FileBytes::next_regular_piece() {
  if (at_end_) return {};
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got >= 0) {
      const std::string_view piece = taken(static_cast<std::size_t>(got));
      at_end_ = piece.empty() || (last_read_short_ && read_so_far_ == regular_size_);
      return piece;
    }
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

// Anything else is waited for first: a FIFO only turns readable once a writer has come, written,
// or gone.
std::string_view FileBytes::next_waited_piece() {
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
  return [watch](const std::string& path, std::error_code& error) -> PieceSource {
    // The reader and its buffer exist only for a file that opened.
    const int fd = open_for_reading(path, error);
    if (fd < 0) return {};
    auto file = std::make_shared<FileBytes>(fd, watch);
    return [file] { return file->next_piece(); };
  };
}

}  // namespace almanac
