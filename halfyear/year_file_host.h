// Finding and reading a year file. Every failure, whether the file is missing, unreadable, a
// directory or short, is a file error that names the file and its folder and goes to the trap.
#pragma once

#include <span>
#include <string>

#include "halfyear/year_file.h"

namespace almanac {

// load_year_file: the 24 lines of the class's file, from the first folder that holds an entry of
// its name. Throws ConsoleError::file("cannot read YEAR24.DAT: not found in ...") when no folder
// has one, and ConsoleError::file("cannot read YEAR11.DAT in /data: ...") when that entry fails.
YearLines load_year_file(std::span<const std::string> folders, ClassNumber class_number,
                         const FileOpener& open);

}  // namespace almanac
