// Finding and reading a year file. Every failure, whether the file is missing, unreadable, a
// directory or short, is a file error that names the file and its folder and goes to the trap.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "halfyear/year_file.h"

namespace almanac {

// Where the year files are looked for, in order: the current directory; the data folder beside
// the running executable (../share/almanac in the default layout; the executable found from
// /proc/self/exe, or from argv0 through PATH where there is no /proc); the data folder of the
// configured installation. A folder that an earlier one already names is left out. Defined in
// year_file_folders.cpp, a library of its own, as it asks the system where the program lies.
std::vector<std::filesystem::path> year_file_folders(std::string_view argv0);

// Opens the file at a path for its bytes piece by piece. When it cannot, it sets `error` and
// gives no source: no_such_file_or_directory when no entry of that name can be found there
// (none is there, or its folder cannot be searched). A miss is the usual case in the current
// directory, so it is a value, not an exception. Reading may throw std::system_error.
using YearFileOpener =
    std::function<ByteSource(const std::filesystem::path&, std::error_code& error)>;

// load_year_file: the 24 lines of the class's file, from the first folder that holds an entry of
// its name. Throws ConsoleError::file("cannot read YEAR24.DAT: not found in ...") when no folder
// has one, and ConsoleError::file("cannot read YEAR11.DAT in /data: ...") when that entry fails.
YearLines load_year_file(std::span<const std::filesystem::path> folders, ClassNumber class_number,
                         const YearFileOpener& open);

}  // namespace almanac
