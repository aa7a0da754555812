// The browser edition's entry: the page names a program, and its dialogue runs on the page's
// terminal with the same trap and exit statuses as on a real terminal; or the page's address
// gives a program's operands, and the page shows what the command line prints for them.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "console/console.h"
#include "console/console_error.h"
#include "console/trap.h"
#include "web/page_meaning.h"
#include "web/page_programs.h"
#include "web/web_host.h"

namespace almanac {
namespace {

// clang-format off
// The line a terminal program would leave on standard error, for the page to show.
EM_JS(void, page_report, (const char* text), {
  Module.almanacReport(UTF8ToString(text));
});
// What the command line would print for an answer given by address, as its bytes, and what its
// pages mean, as JSON: {"years":[1582,2100],"pages":[...]}, with the program's years
// (page_programs.h) and each page's meaning (page_meaning.h).
EM_JS(void, page_answer, (const char* text, int size, const char* meaning), {
  Module.almanacAnswer(HEAPU8.slice(text, text + size), UTF8ToString(meaning));
});
// Today on the page's local clock, as year * 10000 + month * 100 + day.
EM_JS(int, page_today, (), {
  const now = new Date();
  return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});
// clang-format on

// Today for the operands that name it, read once for each answer.
CivilDate today_on_page() {
  const int packed = page_today();
  return {packed / 10000, Month{packed / 100 % 100}, packed % 100};
}

// The screen shown as it stands when the trap ends a run.
void show_last_screen(Console& console) {
  try {
    console.end_program();
  } catch (const ConsoleError&) {
    // Nothing more can be shown; the end goes on.
  }
}

int run(std::string_view name) {
  const PageProgram* program = page_program_named(name);
  if (!program) {
    page_report(("no program named " + std::string(name)).c_str());
    return 2;
  }
  PageDisplay display;
  PageKeyboard keyboard(display);
  Console console(display, keyboard);
  const RunEnd end = run_trapped([&] { program->dialogue(console); },
                                 {.keep_screen = [&] { show_last_screen(console); }});
  if (!end.report.empty()) page_report(message_line(name, end.report, true).c_str());
  return end.status;
}

struct PrintedAnswer {
  int status;
  std::string text;
  std::string meaning;  // of the pages, for the status 0
};

std::string answer_meaning(const PageProgram& program, std::span<const Screen> pages) {
  std::string json = "{\"years\":[" + std::to_string(program.years.first) + "," +
                     std::to_string(program.years.last) + "],\"pages\":[";
  for (const Screen& page : pages) {
    if (json.back() != '[') json += ',';
    json += meaning_json(page_meaning(page));
  }
  return json + "]}";
}

// What the command line prints for the operands, and its exit status: the pages (0), or the
// line it writes on standard error for a refused operand (1) or a count no form takes (2).
PrintedAnswer printed_answer(std::string_view name, std::span<const std::string> operands) {
  const PageProgram* program = page_program_named(name);
  if (!program) return {2, "no program named " + on_one_line(name, true) + "\n", {}};
  if (const std::string mistake = operand_count_mistake(program->info, operands);
      !mistake.empty()) {
    return {2, message_line(name, mistake, true) + "\n", {}};
  }
  std::vector<Screen> pages;
  const Answerer answers = [&](const AnswerRequest& request) {
    ArgumentAnswer answer = program->answer(request.operands, today_on_page());
    pages = answer.pages;
    return answer;
  };
  const AnswerText answer = answer_text(name, answers, {operands}, true);
  if (answer.status != 0) return {answer.status, answer.report + "\n", {}};
  return {0, answer.text, answer_meaning(*program, pages)};
}

}  // namespace
}  // namespace almanac

// Runs the named program to its end; the page awaits the exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int almanac_run(const char* name) {
  return almanac::run(name);
}

// The answer the command line gives for `count` operands, each ended by a NUL byte as in argv:
// its text goes to the page, its exit status comes back.
extern "C" EMSCRIPTEN_KEEPALIVE int almanac_answer(const char* name, const char* operands,
                                                   int count) {
  std::vector<std::string> words;
  for (const char* word = operands; count-- > 0; word += words.back().size() + 1) {
    words.emplace_back(word);
  }
  const almanac::PrintedAnswer answer = almanac::printed_answer(name, words);
  almanac::page_answer(answer.text.data(), static_cast<int>(answer.text.size()),
                       answer.meaning.c_str());
  return answer.status;
}

// The programs' names and forms, as JSON (page_programs.h), for the page's scripts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* almanac_programs() {
  static const std::string json = almanac::programs_json();
  return json.c_str();
}
