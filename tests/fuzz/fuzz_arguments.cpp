// Any operands given to any of the three programs: the answer is pages or a refusal of one line,
// never both, never a crash or an exception. The first byte picks the program; the rest are the
// operands, separated by zero bytes as the kernel hands them over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/page_text.h"
#include "dayfinder/dayfinder_arguments.h"
#include "halfyear/halfyear_arguments.h"
#include "monthview/monthview_arguments.h"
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
  almanac::ArgumentAnswer answer;
  // Each program with the counts of operands its forms take.
  switch (data[0] % 3) {
    case 0:
      if (operands.size() > 2) return 0;
      answer = almanac::monthview_answer(operands, today);
      break;
    case 1:
      if (operands.size() != 1) return 0;
      answer = almanac::halfyear_answer(operands, today, generated_file);
      break;
    default:
      if (operands.size() != 1 && operands.size() != 3) return 0;
      answer = almanac::dayfinder_answer(operands, today);
      break;
  }
  if (answer.pages.empty() == answer.refusal.empty()) std::abort();
  if (answer.refusal.find('\n') != std::string::npos) std::abort();
  static_cast<void>(almanac::pages_text(answer.pages, data[0] % 2 == 0));
  return 0;
}
