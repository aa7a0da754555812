// The text-field rule.
#include "console/text_field.h"

namespace almanac {

// Narrows a view of the line to one field and copies only that.
std::string text_field(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return {};
  std::string_view rest = line.substr(start);
  if (rest.front() == '"') {
    rest.remove_prefix(1);
    // Without a closing quote, find gives npos and substr takes all that is left.
    return std::string(rest.substr(0, rest.find('"')));
  }
  return std::string(rest.substr(0, rest.find(',')));
}

}  // namespace almanac
