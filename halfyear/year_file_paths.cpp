// Paths as std::filesystem::path works on them, as text alone, never looking at the disk.
#include "halfyear/year_file_paths.h"

#include <filesystem>

namespace almanac {

std::string lexically_normal(std::string_view path) {
  return std::filesystem::path(path).lexically_normal().string();
}

std::string joined_path(std::string_view folder, std::string_view name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace almanac
