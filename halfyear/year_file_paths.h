// Paths as the search for the year files takes them: strings with '/' between their names,
// worked on as text alone, never looking at the disk.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

// The path's lexically normal form (std::filesystem::path::lexically_normal): single slashes,
// no "." names, a name followed by ".." taken out, and "." for what is left empty.
std::string lexically_normal(std::string_view path);

// `name` in `folder`, joined by std::filesystem::path's operator/: a slash between them unless
// the folder is empty or already ends in one; an absolute name stands alone.
std::string joined_path(std::string_view folder, std::string_view name);

}  // namespace almanac
