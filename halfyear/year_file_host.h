// Finding and reading a year file. Every failure, whether the file is missing, unreadable, a
// directory or short, is a file error that names the file and goes to the trap.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "halfyear/year_file.h"

namespace almanac {

// Where the year files are looked for, in order: the current directory; the data folder beside
// the running executable (../share/almanac in the default layout; the executable found from
// /proc/self/exe, or from argv0 through PATH where there is no /proc); the data folder of the
// configured installation. A folder that an earlier one already names is left out. Defined in
// year_file_folders.cpp, a library of its own, as it asks the system where the program lies.
std::vector<std::filesystem::path> year_file_folders(std::string_view argv0);

// load_year_file: the 24 lines of the class's file, from the first folder that holds an entry of
// its name. Throws ConsoleError::file("cannot read YEAR24.DAT: ...") when that fails.
YearLines load_year_file(std::span<const std::filesystem::path> folders, ClassNumber class_number,
                         const FileOpener& open);

}  // namespace almanac
