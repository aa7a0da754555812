// posix_spawn, the cheapest start the system has, so that the benchmark's figures hold the
// program's start-up rather than ours. Our pipe ends are close-on-exec and everything above the
// standard files is closed in the child. The wait sleeps on a pidfd where the kernel has them.
#include "tools/spawn/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

// A ChildProcess turns its plan into spawn file actions, writes any input into the stdin pipe, and
// only then spawns. Actions holds the child's pipe ends until start returns or throws, while our
// own ends live in in_, out_ and err_. Both waits and the destructor go by reaped_: once a pid has
// been reaped the system may give it to another process, so it must not be waited for or killed
// again.
extern char** environ;

namespace almanac {
namespace {

// An exit with 3 gives 3; a death by SIGKILL (9) gives 137.
int status_of(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  return WIFSIGNALED(wait_status) ? 128 + WTERMSIG(wait_status) : -1;
}

// Changes apply in order, and each first drops the variables of its name, so the last change to a
// name wins.
std::vector<std::string> environment_with(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable)
    variables.emplace_back(*variable);
  for (const std::string& change : changes) {
    // The "=" keeps a change to HOME from also removing HOMEDIR. Without one in the change, find
    // gives npos and the whole text is the name.
    const std::string prefix = change.substr(0, change.find('=')) + "=";
    std::erase_if(variables, [&](const std::string& v) { return v.starts_with(prefix); });
    if (change.find('=') != std::string::npos) variables.push_back(change);
  }
  return variables;
}

// The pointers lead into `words` itself, so it must outlive their use and stay unchanged
// meanwhile. The closing null is how exec finds the end of argv and envp.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void fail(const std::string& what, int error) {
  throw std::runtime_error(what + ": " + std::strerror(error));
}

// The file actions, and the child's ends of its pipes: ours to close once it has started.
class Actions {
 public:
  Actions() { posix_spawn_file_actions_init(&actions_); }
  ~Actions() {
    posix_spawn_file_actions_destroy(&actions_);
    // The spawned child has its own copies by now. Were the writing end of an output pipe left
    // open here, our reads would never see end of file.
    for (const int fd : to_close_) close(fd);
  }
  Actions(const Actions&) = delete;
  Actions& operator=(const Actions&) = delete;

  posix_spawn_file_actions_t* get() { return &actions_; }

  // Sets the child's `target` as `file` says; our end of a pipe, else -1.
  int set(int target, const StandardFile& file) {
    switch (file.kind) {
      case StandardFile::Kind::ours:
        return -1;
      case StandardFile::Kind::closed:
        posix_spawn_file_actions_addclose(&actions_, target);
        return -1;
      case StandardFile::Kind::file:
        posix_spawn_file_actions_addopen(&actions_, target, file.path.c_str(), file.flags, 0600);
        return -1;
      case StandardFile::Kind::descriptor:
        posix_spawn_file_actions_adddup2(&actions_, file.fd, target);
        return -1;
      case StandardFile::Kind::pipe:
      case StandardFile::Kind::unread:
        break;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) fail("pipe", errno);
    // For standard input the child gets ends[0] and we keep ends[1]; for output and error it is
    // the other way round.
    const bool reads = target == STDIN_FILENO;
    posix_spawn_file_actions_adddup2(&actions_, ends[reads ? 0 : 1], target);
    to_close_.push_back(ends[reads ? 0 : 1]);
    if (file.kind == StandardFile::Kind::unread) {
      close(ends[0]);
      return -1;
    }
    return ends[reads ? 1 : 0];
  }

 private:
  posix_spawn_file_actions_t actions_;
  std::vector<int> to_close_;  // the child's ends
};

}  // namespace

StandardFile StandardFile::opened(std::filesystem::path path, int flags) {
  StandardFile file = of(Kind::file);
  file.path = std::move(path);
  file.flags = flags < 0 ? O_WRONLY | O_CREAT | O_TRUNC : flags;
  return file;
}

StandardFile StandardFile::duplicate(int fd) {
  StandardFile file = of(Kind::descriptor);
  file.fd = fd;
  return file;
}

