// Texts as JSON strings, for what the module hands the page as JSON.
#pragma once

#include <string>
#include <string_view>

namespace almanac {

// The text in double quotes, with ", \ and the control characters escaped; UTF-8 stays as it is.
std::string json_string(std::string_view text);

}  // namespace almanac
