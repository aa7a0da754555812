// Temporary folders made with mkdtemp, so parallel test runs never share one.
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace almanac {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "almanac-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace almanac
