// Runs a static program to its end one instruction at a time and prints the name of each function
// of it that ran, one a line, in the order each first ran. The programs' link places the functions
// so named first, so that the pages a start touches lie together: the kernel maps a program's
// file pages sixteen at a time around each one touched, and code spread thinly over the whole
// image makes nearly all of it resident. The run takes its standard input from ours, and its
// output goes to /dev/null.
//
//   record_order PROGRAM [ARGS...]
#include <elf.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Function {
  std::uint64_t start = 0;  // as linked: a static PIE adds its load address to it
  std::uint64_t size = 0;
  std::string name;
};

// The sized functions of the file's symbol table (not its dynamic one), in address order.
std::vector<Function> functions_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
  const auto read_at = [&]<typename T>(std::uint64_t offset, T& value) {
    if (offset + sizeof value > bytes.size()) throw std::runtime_error(path + ": cut short");
    std::memcpy(&value, bytes.data() + offset, sizeof value);
  };
  Elf64_Ehdr header{};
  read_at(0, header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    throw std::runtime_error(path + ": not a 64-bit ELF file");
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    read_at(header.e_shoff + i * sizeof(Elf64_Shdr), sections[i]);
  }
  std::vector<Function> functions;
  for (const Elf64_Shdr& table : sections) {
    if (table.sh_type != SHT_SYMTAB || table.sh_link >= sections.size()) continue;
    const Elf64_Shdr& names = sections[table.sh_link];
    for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol{};
      read_at(table.sh_offset + at, symbol);
      const unsigned type = ELF64_ST_TYPE(symbol.st_info);
      if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol.st_size == 0) continue;
      if (symbol.st_name >= names.sh_size) continue;
      const char* name = bytes.data() + names.sh_offset + symbol.st_name;
      functions.push_back({symbol.st_value, symbol.st_size, name});
    }
  }
  if (functions.empty()) throw std::runtime_error(path + ": no symbol table");
  // Aliases share a start: one is kept, the longest and then the first by name, so that a run
  // always prints the same one and every address of the function finds it.
  std::sort(functions.begin(), functions.end(), [](const Function& a, const Function& b) {
    if (a.start != b.start) return a.start < b.start;
    return a.size != b.size ? a.size > b.size : a.name < b.name;
  });
  functions.erase(
      std::unique(functions.begin(), functions.end(),
                  [](const Function& a, const Function& b) { return a.start == b.start; }),
      functions.end());
  return functions;
}

// Where the program's file begins in the child's memory: its first mapping.
std::uint64_t load_address(pid_t pid, const std::string& path) {
  const std::filesystem::path file = std::filesystem::canonical(path);
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos || std::filesystem::path(line.substr(slash)) != file) continue;
    return std::stoull(line.substr(0, line.find('-')), nullptr, 16);
  }
  throw std::runtime_error(path + ": not mapped in the child");
}

std::uint64_t program_counter(pid_t pid) {
  user_regs_struct registers{};
  if (ptrace(PTRACE_GETREGS, pid, nullptr, &registers) != 0) {
    throw std::runtime_error("cannot read the child's registers");
  }
#if defined(__x86_64__)
  return registers.rip;
#else
#error "record_order reads the program counter of x86-64 only"
#endif
}

pid_t start_traced(char** argv) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) _exit(126);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  // The stop at the exec, before the program's first instruction.
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
    throw std::runtime_error(std::string(argv[0]) + ": did not start");
  }
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: record_order PROGRAM [ARGS...]\n";
    return 2;
  }
  try {
    const std::vector<Function> functions = functions_of(argv[1]);
    std::vector<bool> ran(functions.size());
    const pid_t pid = start_traced(argv + 1);
    const std::uint64_t base = load_address(pid, argv[1]);
    int signal_to_pass = 0;
    for (;;) {
      const std::uint64_t at = program_counter(pid) - base;
      const auto after = std::upper_bound(
          functions.begin(), functions.end(), at,
          [](std::uint64_t address, const Function& f) { return address < f.start; });
      if (after != functions.begin()) {
        const auto index = static_cast<std::size_t>(std::prev(after) - functions.begin());
        const Function& function = functions[index];
        if (at < function.start + function.size && !ran[index]) {
          ran[index] = true;
          std::cout << function.name << '\n';
        }
      }
      // The signal to pass on goes in the data word, as ptrace takes it.
      // NOLINTNEXTLINE(performance-no-int-to-ptr)
      auto* data = reinterpret_cast<void*>(static_cast<long>(signal_to_pass));
      if (ptrace(PTRACE_SINGLESTEP, pid, nullptr, data) != 0) break;
      int status = 0;
      if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) break;
      signal_to_pass = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
    }
  } catch (const std::exception& failure) {
    std::cerr << "record_order: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
