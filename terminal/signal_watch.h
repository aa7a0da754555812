// Signals turned into something a wait can see. While a SignalWatch lives, the signals that
// would end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the like, unless they
// were ignored at the start), and when asked SIGWINCH, and SIGTSTP with SIGCONT for job
// control, are caught and queued on a self-pipe. They are set with all of those signals blocked,
// so that one that comes meanwhile is answered once the watch is in place. The handlers before
// it come back when it goes, unless the process ends right after. At most one lives at a time.
#pragma once

#include <signal.h>

#include <optional>
#include <vector>

namespace almanac {

class SignalWatch {
 public:
  // What the watch's end does. For a process that goes on it puts the handlers before it back
  // and closes the pipe. For one that exits right after, as a program's run does, that is work
  // the exit does anyway: the handlers stay, and a signal that comes from then on takes its
  // default action from the handler, as it would from the defaults put back (the same thing in
  // a program just started, whose caught signals were all at their defaults).
  enum class Afterwards { process_goes_on, process_exits };

  // job_control is dropped when SIGTSTP was ignored at the start: whoever started the program
  // wants it never to stop. Without terminal_held (a run on pipes and files alone, which has no
  // terminal modes to restore) only the ending signals a pipeline meets are caught: SIGINT,
  // SIGTERM, SIGHUP, SIGQUIT and SIGPIPE; the others keep their default action.
  SignalWatch(bool window_changes, bool job_control, bool terminal_held = true,
              Afterwards afterwards = Afterwards::process_goes_on);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable once a signal has arrived.
  int fd() const { return read_fd_; }
  // The next signal that arrived, oldest first; nothing when none is waiting.
  std::optional<int> next();
  // The first signal that arrived to end the program, whether or not next() has taken it yet.
  std::optional<int> ending() const;

  // Whether SIGTSTP and SIGCONT are caught.
  bool job_control() const { return job_control_; }
  // Stops the process group, as the terminal's suspend key would, and returns once the process
  // is continued: true then, with the SIGCONT queued. False when the kernel dropped the stop, as
  // it does for a group that no shell could continue (the program run as a session leader).
  bool stop_process();

 private:
  struct Saved {
    int number;
    struct sigaction action;
  };
  int read_fd_ = -1;
  int write_fd_ = -1;
  bool job_control_ = false;
  Afterwards afterwards_;
  sigset_t caught_{};
  std::vector<Saved> saved_;
};

// Stops the process group with stop_signal (SIGTSTP, or SIGTTIN for a program in the background)
// as its default action would, and returns once the process is continued: true then, with the
// SIGCONT queued when a SignalWatch lives. False when the kernel dropped the stop, as it does for
// a group that no shell could continue (the program run as a session leader).
bool stop_process_group(int stop_signal);

// Ends the process by the signal, as its default action ends it: the shell that started the
// program sees it killed by the signal (and a loop or script stops at a Ctrl-C, as it does for
// any other program). For after the terminal is restored and the last line written. Returns
// only when the signal was ignored when the program started, or is blocked: then it is for the
// caller to exit.
void end_by_signal(int number);

}  // namespace almanac
