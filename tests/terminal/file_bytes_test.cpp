// Reading a file that is no regular file: a read that fails is the file's error, told at once.
#include "terminal/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace almanac {
namespace {

// Closes the far side of a pseudo-terminal at the first wait; a second wait is a retry.
class ClosingWatch final : public InputWatch {
 public:
  explicit ClosingWatch(int far_side) : far_side_(far_side) {}
  ~ClosingWatch() {
    if (far_side_ >= 0) ::close(far_side_);
  }
  ClosingWatch(const ClosingWatch&) = delete;
  ClosingWatch& operator=(const ClosingWatch&) = delete;

  void close_far_side() {
    ::close(far_side_);
    far_side_ = -1;
  }
  void wait_readable(int) override {
    if (++waits_ > 1) throw std::logic_error("waited again after the read failed");
    close_far_side();
  }
  int waits() const { return waits_; }

 private:
  int far_side_;
  int waits_ = 0;
};

// A pseudo-terminal's master reads EIO once its other side is closed: before the first read,
// or while the reader waits for bytes.
TEST(FileBytes, AFailedReadIsTheErrorAndNotTriedAgain) {
  for (const bool closed_first : {true, false}) {
    SCOPED_TRACE(closed_first ? "closed before the first read" : "closed during the wait");
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int other_side = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other_side, 0);
    ClosingWatch watch(other_side);
    if (closed_first) watch.close_far_side();
    FileBytes file(master, &watch);
    try {
      file.next_piece();
      ADD_FAILURE() << "read without an error";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code(), std::error_code(EIO, std::generic_category()));
    } catch (const std::logic_error& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(watch.waits(), closed_first ? 0 : 1);
  }
}

}  // namespace
}  // namespace almanac
