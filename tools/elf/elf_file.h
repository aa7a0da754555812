// What the benchmark reads of a 64-bit ELF program: how it is linked, and where its functions
// are. Addresses are as linked; a position-independent program adds its load address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

struct ElfFunction {
  std::string name;
  std::uint64_t address = 0;
};

struct ElfFile {
  bool position_independent = false;   // ET_DYN: loaded wherever the kernel puts it
  bool dynamic = false;                // names a loader (PT_INTERP)
  std::vector<ElfFunction> functions;  // of the symbol table, not the dynamic one
};

// Nothing when the file cannot be read or is not a 64-bit ELF file of this machine's byte order.
std::optional<ElfFile> read_elf_file(const std::string& path);

// The address of the first function of that name.
std::optional<std::uint64_t> function_address(const ElfFile& file, std::string_view name);

}  // namespace almanac
