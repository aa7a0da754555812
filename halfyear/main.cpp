// halfyear: a Gregorian year from 1583 to 2100 on two pages of six months, from the year files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/halfyear_info.h"
#include "halfyear/year_file_folders.h"
#include "halfyear/year_file_host.h"
#include "terminal/file_bytes.h"
#include "terminal/local_date.h"
#include "terminal/program.h"

int main(int argc, char** argv) {
  using namespace almanac;
  struct Search {
    std::string_view argv0;
    // Found when a year file is first needed, and kept: --help, a refusal or a dialogue left
    // before its first year needs none.
    std::optional<std::vector<std::string>> folders;
  } search{argc > 0 ? argv[0] : "", {}};
  // In the dialogue a wait for a year file watches the keyboard for Ctrl-C; answers printed from
  // the command line leave the terminal as it is, so its Ctrl-C is a signal there. Two pointers
  // are all the loader holds, so that it fits in the std::function without a heap block.
  const auto loader = [&search](InputWatch* watch) -> YearFileLoader {
    return [&search, watch](ClassNumber class_number) {
      if (!search.folders) search.folders = year_file_folders(search.argv0);
      return load_year_file(*search.folders, class_number, file_opener(watch));
    };
  };
  return run_program(
      halfyear_info, argc, argv,
      [&](Console& console, InputWatch& watch) { halfyear_dialogue(console, loader(&watch)); },
      [&](const AnswerRequest& request) {
        return halfyear_answer(request.operands, local_date_for(request), loader(nullptr));
      });
}
