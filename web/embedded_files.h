// Files built into the module, which has no file system: the year files.
#pragma once

#include <optional>
#include <string_view>

namespace almanac {

// The bytes of the file of that name (without a folder), or nothing when there is none.
std::optional<std::string_view> embedded_file(std::string_view name);

}  // namespace almanac
