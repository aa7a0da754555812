// The folders the program looks for the year files in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace almanac {

// Where the year files are looked for, in order: the current directory; the data folder beside
// the running executable (../share/almanac in the default layout; the executable found from
// /proc/self/exe, or from argv0 through PATH where there is no /proc); the data folder of the
// configured installation. Each in its lexically normal form; a folder that an earlier one
// already names is left out.
std::vector<std::string> year_file_folders(std::string_view argv0);

}  // namespace almanac
