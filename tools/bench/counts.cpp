// The traced runs, from the stop after the child's exec, before its first instruction. The
// counted run opens the hardware counter on it there, so that none of the fork is counted, then
// stops it at each system call, counted at its exit stop, and at a breakpoint on __cxa_throw for
// its exceptions.
#include "tools/bench/counts.h"

#include <linux/perf_event.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/elf/elf_file.h"
#include "tools/spawn/traced_start.h"

namespace almanac {
namespace {

int status_of(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  return WIFSIGNALED(wait_status) ? 128 + WTERMSIG(wait_status) : -1;
}

// Resumes a traced child, passing on `signal` (0: none), which ptrace takes in its data word.
void resume(__ptrace_request request, pid_t pid, int signal) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  ptrace(request, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
}

long vm_hwm_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Minor and major faults so far, fields 10 and 12 of /proc/PID/stat.
long faults_so_far(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t end_of_name = line.rfind(')');
  if (end_of_name == std::string::npos) return 0;
  std::vector<long> fields;  // from field 3, the state, on
  const char* p = line.c_str() + end_of_name + 2;
  for (int i = 0; i < 10 && *p; ++i) {
    char* end = nullptr;
    fields.push_back(std::strtol(p, &end, 10));
    p = *end ? end + 1 : end;
  }
  return fields.size() == 10 ? fields[7] + fields[9] : 0;
}

// Where __cxa_throw is in the running child; nothing when the program has none.
std::optional<std::uint64_t> throw_address(const std::string& path, pid_t pid) {
  const std::optional<ElfFile> file = read_elf_file(path);
  if (!file) return std::nullopt;
  const std::optional<std::uint64_t> address = function_address(*file, "__cxa_throw");
  if (!address || !file->position_independent) return address;
  const std::uint64_t base = program_load_address(pid);
  return base == 0 ? std::nullopt : std::optional(*address + base);
}

// The user-space instructions of pid and its children from now on; -1 without a counter.
int instruction_counter(pid_t pid) {
  perf_event_attr attr{};
  attr.size = sizeof attr;
  attr.type = PERF_TYPE_HARDWARE;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  attr.inherit = 1;
  return static_cast<int>(syscall(SYS_perf_event_open, &attr, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
}

// A breakpoint (int3) at one address of the child; x86-64 only.
class Breakpoint {
 public:
  Breakpoint(pid_t pid, std::optional<std::uint64_t> address) : pid_(pid) {
#if defined(__x86_64__)
    if (!address) return;
    address_ = *address;
    errno = 0;
    original_ = ptrace(PTRACE_PEEKTEXT, pid_, address_, nullptr);
    set_ = errno == 0 && arm();
#else
    static_cast<void>(address);
#endif
  }
  bool set() const {
    return set_;
  }

  // At a SIGTRAP stop: whether the breakpoint was hit. If so, the instruction under it is run
  // and the breakpoint set again, the child stopped after it.
  bool hit() {
#if defined(__x86_64__)
    user_regs_struct regs{};
    if (!set_ || ptrace(PTRACE_GETREGS, pid_, nullptr, &regs) != 0) return false;
    if (regs.rip != address_ + 1) return false;
    regs.rip = address_;
    ptrace(PTRACE_SETREGS, pid_, nullptr, &regs);
    ptrace(PTRACE_POKETEXT, pid_, address_, original_);
    ptrace(PTRACE_SINGLESTEP, pid_, nullptr, nullptr);
    int status = 0;
    waitpid(pid_, &status, 0);
    if (WIFSTOPPED(status)) arm();
    return true;
#else
    return false;
#endif
  }

 private:
  bool arm() {
    const long with_trap =
        static_cast<long>((static_cast<unsigned long>(original_) & ~0xffUL) | 0xccUL);
    return ptrace(PTRACE_POKETEXT, pid_, address_, with_trap) == 0;
  }
  pid_t pid_;
  std::uint64_t address_ = 0;
  long original_ = 0;
  bool set_ = false;
};

}  // namespace

Counts counted_run(const Command& command) {
  const TracedStart start = start_traced(command.argv, command.keys);
  const pid_t pid = start.pid;
  Counts counts;
  if (!start.traced()) {
    counts.status = status_of(start.wait_status);
    counts.page_faults = -1;
    return counts;
  }
  // The stop after a successful execve: the one call counted so far.
  counts.syscalls = 1;
  const long faults_before = faults_so_far(pid);
  const int counter = instruction_counter(pid);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  const std::optional<std::uint64_t> thrown_at = throw_address(command.argv[0], pid);
  Breakpoint on_throw(pid, thrown_at);
  if (on_throw.set()) counts.throws = 0;

  bool in_call = false;
  int pass_on = 0;
  int wait_status = 0;
  rusage usage{};
  for (;;) {
    resume(PTRACE_SYSCALL, pid, pass_on);
    pass_on = 0;
    if (wait4(pid, &wait_status, 0, &usage) != pid || !WIFSTOPPED(wait_status)) break;
    const int stop = WSTOPSIG(wait_status);
    if (stop == (SIGTRAP | 0x80)) {
      // Counted as they return, as strace counts them: the exit_group that never returns is not.
      in_call = !in_call;
      if (!in_call) ++counts.syscalls;
    } else if (wait_status >> 16 == PTRACE_EVENT_EXIT) {
      counts.peak_kib = vm_hwm_kib(pid);
      long long instructions = 0;
      if (counter >= 0 &&
          read(counter, &instructions, sizeof instructions) == sizeof instructions) {
        // Less the int3 of ours that each throw ran before the instruction it stands for.
        counts.instructions = instructions - std::max(counts.throws, 0L);
      }
    } else if (stop == SIGTRAP && on_throw.hit()) {
      ++counts.throws;
    } else {
      pass_on = stop;
    }
  }
  if (counter >= 0) close(counter);
  counts.status = status_of(wait_status);
  counts.page_faults = usage.ru_minflt + usage.ru_majflt - faults_before;
  return counts;
}

long peak_resident_kib(const Command& command) {
  const TracedStart start = start_traced(command.argv, command.keys);
  if (!start.traced()) return -1;
  ptrace(PTRACE_SETOPTIONS, start.pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  long kib = -1;
  int pass_on = 0;
  int wait_status = 0;
  for (;;) {
    resume(PTRACE_CONT, start.pid, pass_on);
    pass_on = 0;
    if (waitpid(start.pid, &wait_status, 0) != start.pid || !WIFSTOPPED(wait_status)) break;
    if (wait_status >> 16 == PTRACE_EVENT_EXIT) {
      kib = vm_hwm_kib(start.pid);
    } else {
      pass_on = WSTOPSIG(wait_status);
    }
  }
  return kib;
}

}  // namespace almanac
