// The page's programs, with the year files built into the module for halfyear.
#include "web/page_programs.h"

#include <array>
#include <optional>
#include <system_error>
#include <utility>

#include "calendar/year_class.h"
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "dayfinder/dayfinder_info.h"
#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/halfyear_info.h"
#include "halfyear/year_file_host.h"
#include "monthview/month_answer.h"
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_dialogue.h"
#include "monthview/monthview_info.h"
#include "web/embedded_files.h"
#include "web/json_text.h"

namespace almanac {
namespace {

// A year file built into the module, in one piece.
PieceSource embedded_year_file(const std::string& path, std::error_code& error) {
  const std::optional<std::string_view> bytes = embedded_file(path.substr(path.rfind('/') + 1));
  if (!bytes) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  return [rest = *bytes]() mutable { return std::exchange(rest, {}); };
}

// The year lines of a class, from the year files the module holds, looked for by name in the
// current directory.
YearLines embedded_year_lines(ClassNumber class_number) {
  const std::string here[] = {"."};
  return load_year_file(here, class_number, embedded_year_file);
}

void halfyear_from_embedded_files(Console& console) {
  halfyear_dialogue(console, embedded_year_lines);
}

ArgumentAnswer halfyear_from_embedded_answer(std::span<const std::string> operands,
                                             CivilDate today) {
  return halfyear_answer(operands, today, embedded_year_lines);
}

// The page has no -3: one page for each month named.
ArgumentAnswer monthview_page_answer(std::span<const std::string> operands, CivilDate today) {
  return monthview_answer(operands, today);
}

const std::array<PageProgram, 3> programs{{
    {monthview_info, monthview_dialogue, monthview_page_answer, monthview_years},
    {halfyear_info, halfyear_from_embedded_files, halfyear_from_embedded_answer, listed_years},
    {dayfinder_info, dayfinder_dialogue, dayfinder_answer, listed_years},
}};

}  // namespace

std::span<const PageProgram> page_programs() {
  return programs;
}

const PageProgram* page_program_named(std::string_view name) {
  for (const PageProgram& program : programs) {
    if (program.info.name == name) return &program;
  }
  return nullptr;
}

std::string programs_json() {
  std::string json = "[";
  for (const PageProgram& program : programs) {
    if (json.back() != '[') json += ',';
    json += "{\"name\":" + json_string(program.info.name) + ",\"forms\":[";
    for (const ArgumentForm& form : program.info.forms) {
      if (json.back() != '[') json += ',';
      json += "{\"operands\":" + json_string(form.operands) +
              ",\"gives\":" + json_string(form.gives) +
              ",\"example\":" + json_string(form.example) + "}";
    }
    json += "]}";
  }
  json += ']';
  return json;
}

}  // namespace almanac
