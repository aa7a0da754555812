// Where the running program's own executable lies, so that data installed beside it can be
// found wherever the installed tree was put.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace almanac {

// The executable's path with its links resolved: from /proc/self/exe where the system has it,
// otherwise from argv0 as the shell ran it (see command_path, along command_search_path).
// Empty when neither gives a file.
std::string executable_path(std::string_view argv0);

// The PATH of the environment, or the system's default search path when it is unset, as the
// shells and execvp use it.
std::string command_search_path();

// The file that a shell runs for `command` with PATH set to `search_path`: a command holding a
// slash as it stands, made absolute; otherwise the first executable regular file of that name
// in the folders of `search_path`, where an empty entry is the current directory. Empty when
// there is none.
std::filesystem::path command_path(std::string_view command, std::string_view search_path);

}  // namespace almanac
