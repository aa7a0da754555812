// What an answer given as arguments comes to: the pages the dialogue would show for it, or the
// line that names the argument refused and why; and the text a host prints of either.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/today_mark.h"

namespace almanac {

struct ArgumentAnswer {
  std::vector<Screen> pages;
  std::string refusal;             // empty when the answer was accepted
  std::optional<CellRun> today{};  // today's day number, on a month page that shows it
};

// What the command line asks of a program besides the dialogue.
struct AnswerRequest {
  std::span<const std::string> operands;  // in one of the counts the program's forms take
  bool three_months = false;              // the month before and after too (monthview's -3)
  bool mark_today = false;                // today's day number in reverse video
};

// A program's answers to a request.
using Answerer = std::function<ArgumentAnswer(const AnswerRequest& request)>;

struct AnswerText {
  int status = 0;      // 0 the pages; 1 an operand refused, or the answer could not be drawn
  std::string text;    // the pages as trimmed text (page_text.h), for the status 0
  std::string report;  // otherwise the line that says why, "halfyear: 1581 is not a year ...",
                       // with no line end
};

// The answer to the request, as the command line prints it; `name` names the program in the
// line of a refusal. A year file that cannot be read, say, is a report of its own. Today's day
// number is marked only when the request asks for it.
AnswerText answer_text(std::string_view name, const Answerer& answers, const AnswerRequest& request,
                       bool utf8);

// A text as a message shows it, on one line whatever it holds, and with nothing a terminal would
// act on: each control character as '?', the C1 ones too (U+0080..U+009F in UTF-8; outside it
// the bytes 0x80..0x9F, which a terminal may take as 8-bit controls). In UTF-8 each byte that is
// no part of a valid character is a '?' as well.
std::string on_one_line(std::string_view text, bool utf8);

// "1581 is not a year from 1582 to 2100"; an empty argument shows as ''. The line is put on one
// line where it is written, which knows the locale.
ArgumentAnswer refusal(std::string_view argument, std::string_view why);

}  // namespace almanac
