// The counted run: the child is traced from the stop after its execve to its exit. With a
// hardware counter, opened on the child at the exec stop so that none of the fork before the exec
// is counted, the child stops only at its system calls, counted at their exit stops, and at a
// breakpoint on __cxa_throw for its exceptions. Asked for single steps (for a machine without a
// counter), the tracer stops the child after every instruction instead, the system call's too,
// and, seeing every address, watches __cxa_throw's without a breakpoint in the text to step over.
#include "tools/bench/counts.h"

#include <fcntl.h>
#include <linux/perf_event.h>
#include <sched.h>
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

extern char** environ;

namespace almanac {
namespace {

template <typename T>
T at(const std::string& bytes, std::uint64_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size())
    std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

struct Symbol {
  bool found = false;
  bool relative = false;  // to where the program is loaded: a PIE
  std::uint64_t value = 0;
};

// A function's address in a 64-bit ELF file's symbol table.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the file, then the name in it
Symbol elf_function(const std::string& path, const std::string& name) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 64 || bytes.compare(0, 4, "\177ELF") != 0 || bytes[4] != 2) return {};
  const auto type = at<std::uint16_t>(bytes, 16);
  const auto sections = at<std::uint64_t>(bytes, 40);
  const auto section_size = at<std::uint16_t>(bytes, 58);
  const auto section_count = at<std::uint16_t>(bytes, 60);
  for (std::uint64_t i = 0; i < section_count; ++i) {
    const std::uint64_t header = sections + i * section_size;
    if (at<std::uint32_t>(bytes, header + 4) != 2) continue;  // SHT_SYMTAB
    const auto table = at<std::uint64_t>(bytes, header + 24);
    const auto table_size = at<std::uint64_t>(bytes, header + 32);
    const auto entry_size = at<std::uint64_t>(bytes, header + 56);
    const auto strings_header =
        sections + std::uint64_t{at<std::uint32_t>(bytes, header + 40)} * section_size;
    const auto strings = at<std::uint64_t>(bytes, strings_header + 24);
    for (std::uint64_t entry = table; entry_size && entry + entry_size <= table + table_size;
         entry += entry_size) {
      const auto name_at = strings + at<std::uint32_t>(bytes, entry);
      if (name_at >= bytes.size() || (at<unsigned char>(bytes, entry + 4) & 0xf) != 2) continue;
      if (std::strcmp(bytes.c_str() + name_at, name.c_str()) == 0) {
        return {true, type == 3, at<std::uint64_t>(bytes, entry + 8)};
      }
    }
  }
  return {};
}

// Where the process's own program is loaded: the start of the first mapping of its file, which
// need not be the first mapping of all.
std::uint64_t load_base(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  char target[4096];
  const ssize_t length = readlink((proc + "/exe").c_str(), target, sizeof target - 1);
  if (length <= 0) return 0;
  const std::string program(target, static_cast<std::size_t>(length));
  std::ifstream maps(proc + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.size() > program.size() && line.ends_with(" " + program)) {
      return std::strtoull(line.c_str(), nullptr, 16);
    }
  }
  return 0;
}

long vm_hwm_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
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
  // Address 0: none.
  Breakpoint(pid_t pid, std::uint64_t address) : pid_(pid), address_(address) {
#if defined(__x86_64__)
    if (address_ == 0) return;
    errno = 0;
    original_ = ptrace(PTRACE_PEEKTEXT, pid_, address_, nullptr);
    set_ = errno == 0 && arm();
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
  std::uint64_t address_;
  long original_ = 0;
  bool set_ = false;
};

// Holds the tracer and the child on the processor the tracer runs on, while it lives: a stop
// after every instruction wakes the other side each time, and a wake-up on another processor
// costs several times the step itself in a virtual machine.
class OneProcessor {
 public:
  OneProcessor(pid_t child, bool wanted) {
    const int processor = wanted ? sched_getcpu() : -1;
    if (processor < 0 || sched_getaffinity(0, sizeof before_, &before_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<std::size_t>(processor), &one);
    held_ = sched_setaffinity(0, sizeof one, &one) == 0;
    if (held_) sched_setaffinity(child, sizeof one, &one);
  }
  ~OneProcessor() {
    if (held_) sched_setaffinity(0, sizeof before_, &before_);
  }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t before_{};
  bool held_ = false;
};

#if defined(__x86_64__)
constexpr bool can_step = true;
#else
constexpr bool can_step = false;
#endif

// What the stops of a single-stepped child add up to. Each stop follows one instruction, a
// system call's too, which stops once, as the call returns; the call is told by the instruction
// it stepped from (syscall, 0f 05), as the kernel's orig_rax leaves out rt_sigreturn. A string
// instruction with a repeat prefix stops after each round, in place, and counts once, as the
// hardware counts it. x86-64 only.
class Steps {
 public:
  // From the exec stop; watched is __cxa_throw's address, or 0.
  Steps(pid_t pid, std::uint64_t watched) : pid_(pid), watched_(watched), last_(rip()) {}

