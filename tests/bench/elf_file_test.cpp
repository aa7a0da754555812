// The ELF reader on real programs and on files that are not whole programs: how each is linked,
// where its functions are, and nothing read past the end of a file cut short.
#include "tools/elf/elf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace almanac {
namespace {

std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ElfFile, TellsHowAProgramIsLinkedAndWhereItsFunctionsAre) {
  const std::optional<ElfFile> program = read_elf_file(MONTHVIEW_BINARY);
  ASSERT_TRUE(program);
  EXPECT_TRUE(program->position_independent);
  EXPECT_EQ(program->dynamic, ALMANAC_STATIC_PROGRAMS == 0);
  const std::optional<std::uint64_t> main_at = function_address(*program, "main");
  ASSERT_TRUE(main_at);
  EXPECT_NE(*main_at, 0U);
  EXPECT_FALSE(function_address(*program, "no_such_function"));

  const std::optional<ElfFile> shell = read_elf_file("/bin/sh");
  ASSERT_TRUE(shell);
  EXPECT_TRUE(shell->dynamic);
}

TEST(ElfFile, RefusesWhatIsNoWholeProgramWithoutReadingPastItsEnd) {
  const TempFolder folder;
  const std::string whole = contents(MONTHVIEW_BINARY);
  ASSERT_GT(whole.size(), 4096U);
  struct Case {
    const char* label;
    std::string bytes;
    bool read;  // gives an ElfFile, however few its functions
  };
  const Case cases[] = {
      {"empty", "", false},
      {"text", "#!/bin/sh\nexit 0\n", false},
      {"the header cut short", whole.substr(0, 40), false},
      {"the header alone", whole.substr(0, 64), true},
      {"the first half", whole.substr(0, whole.size() / 2), true},
      {"all but the last byte", whole.substr(0, whole.size() - 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = (folder.path() / "program").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const std::optional<ElfFile> file = read_elf_file(path);
    EXPECT_EQ(file.has_value(), c.read);
  }
  EXPECT_FALSE(read_elf_file((folder.path() / "missing").string()));
}

}  // namespace
}  // namespace almanac
