// Paths as the search for the year files takes them: plain strings with '/' between their names,
// worked on as text alone, never looking at the disk. The folders are few and short, and a string
// costs a fraction of a parsed std::filesystem::path at every start.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

// The path's lexically normal form, as std::filesystem::path::lexically_normal gives it on this
// system: single slashes, no "." names, a name followed by ".." taken out, ".." right after the
// root dropped, no trailing slash after a last "..", and "." for what is left empty.
std::string lexically_normal(std::string_view path);

// `name` in `folder`, as std::filesystem::path's operator/ joins them: a slash between them
// unless the folder is empty or already ends in one; an absolute name stands alone.
std::string joined_path(std::string_view folder, std::string_view name);

}  // namespace almanac
