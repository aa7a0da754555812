// Runs a static program to its end and prints the name of each of its functions that ran, one a
// line, in the order each first ran. Every function's first byte is a breakpoint (int3), taken
// out the first time it is hit, so the run stops once for each function it reaches. The
// programs' link places the functions so named first, so that the pages a start touches lie
// together: the kernel maps a program's file pages sixteen at a time around each one touched.
// The run's keys are our standard input; its output goes to /dev/null. x86-64 only.
//
//   record_order PROGRAM [ARGS...]
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/elf/elf_file.h"
#include "tools/spawn/traced_start.h"

namespace almanac {
namespace {

constexpr unsigned long int3 = 0xcc;

struct Entry {
  std::string name;  // the first name the symbol table gives the address
  unsigned long first_byte = 0;
};

// The functions of the running child by their address there, each with its breakpoint set;
// those whose first word cannot be read or written are left out.
std::map<std::uint64_t, Entry> set_breakpoints(pid_t pid, const ElfFile& file, std::uint64_t base) {
  std::map<std::uint64_t, Entry> entries;
  for (const ElfFunction& function : file.functions) {
    if (function.address == 0 || function.name.empty()) continue;
    const std::uint64_t address = function.address + base;
    if (entries.contains(address)) continue;
    errno = 0;
    const auto word = static_cast<unsigned long>(ptrace(PTRACE_PEEKTEXT, pid, address, nullptr));
    if (errno != 0) continue;
    if (ptrace(PTRACE_POKETEXT, pid, address, (word & ~0xffUL) | int3) != 0) continue;
    entries.emplace(address, Entry{function.name, word & 0xffUL});
  }
  return entries;
}

// At a SIGTRAP stop: the function whose breakpoint was hit, its first byte put back and the child
// set to run it; nothing when the stop was no breakpoint of ours.
std::optional<std::string> take_hit(pid_t pid, std::map<std::uint64_t, Entry>& entries) {
  user_regs_struct registers{};
  if (ptrace(PTRACE_GETREGS, pid, nullptr, &registers) != 0) return std::nullopt;
  const auto hit = entries.find(registers.rip - 1);
  if (hit == entries.end()) return std::nullopt;
  // Read again: a neighbour's breakpoint may share the word.
  const auto word = static_cast<unsigned long>(ptrace(PTRACE_PEEKTEXT, pid, hit->first, nullptr));
  ptrace(PTRACE_POKETEXT, pid, hit->first, (word & ~0xffUL) | hit->second.first_byte);
  registers.rip = hit->first;
  ptrace(PTRACE_SETREGS, pid, nullptr, &registers);
  std::string name = std::move(hit->second.name);
  entries.erase(hit);
  return name;
}

void record(const std::vector<std::string>& argv, const std::string& keys) {
  const std::optional<ElfFile> file = read_elf_file(argv[0]);
  if (!file || file->functions.empty()) throw std::runtime_error(argv[0] + ": no symbol table");
  const TracedStart start = start_traced(argv, keys);
  if (!start.traced()) throw std::runtime_error(argv[0] + ": cannot be traced here");
  ptrace(PTRACE_SETOPTIONS, start.pid, nullptr, PTRACE_O_EXITKILL);
  const std::uint64_t base = file->position_independent ? program_load_address(start.pid) : 0;
  std::map<std::uint64_t, Entry> entries = set_breakpoints(start.pid, *file, base);
  int pass_on = 0;
  for (;;) {
    // The signal to pass on goes in the data word, as ptrace takes it.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    ptrace(PTRACE_CONT, start.pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass_on)));
    pass_on = 0;
    int status = 0;
    if (waitpid(start.pid, &status, 0) != start.pid || !WIFSTOPPED(status)) break;
    const std::optional<std::string> name =
        WSTOPSIG(status) == SIGTRAP ? take_hit(start.pid, entries) : std::nullopt;
    if (name) {
      // A compiler's clone (NAME.isra.0, NAME.part.1, ...) is local to each object that has one,
      // and the linker cannot tell which copy a list means: such names stay out of the lists.
      if (name->find('.') == std::string::npos) std::cout << *name << '\n';
    } else {
      pass_on = WSTOPSIG(status);
    }
  }
}

}  // namespace
}  // namespace almanac

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: record_order PROGRAM [ARGS...]\n";
    return 2;
  }
  try {
    const std::string keys{std::istreambuf_iterator<char>(std::cin), {}};
    almanac::record({argv + 1, argv + argc}, keys);
  } catch (const std::exception& failure) {
    std::cerr << "record_order: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
