// The line of a refused argument, and the text of an answer.
#include "console/argument_answer.h"

#include <exception>

#include "console/page_text.h"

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

AnswerText answer_text(std::string_view name, const AnswerForms& answers,
                       std::span<const std::string> operands, bool utf8) {
  const std::string program(name);
  try {
    const ArgumentAnswer answer = answers(operands);
    if (!answer.refusal.empty()) return {1, {}, program + ": " + answer.refusal};
    return {0, pages_text(answer.pages, utf8), {}};
  } catch (const std::exception& error) {
    return {1, {}, program + ": " + error.what()};
  }
}

}  // namespace almanac
