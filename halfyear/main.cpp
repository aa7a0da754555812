// halfyear: a Gregorian year from 1583 to 2100 on two pages of six months, from the year files.
#include <vector>

#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/year_file_host.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  const std::vector<std::filesystem::path> folders = year_file_folders(argc > 0 ? argv[0] : "");
  const YearFileLoader load = [&](ClassNumber class_number) {
    return load_year_file(folders, class_number.number());
  };
  const ProgramInfo info{
      .name = "halfyear",
      .summary = "shows a year from 1583 to 2100 on two pages of six months",
      .forms = {{"YEAR", "the two pages, January to June first", "1990"}},
  };
  return run_program(
      info, argc, argv, [&](Console& console) { halfyear_dialogue(console, load); },
      [&](std::span<const std::string> operands) { return halfyear_answer(operands, load); });
}
