// The count rule of the forms tables: which counts of operands no form takes, in the command
// line's words.
#include "console/argument_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace almanac {
namespace {

TEST(ArgumentForms, CountsTheOperandsByTheWordsOfTheForms) {
  // One form of a word and one of three, with blanks around and between the words.
  constexpr ArgumentForm forms[] = {{" YEAR ", "", ""}, {"YEAR  MONTH DAY", "", ""}};
  const ProgramInfo one_or_three{.name = "p", .summary = "", .forms = forms};
  const ProgramInfo none{.name = "p", .summary = ""};
  struct Case {
    const ProgramInfo* info;
    std::vector<std::string> operands;
    std::string mistake;
  };
  const Case cases[] = {
      {&one_or_three, {}, ""},
      {&one_or_three, {"1989"}, ""},
      {&one_or_three, {"1989", "jul", "4"}, ""},
      {&one_or_three, {"1989", "jul"}, "missing operand after 'jul'"},
      {&one_or_three, {"1989", "jul", "4", "x", "y"}, "extra operand 'x'"},
      {&one_or_three, {"1989", ""}, "missing operand after ''"},
      {&none, {"a\tb"}, "extra operand 'a\tb'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.operands));
    EXPECT_EQ(operand_count_mistake(*c.info, c.operands), c.mistake);
  }
}

}  // namespace
}  // namespace almanac
