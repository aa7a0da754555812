// The year-file search's own path text against std::filesystem::path, the oracle: every path up
// to eight characters long made of '/', '.' and 'a', which holds every mix of roots, runs of
// slashes, ".", "..", names like "..." or ".a", and trailing slashes.
#include "halfyear/year_file_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace almanac {
namespace {

namespace fs = std::filesystem;

// Calls `each` with every string of length 0..most over `letters`, counting in their base.
template <typename Each>
void every_string(std::string_view letters, std::size_t most, Each each) {
  std::string text;
  for (std::size_t length = 0; length <= most; ++length) {
    std::size_t count = 1;
    for (std::size_t k = 0; k < length; ++k) count *= letters.size();
    for (std::size_t number = 0; number < count; ++number) {
      text.clear();
      for (std::size_t k = 0, rest = number; k < length; ++k, rest /= letters.size()) {
        text += letters[rest % letters.size()];
      }
      each(text);
    }
  }
}

TEST(YearFilePaths, NormalFormsAreThoseOfTheFilesystemLibrary) {
  every_string("/.a", 8, [](const std::string& path) {
    EXPECT_EQ(lexically_normal(path), fs::path(path).lexically_normal().string()) << path;
  });
  // The folders of a real search: a program's folder with the way from it to its data.
  for (const char* path : {"/usr/bin/../share/almanac", "/opt/x/bin/./../share//almanac/",
                           "/usr/local/share/almanac", "bin/../../share/almanac"}) {
    EXPECT_EQ(lexically_normal(path), fs::path(path).lexically_normal().string()) << path;
  }
}

TEST(YearFilePaths, JoinsAsTheFilesystemLibraryDoes) {
  every_string("/a", 3, [](const std::string& folder) {
    for (const char* name : {"YEAR11.DAT", "b/YEAR11.DAT", "/YEAR11.DAT", ""}) {
      EXPECT_EQ(joined_path(folder, name), (fs::path(folder) / name).string())
          << folder << " / " << name;
    }
  });
}

}  // namespace
}  // namespace almanac
