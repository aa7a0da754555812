// Files read without losing the keyboard. A file may keep the program waiting (a FIFO that no one
// writes yet, a writer that stalls); the program must still end at once on Ctrl-C or a signal.
// So a file is opened without blocking, and each wait for its bytes also watches the keys and the
// signal watch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/piece_source.h"

namespace almanac {

// What a wait for a file watches besides it.
class InputWatch {
 public:
  // Waits until fd has bytes to read, or its end. Keys typed meanwhile are kept as type-ahead; a
  // Ctrl-C among them throws ConsoleError::interrupted, a signal to end the program
  // ConsoleError::signal, and the terminal's own events are answered as at any wait.
  virtual void wait_readable(int fd) = 0;

 protected:
  ~InputWatch() = default;
};

// A file opened for reading, piece by piece, and closed when done with.
class FileBytes {
 public:
  // Takes over fd, opened for reading without blocking. watch may be null: the waits then watch
  // the file alone.
  FileBytes(int fd, InputWatch* watch) : fd_(fd), watch_(watch) {}
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  // The next piece, valid until the next call; empty at the end of the file. Throws
  // std::system_error when the read fails.
  std::string_view next_piece();

 private:
  enum class Kind { unknown, regular, waited };

  std::string_view taken(std::size_t size);
  void learn_kind();
  std::string_view next_regular_piece();
  std::string_view next_waited_piece();

  int fd_;
  InputWatch* watch_;
  Kind kind_ = Kind::unknown;        // learnt only when it matters, after the first read
  std::uintmax_t regular_size_ = 0;  // a regular file's size when its kind was learnt
  std::uintmax_t read_so_far_ = 0;
  bool first_read_ = true;
  bool last_read_short_ = false;
  bool at_end_ = false;
  char buffer_[4096];
};

// Opens a file without blocking, for FileBytes to read, its waits watched by `watch` (which may
// be null). When it cannot, no source and `error` set: no_such_file_or_directory when no entry
// of that name can be found, as none is there or its folder may not be searched.
FileOpener file_opener(InputWatch* watch);

}  // namespace almanac
