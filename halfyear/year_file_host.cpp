// The file side of the year files: the search through the folders, reading the first file
// found as the field reader asks for its bytes.
#include "halfyear/year_file_host.h"

#include <string>
#include <string_view>
#include <system_error>

#include "console/console_error.h"
#include "halfyear/year_file_paths.h"

namespace almanac {
namespace {

// A folder as a user reads it: "the current directory", or its path without a trailing slash.
std::string folder_name(std::string_view folder) {
  std::string normal = lexically_normal(folder);
  // A normal path ends in a slash only after a name, or as a root alone, which keeps it.
  if (normal.ends_with('/') && normal.find_first_not_of('/') != std::string::npos) {
    normal.pop_back();
  }
  return normal == "." ? "the current directory" : normal;
}

// The folders as a user reads them: "the current directory, /usr/share/almanac or /opt/x".
std::string folder_names(std::span<const std::string> folders) {
  std::string names;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) names += i + 1 == folders.size() ? " or " : ", ";
    names += folder_name(folders[i]);
  }
  return names;
}

}  // namespace

YearLines load_year_file(std::span<const std::string> folders, ClassNumber class_number,
                         const FileOpener& open) {
  const std::string name = year_file_name(class_number);
  YearLines lines;  // read in place and given back as it is
  for (const std::string& folder : folders) {
    const auto fail = [&](const std::string& why) {
      std::string what = "cannot read " + name;
      what += " in " + folder_name(folder) + ": ";
      return ConsoleError::file(what + why);
    };
    std::error_code error;
    const PieceSource bytes = open(joined_path(folder, name), error);
    // Nothing of that name here: the next folder. An entry that cannot be read stops the search.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      continue;
    }
    if (error) throw fail(error_reason(error));
    const std::string failure = [&] {
      try {
        return read_year_fields(bytes, lines);
      } catch (const std::system_error& read_error) {
        throw fail(error_reason(read_error.code()));
      }
    }();
    if (!failure.empty()) throw fail(failure);
    return lines;
  }
  throw ConsoleError::file(
      "cannot read " + name + ": " +
      (folders.empty() ? "not found" : "not found in " + folder_names(folders)));
}

}  // namespace almanac
