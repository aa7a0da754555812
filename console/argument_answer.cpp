// The line of a refused argument.
#include "console/argument_answer.h"

namespace almanac {

std::string on_one_line(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return line;
}

ArgumentAnswer refusal(std::string_view argument, std::string_view why) {
  return {{}, (argument.empty() ? "''" : on_one_line(argument)) + " " + std::string(why)};
}

}  // namespace almanac
