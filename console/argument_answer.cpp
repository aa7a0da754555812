// The line of a refused argument, and the text of an answer.
#include "console/argument_answer.h"

#include <exception>

#include "console/page_text.h"

namespace almanac {

std::string on_one_line(std::string_view text, bool utf8) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = utf8 ? byte == 0xC2 && i + 1 < text.size() &&
                               (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80
                         : (byte & 0xE0) == 0x80;
    if (c1 && utf8) ++i;  // the character's second byte
    line += byte < 32 || byte == 127 || c1 ? '?' : text[i];
  }
  return line;
}

ArgumentAnswer refusal(std::string_view argument, std::string_view why) {
  return {{}, (argument.empty() ? "''" : std::string(argument)) + " " + std::string(why)};
}

AnswerText answer_text(std::string_view name, const Answerer& answers, const AnswerRequest& request,
                       bool utf8) {
  const std::string program(name);
  try {
    const ArgumentAnswer answer = answers(request);
    if (!answer.refusal.empty()) return {1, {}, program + ": " + on_one_line(answer.refusal, utf8)};
    if (request.mark_today && answer.today) {
      return {0, marked_pages_text(answer.pages, utf8, *answer.today), {}};
    }
    return {0, pages_text(answer.pages, utf8), {}};
  } catch (const std::exception& error) {
    return {1, {}, program + ": " + on_one_line(error.what(), utf8)};
  }
}

}  // namespace almanac
