// A child process started as a shell would start a program, for the tests and the benchmark:
// its argv, the bytes on its standard input, changes to the environment, where its standard
// files go, and a wait for its end with a deadline. It starts with its three standard files
// and nothing more of ours.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace almanac {

// Where one of the child's standard files goes.
struct StandardFile {
  enum class Kind { ours, pipe, unread, file, closed, descriptor };
  Kind kind = Kind::ours;
  std::filesystem::path path;  // for a file
  int flags = 0;               // for a file, as open takes them
  int fd = -1;                 // for a descriptor of ours, duplicated

  static StandardFile inherited() { return {}; }
  // A pipe to or from us: the other end is the child's `in`, `out` or `err`.
  static StandardFile piped() { return of(Kind::pipe); }
  // A pipe whose reading end is closed before the child starts: every write to it fails.
  static StandardFile unread() { return of(Kind::unread); }
  // Writing to a file that is made empty first; or opened with other `flags`.
  static StandardFile opened(std::filesystem::path path, int flags = -1);
  static StandardFile closed() { return of(Kind::closed); }
  static StandardFile duplicate(int fd);

 private:
  static StandardFile of(Kind kind) {
    StandardFile file;
    file.kind = kind;
    return file;
  }
};

struct ChildPlan {
  explicit ChildPlan(std::string program, std::vector<std::string> arguments = {})
      : path(std::move(program)), args(std::move(arguments)) {}

  std::string path;               // the program; a name without a slash is looked up in PATH
  std::vector<std::string> args;  // after argv[0]
  std::string name;               // argv[0]; the path when empty
  std::string input;              // written to the pipe on its standard input before it starts
  bool keep_input = false;        // the pipe's writing end stays open with us, as `in`
  // "NAME=value" sets a variable for the child, "NAME" removes it; the rest is ours.
  std::vector<std::string> environment;
  std::filesystem::path folder;  // its working directory; ours when empty
  StandardFile in = StandardFile::piped();
  StandardFile out = StandardFile::inherited();
  StandardFile err = StandardFile::inherited();
};

// Waits for the process to end: its exit status, or 128 + the signal that ended it; -1 if it is
// no child of ours, or did not end within `within`, when it is killed and reaped.
int wait_for_exit(pid_t pid, std::chrono::milliseconds within);

// A started child and our ends of its pipes (-1 where there is none). A child still running at
// the end is killed and reaped, so that a failed test leaves nothing behind.
class ChildProcess {
 public:
  // Throws std::runtime_error when the child cannot be started.
  explicit ChildProcess(const ChildPlan& plan);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  int in() const { return in_; }
  int out() const { return out_; }
  int err() const { return err_; }
  void close_in() { close_end(in_); }
  void close_out() { close_end(out_); }
  void close_err() { close_end(err_); }

  // The status as wait_for_exit gives it; the first wait reaps the child, later ones repeat it.
  int wait(std::chrono::milliseconds within);
  // Without a deadline, for a child that is known to end.
  int wait();

 private:
  void start(const ChildPlan& plan);
  static void close_end(int& fd);
  void close_ends();

  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
};

}  // namespace almanac
