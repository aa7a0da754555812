// The folders the year files are looked for in. It asks the system where the program lies, so
// it is compiled into the program, and the pure search does not see it.
#include "halfyear/year_file_folders.h"

#include <algorithm>

#include "halfyear/data_folders.h"
#include "terminal/executable_path.h"

namespace almanac {

std::vector<std::filesystem::path> year_file_folders(std::string_view argv0) {
  std::vector<std::filesystem::path> folders{"."};
  const auto add = [&folders](const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
      folders.push_back(std::move(normal));
    }
  };
  const std::filesystem::path program = executable_path(argv0);
  if (!program.empty()) add(program.parent_path() / data_folder_from_programs);
  add(installed_data_folder);
  return folders;
}

}  // namespace almanac