int wait_for_exit(pid_t pid, std::chrono::milliseconds within) {
  namespace chr = std::chrono;
  const auto end = chr::steady_clock::now() + within;
  // Through syscall(): some C library headers of Debian 12 declare pidfd_open without C linkage.
  const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int wait_status = 0;
  int status = -1;
  for (;;) {
    // Asked before the clock is, so a child that has already ended gives its status even when
    // `within` is zero.
    const pid_t waited = waitpid(pid, &wait_status, WNOHANG);
    if (waited == pid) {
      status = status_of(wait_status);
      break;
    }
    if (waited < 0 && errno != EINTR) break;
    // Cut to whole milliseconds, so the last fraction of one already counts as past the deadline.
    const auto left = chr::duration_cast<chr::milliseconds>(end - chr::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this wait needs no deadline; the status stays -1.
      waitpid(pid, nullptr, 0);
      break;
    }
    // The pidfd turns readable when the process ends. Whether poll returns for that, for the time
    // or for a signal, the loop simply asks waitpid again.
    if (exited >= 0) {
      pollfd readable{exited, POLLIN, 0};
      poll(&readable, 1, static_cast<int>(left.count()));
    } else {
      std::this_thread::sleep_for(std::min(left, chr::milliseconds(2)));
    }
  }
  if (exited >= 0) close(exited);
  return status;
}

ChildProcess::ChildProcess(const ChildPlan& plan) {
  try {
    start(plan);
  } catch (...) {
    // The destructor does not run after a throwing constructor, so our pipe ends are closed here.
    // No child is left to reap: the spawn is the last step of start that can fail.
    reaped_ = true;
    close_ends();
    throw;
  }
}

void ChildProcess::start(const ChildPlan& plan) {
  Actions actions;
  // Each end goes straight into its member, so that a throw from a later set still finds the
  // earlier ends to close.
  in_ = actions.set(STDIN_FILENO, plan.in);
  out_ = actions.set(STDOUT_FILENO, plan.out);
  err_ = actions.set(STDERR_FILENO, plan.err);
  // The actions run in the order they are added: closing from 3 upwards must follow the
  // duplications, whose sources may lie there. The folder changes last, so a relative path of a
  // standard file is still taken from our folder.
  posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
  if (!plan.folder.empty())
    posix_spawn_file_actions_addchdir_np(actions.get(), plan.folder.c_str());
  if (in_ >= 0) {
    // Written before the start: the input is far less than a pipe holds, and a child that ends
    // without reading it all cannot make the write fail.
    if (write(in_, plan.input.data(), plan.input.size()) !=
        static_cast<ssize_t>(plan.input.size())) {
      fail("writing the input", errno);
    }
    if (!plan.keep_input) close_in();
  }

  std::vector<std::string> argv{plan.name.empty() ? plan.path : plan.name};
  argv.insert(argv.end(), plan.args.begin(), plan.args.end());
  std::vector<char*> arg_pointers = pointers_to(argv);
  // Declared outside the branch because envp points into them until the spawn.
  std::vector<std::string> variables;
  std::vector<char*> variable_pointers;
  char** envp = environ;
  if (!plan.environment.empty()) {
    variables = environment_with(plan.environment);
    variable_pointers = pointers_to(variables);
    envp = variable_pointers.data();
  }
  const int spawned =
      posix_spawnp(&pid_, plan.path.c_str(), actions.get(), nullptr, arg_pointers.data(), envp);
  // posix_spawnp returns its error number rather than setting errno.
  if (spawned != 0) fail("cannot start " + plan.path, spawned);
}

ChildProcess::~ChildProcess() {
  close_ends();
  // An unreaped child keeps its pid even after it has ended, so the kill cannot reach a stranger.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::close_end(int& fd) {
  if (fd >= 0) close(fd);
  // Makes a second close harmless, as when the destructor follows close_in.
  fd = -1;
}

void ChildProcess::close_ends() {
  close_in();
  close_out();
  close_err();
}

int ChildProcess::wait(std::chrono::milliseconds within) {
  // A child killed at the deadline counts as reaped too, and later waits repeat its -1.
  if (!reaped_) status_ = wait_for_exit(pid_, within);
  reaped_ = true;
  return status_;
}

int ChildProcess::wait() {
  if (!reaped_) {
    int wait_status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid_, &wait_status, 0)) < 0 && errno == EINTR) {
    }
    status_ = waited == pid_ ? status_of(wait_status) : -1;
  }
  reaped_ = true;
  return status_;
}

}  // namespace almanac