  // At a SIGTRAP stop after a step. after_signal: the step delivered a signal, which stops the
  // child at its handler's first instruction before running any.
  void stopped(Counts& counts, bool after_signal) {
    if (after_signal) {
      siginfo_t info{};
      if (ptrace(PTRACE_GETSIGINFO, pid_, nullptr, &info) == 0 && info.si_code == SIGTRAP) {
        last_ = rip();
        return;
      }
    }
    const std::uint64_t now = rip();
    if (now != last_) ++counts.instructions;
    if (system_call_at(last_)) ++counts.syscalls;
    if (watched_ != 0 && now == watched_) ++counts.throws;
    last_ = now;
  }

 private:
  std::uint64_t rip() const {
    user_regs_struct regs{};
#if defined(__x86_64__)
    ptrace(PTRACE_GETREGS, pid_, nullptr, &regs);
    return regs.rip;
#else
    return 0;
#endif
  }
  // Read once per address: the text does not change while it is stepped.
  bool system_call_at(std::uint64_t address) {
    const auto [known, added] = system_calls_.try_emplace(address, false);
    if (added) {
      errno = 0;
      const long text = ptrace(PTRACE_PEEKTEXT, pid_, address, nullptr);
      known->second = errno == 0 && (static_cast<unsigned long>(text) & 0xffffUL) == 0x050fUL;
    }
    return known->second;
  }
  pid_t pid_;
  std::uint64_t watched_;
  std::uint64_t last_;
  std::unordered_map<std::uint64_t, bool> system_calls_;
};

}  // namespace

Counts counted_run(const Command& command, InstructionSource source) {
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (write(in[1], command.keys.data(), command.keys.size()) !=
      static_cast<ssize_t>(command.keys.size())) {
    throw std::runtime_error("writing the keys failed");
  }
  close(in[1]);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::vector<char*> argv;
  for (const std::string& arg : command.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const Symbol throw_symbol = elf_function(command.argv[0], "__cxa_throw");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  close(in[0]);
  close(null);

  Counts counts;
  int wait_status = 0;
  if (waitpid(pid, &wait_status, 0) != pid) throw std::runtime_error("lost " + command.argv[0]);
  if (!WIFSTOPPED(wait_status)) {
    // Not traced (a system that forbids it): it ran to its end uncounted.
    counts.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    counts.page_faults = -1;
    return counts;
  }
  // The stop after a successful execve: the one call counted so far.
  counts.syscalls = 1;
  const long faults_before = faults_so_far(pid);
  const bool stepping = source == InstructionSource::steps && can_step;
  const int counter = stepping ? -1 : instruction_counter(pid);
  const OneProcessor one_processor(pid, stepping);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  const std::uint64_t base = throw_symbol.relative ? load_base(pid) : 0;
  const bool placed = throw_symbol.found && (base != 0 || !throw_symbol.relative);
  const std::uint64_t throw_address = placed ? throw_symbol.value + base : 0;
  Breakpoint on_throw(pid, stepping ? 0 : throw_address);
  if (placed && (stepping || on_throw.set())) counts.throws = 0;
  Steps steps(pid, stepping ? throw_address : 0);
  if (stepping) {
    counts.instructions = 0;
    counts.stepped = true;
  }

  bool in_call = false;
  int pass_on = 0;
  rusage usage{};
  for (;;) {
    // The signal to pass on goes in the data word, as ptrace takes it.
    const auto resume = stepping ? PTRACE_SINGLESTEP : PTRACE_SYSCALL;
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    ptrace(resume, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass_on)));
    const bool signalled = pass_on != 0;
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
      if (stepping) {
        ++counts.instructions;  // the exit_group's, which stops here rather than after a step
      } else if (counter >= 0 &&
                 read(counter, &instructions, sizeof instructions) == sizeof instructions) {
        // Less the int3 of ours that each throw ran before the instruction it stands for.
        counts.instructions = instructions - std::max(counts.throws, 0L);
      }
    } else if (stop == SIGTRAP && stepping) {
      steps.stopped(counts, signalled);
    } else if (stop == SIGTRAP && on_throw.hit()) {
      ++counts.throws;
    } else {
      pass_on = stop;
    }
  }
  if (counter >= 0) close(counter);
  if (WIFEXITED(wait_status)) counts.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) counts.status = 128 + WTERMSIG(wait_status);
  counts.page_faults = usage.ru_minflt + usage.ru_majflt - faults_before;
  return counts;
}

}  // namespace almanac
