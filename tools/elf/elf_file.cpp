// The ELF reader: the file is read whole, and every header and table is checked to lie inside
// it before it is read.
#include "tools/elf/elf_file.h"

#include <elf.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace almanac {
namespace {

// Turns a 64-bit ELF file into its function names and addresses and two flags on how it loads.
// read_elf_file holds the contents in one Bytes, checks the header, then looks through the
// segments and hands the sections to read_functions. Every access goes through Bytes, which
// answers a bad offset with false or empty text, so a damaged table costs its entries, not the
// whole result.
class Bytes {
 public:
  explicit Bytes(std::string bytes) : bytes_(std::move(bytes)) {}

  // The T at `offset`; false when it does not fit in the file.
  template <typename T>
  bool read(std::uint64_t offset, T& value) const {
    // The offset is tested first so that the subtraction cannot wrap: with 100 bytes, a 64-byte
    // header at 40 is refused, as only 60 remain.
    if (offset > bytes_.size() || sizeof value > bytes_.size() - offset) return false;
    // Copied rather than cast, since a file offset need not be aligned for T.
    std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return true;
  }

  // The NUL-ended text at `offset`, empty when it runs out of the file.
  std::string_view text(std::uint64_t offset) const {
    if (offset >= bytes_.size()) return {};
    const std::string_view rest = std::string_view(bytes_).substr(offset);
    const std::size_t end = rest.find('\0');
    return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
  }

 private:
  std::string bytes_;
};

void read_functions(const Bytes& bytes, const Elf64_Ehdr& header, ElfFile& file) {
  for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr table{};
    if (!bytes.read(header.e_shoff + i * sizeof table, table) || table.sh_type != SHT_SYMTAB) {
      continue;
    }
    Elf64_Shdr names{};
    // A symbol table's sh_link is the section index of the string table holding its names.
    if (!bytes.read(header.e_shoff + std::uint64_t{table.sh_link} * sizeof names, names)) continue;
    // A partial last entry is left out: of 60 bytes, the 24-byte entries at 0 and 24 are read.
    for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol{};
      if (!bytes.read(table.sh_offset + at, symbol)) break;
      const unsigned type = ELF64_ST_TYPE(symbol.st_info);
      if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol.st_name >= names.sh_size) continue;
      file.functions.push_back(
          {std::string(bytes.text(names.sh_offset + symbol.st_name)), symbol.st_value});
    }
  }
}

}  // namespace

std::optional<ElfFile> read_elf_file(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  const Bytes bytes{std::string(std::istreambuf_iterator<char>(stream), {})};
  Elf64_Ehdr header{};
  // Fields are used without byte swapping, so only the native byte order is accepted.
  if (!bytes.read(0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] !=
          (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB)) {
    return std::nullopt;
  }
  ElfFile file;
  file.position_independent = header.e_type == ET_DYN;
  for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (bytes.read(header.e_phoff + i * sizeof segment, segment) && segment.p_type == PT_INTERP) {
      file.dynamic = true;
    }
  }
  read_functions(bytes, header, file);
  return file;
}

// The first exact match in table order wins. The address is as the file gives it; for a
// position-independent file the caller adds the load address.
std::optional<std::uint64_t> function_address(const ElfFile& file, std::string_view name) {
  for (const ElfFunction& function : file.functions) {
    if (function.name == name) return function.address;
  }
  return std::nullopt;
}

}  // namespace almanac
