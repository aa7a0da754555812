// The page's programs, in one table: each with its program info (its name and the forms of its
// answers by address), its dialogue in the page's terminal, its answers by address, and the years
// those answers lie in. The page's scripts read the names and forms from the module.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calendar/today_argument.h"
#include "calendar/year_range.h"
#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "console/console.h"

namespace almanac {

struct PageProgram {
  const ProgramInfo& info;
  void (*dialogue)(Console& console);
  ArgumentAnswer (*answer)(std::span<const std::string> operands, CivilDate today);
  YearRange years;
};

std::span<const PageProgram> page_programs();

// nullptr for a name no program has.
const PageProgram* page_program_named(std::string_view name);

// [{"name":"monthview","forms":[{"operands":"YEAR MONTH","gives":"the month page",
// "example":"2000 feb"},...]},...]
std::string programs_json();

}  // namespace almanac
