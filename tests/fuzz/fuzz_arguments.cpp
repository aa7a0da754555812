// Any operands given to any of the three programs: the answer is pages or a refusal of one line,
// never both, never a crash or an exception that escapes. The first byte picks the program; the
// rest are the operands, separated by zero bytes as the kernel hands them over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_info.h"
#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_info.h"
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_info.h"
#include "tools/year_file_text.h"

namespace {

almanac::YearLines generated_file(almanac::ClassNumber class_number) {
  return almanac::year_file_lines(almanac::YearClass::from_number(class_number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> operands(1);
  for (const char c : std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)) {
    if (c == '\0') {
      operands.emplace_back();
    } else {
      operands.back() += c;
    }
  }
  // A fixed today, the last day of the last year, so that a run is repeatable.
  const almanac::CivilDate today{2100, almanac::Month{12}, 31};
  // Each program with the counts of operands its forms take: the others never reach it.
  const almanac::ProgramInfo* info = nullptr;
  almanac::Answerer answers;
  switch (data[0] % 3) {
    case 0:
      info = &almanac::monthview_info;
      answers = [&](const almanac::AnswerRequest& given) {
        return almanac::monthview_answer(given.operands, today, given.three_months);
      };
      break;
    case 1:
      info = &almanac::halfyear_info;
      answers = [&](const almanac::AnswerRequest& given) {
        return almanac::halfyear_answer(given.operands, today, generated_file);
      };
      break;
    default:
      info = &almanac::dayfinder_info;
      answers = [&](const almanac::AnswerRequest& given) {
        return almanac::dayfinder_answer(given.operands, today);
      };
      break;
  }
  if (!almanac::operand_count_mistake(*info, operands).empty()) return 0;
  // Called directly, so that an exception escapes as the fault it is: answer_text would report it.
  const almanac::ArgumentAnswer answer = answers({operands});
  if (answer.pages.empty() == answer.refusal.empty()) std::abort();
  // The refusal's line as the program writes it, in either glyph form, is one line.
  const bool utf8 = data[0] % 2 == 0;
  const almanac::AnswerText printed = almanac::answer_text(info->name, answers, {operands}, utf8);
  if ((printed.status == 0) != answer.refusal.empty()) std::abort();
  if (printed.report.find('\n') != std::string::npos) std::abort();
  return 0;
}
