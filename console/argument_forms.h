// A program's info and its forms table: the ways it takes its answers as arguments, which the
// command line's --help shows and both hosts count operands by. Pure data, written once in each
// program's library.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace almanac {

// One way to give the answers as arguments; its words count the operands it takes.
struct ArgumentForm {
  std::string_view operands;  // "YEAR MONTH"
  std::string_view gives;     // "the month page"
  std::string_view example;   // "2000 feb"
};

// A program's info: its name and summary, its forms table, and the options it takes besides.
struct ProgramInfo {
  std::string_view name;                  // "monthview"
  std::string_view summary;               // one line for --help
  std::span<const ArgumentForm> forms{};  // none: the program takes no operands
  std::string_view operand_notes{};       // what the operands may be, for --help
  bool three_months = false;              // takes -3: the months before and after as well
  bool marks_today = false;               // takes --color: today's day number marked
};

// What is wrong with a count of operands that no form takes, as the command line words it:
// "extra operand '3'", "missing operand after 'jan'"; empty when a form takes it, and for no
// operands, which ask for the dialogue. The operands stand as given: the host puts the text on
// one line.
std::string operand_count_mistake(const ProgramInfo& info, std::span<const std::string> operands);

}  // namespace almanac
