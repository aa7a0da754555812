// The forms tables and their count rule: the counts no form takes, in the command line's words,
// and each program's examples taken by their own forms and answered.
#include "console/argument_forms.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/argument_answer.h"
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_forms.h"
#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_forms.h"
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_forms.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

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

YearLines generated_file(ClassNumber class_number) {
  return year_file_lines(YearClass::from_number(class_number));
}

TEST(ArgumentForms, EachExampleIsTakenAndAnswered) {
  const CivilDate today{2000, Month{2}, 29};
  struct Program {
    const ProgramInfo* info;
    AnswerForms answers;
  };
  const Program programs[] = {
      {&monthview_forms,
       [&](std::span<const std::string> operands) { return monthview_answer(operands, today); }},
      {&halfyear_forms,
       [&](std::span<const std::string> operands) {
         return halfyear_answer(operands, today, generated_file);
       }},
      {&dayfinder_forms,
       [&](std::span<const std::string> operands) { return dayfinder_answer(operands, today); }},
  };
  for (const Program& program : programs) {
    ASSERT_FALSE(program.info->forms.empty()) << program.info->name;
    for (const ArgumentForm& form : program.info->forms) {
      SCOPED_TRACE(std::string(program.info->name) + " " + std::string(form.example));
      const std::vector<std::string> operands = words_of(form.example);
      EXPECT_EQ(words_of(form.operands).size(), operands.size());
      const AnswerText answer = answer_text(program.info->name, program.answers, operands, true);
      EXPECT_EQ(answer.status, 0) << answer.report;
    }
  }
}

}  // namespace
}  // namespace almanac
