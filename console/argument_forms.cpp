// The count rule of the forms table.
#include "console/argument_forms.h"

#include <algorithm>
#include <cstddef>

namespace almanac {
namespace {

std::size_t word_count(std::string_view text) {
  std::size_t words = 0;
  bool in_word = false;
  for (const char c : text) {
    // Counts a word at its first character, so a run of spaces separates only once.
    if (c != ' ' && !in_word) ++words;
    in_word = c != ' ';
  }
  return words;
}

}  // namespace

std::string operand_count_mistake(const ProgramInfo& info, std::span<const std::string> operands) {
  if (operands.empty()) return {};
  std::size_t most = 0;
  for (const ArgumentForm& form : info.forms) {
    const std::size_t count = word_count(form.operands);
    if (count == operands.size()) return {};
    most = std::max(most, count);
  }
  // With forms of one and two words, three operands give most = 2, and index 2 names the third.
  if (operands.size() > most) return "extra operand '" + operands[most] + "'";
  // Also reached for a count between two forms; back() is valid because no operands returned
  // early.
  return "missing operand after '" + operands.back() + "'";
}

}  // namespace almanac
