// The folders the year files are looked for in. It asks the system where the program lies, so
// it is compiled into the program, and the pure search does not see it.
#include "halfyear/year_file_folders.h"

#include <algorithm>

#include "halfyear/data_folders.h"
#include "halfyear/year_file_paths.h"
#include "terminal/executable_path.h"

namespace almanac {

std::vector<std::string> year_file_folders(std::string_view argv0) {
  std::vector<std::string> folders;
  folders.reserve(3);
  folders.emplace_back(".");
  const auto add = [&folders](std::string_view folder) {
    std::string normal = lexically_normal(folder);
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
      folders.push_back(std::move(normal));
    }
  };
  const std::string program = executable_path(argv0);
  if (!program.empty()) {
    // The program's folder is its path up to the last slash.
    const std::string_view programs = std::string_view(program).substr(0, program.rfind('/') + 1);
    add(joined_path(programs, data_folder_from_programs));
  }
  add(installed_data_folder);
  return folders;
}

}  // namespace almanac
