// The file side of the year files: the search through the folders, reading the first file
// found as the field reader asks for its bytes.
#include "halfyear/year_file_host.h"

#include <system_error>

#include "console/console_error.h"

namespace almanac {
namespace {

// The folders as a user reads them: "the current directory, /usr/share/almanac or /opt/x".
std::string folder_names(std::span<const std::filesystem::path> folders) {
  std::string names;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) names += i + 1 == folders.size() ? " or " : ", ";
    std::filesystem::path folder = folders[i].lexically_normal();
    if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
    names += folder == "." ? "the current directory" : folder.string();
  }
  return names;
}

}  // namespace

YearLines load_year_file(std::span<const std::filesystem::path> folders, ClassNumber class_number,
                         const FileOpener& open) {
  const std::string name = year_file_name(class_number);
  const auto fail = [&](const std::string& why) {
    return ConsoleError::file("cannot read " + name + ": " + why);
  };
  for (const std::filesystem::path& folder : folders) {
    YearFileReading reading;
    try {
      reading = read_year_fields(open(folder / name));
    } catch (const std::system_error& failure) {
      // Nothing of that name here: the next folder. An entry that cannot be read stops the search.
      const std::error_code code = failure.code();
      if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) {
        continue;
      }
      throw fail(error_reason(code));
    }
    if (!reading.lines) throw fail(reading.failure);
    return std::move(*reading.lines);
  }
  throw fail(folders.empty() ? "not found" : "not found in " + folder_names(folders));
}

}  // namespace almanac
