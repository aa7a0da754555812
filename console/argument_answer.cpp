// The line of a refused argument, and the text of an answer.
#include "console/argument_answer.h"

#include <algorithm>
#include <exception>

#include "console/page_text.h"
#include "console/trap.h"

namespace almanac {

namespace {

// The length of the valid UTF-8 character that `text` starts with: 1 to 4, or 0 when its first
// byte is not the start of one (a lone continuation byte, a lead byte that no character has, a
// character cut off, an overlong form or a surrogate).
std::size_t utf8_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string on_one_line(std::string_view text, bool utf8) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = utf8 ? utf8_length(text) : 1;
    const bool c1 = utf8 ? length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0
                         : (byte & 0xE0) == 0x80;
    // A control character is one '?', and so is each byte that is no part of a character.
    if (length == 0 || byte < 32 || byte == 127 || c1) {
      line += '?';
      length = std::max<std::size_t>(length, 1);
    } else {
      line += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return line;
}

ArgumentAnswer refusal(std::string_view argument, std::string_view why) {
  return {{}, (argument.empty() ? "''" : std::string(argument)) + " " + std::string(why)};
}

AnswerText answer_text(std::string_view name, const Answerer& answers, const AnswerRequest& request,
                       bool utf8) {
  try {
    const ArgumentAnswer answer = answers(request);
    if (!answer.refusal.empty()) return {1, {}, message_line(name, answer.refusal, utf8)};
    if (request.mark_today && answer.today) {
      return {0, marked_pages_text(answer.pages, utf8, *answer.today), {}};
    }
    return {0, pages_text(answer.pages, utf8), {}};
  } catch (const std::exception& error) {
    return {1, {}, message_line(name, error.what(), utf8)};
  }
}

}  // namespace almanac
