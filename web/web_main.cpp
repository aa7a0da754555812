// The browser edition's entry: the page names a program, and its dialogue runs on the page's
// terminal with the same trap and exit statuses as on a real terminal; or the page's address
// gives a program's operands, and the page shows what the command line prints for them.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "calendar/today_argument.h"
#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "console/console.h"
#include "console/console_error.h"
#include "console/trap.h"
#include "dayfinder/dayfinder_arguments.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "dayfinder/dayfinder_info.h"
#include "halfyear/halfyear_arguments.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/halfyear_info.h"
#include "halfyear/year_file_host.h"
#include "monthview/monthview_arguments.h"
#include "monthview/monthview_dialogue.h"
#include "monthview/monthview_info.h"
#include "web/embedded_files.h"
#include "web/web_host.h"

namespace almanac {
namespace {

// clang-format off
// The line a terminal program would leave on standard error, for the page to show.
EM_JS(void, page_report, (const char* text), {
  Module.almanacReport(UTF8ToString(text));
});
// What the command line would print for an answer given by address, as its bytes.
EM_JS(void, page_answer, (const char* text, int size), {
  Module.almanacAnswer(HEAPU8.slice(text, text + size));
});
// Today on the page's local clock, as year * 10000 + month * 100 + day.
EM_JS(int, page_today, (), {
  const now = new Date();
  return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});
// clang-format on

// A year file built into the module, in one piece.
PieceSource embedded_year_file(const std::string& path, std::error_code& error) {
  const std::optional<std::string_view> bytes = embedded_file(path.substr(path.rfind('/') + 1));
  if (!bytes) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  return [rest = *bytes]() mutable { return std::exchange(rest, {}); };
}

// Today for the operands that name it, read once for each answer.
CivilDate today_on_page() {
  const int packed = page_today();
  return {packed / 10000, Month{packed / 100 % 100}, packed % 100};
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

std::function<void(Console&)> dialogue_named(std::string_view name) {
  if (name == "monthview") return monthview_dialogue;
  if (name == "halfyear") return halfyear_from_embedded_files;
  if (name == "dayfinder") return dayfinder_dialogue;
  return {};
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
  const std::function<void(Console&)> dialogue = dialogue_named(name);
  if (!dialogue) {
    page_report(("no program named " + std::string(name)).c_str());
    return 2;
  }
  PageDisplay display;
  PageKeyboard keyboard(display);
  Console console(display, keyboard);
  const RunEnd end = run_trapped(name, [&] { dialogue(console); },
                                 {.keep_screen = [&] { show_last_screen(console); }});
  if (!end.report.empty()) page_report(end.report.c_str());
  return end.status;
}

// A program's info, paired with its answers on the page's clock and files.
struct PageAnswers {
  const ProgramInfo* info = nullptr;
  Answerer answers;
};

PageAnswers page_answers_named(std::string_view name) {
  if (name == "monthview") {
    return {&monthview_info, [](const AnswerRequest& request) {
              return monthview_answer(request.operands, today_on_page());
            }};
  }
  if (name == "halfyear") {
    return {&halfyear_info, [](const AnswerRequest& request) {
              return halfyear_answer(request.operands, today_on_page(), embedded_year_lines);
            }};
  }
  if (name == "dayfinder") {
    return {&dayfinder_info, [](const AnswerRequest& request) {
              return dayfinder_answer(request.operands, today_on_page());
            }};
  }
  return {};
}

struct PrintedAnswer {
  int status;
  std::string text;
};

// What the command line prints for the operands, and its exit status: the pages (0), or the
// line it writes on standard error for a refused operand (1) or a count no form takes (2).
PrintedAnswer printed_answer(std::string_view name, std::span<const std::string> operands) {
  const PageAnswers program = page_answers_named(name);
  if (!program.info) return {2, "no program named " + on_one_line(name, true) + "\n"};
  if (const std::string mistake = operand_count_mistake(*program.info, operands);
      !mistake.empty()) {
    return {2, std::string(name) + ": " + on_one_line(mistake, true) + "\n"};
  }
  const AnswerText answer = answer_text(name, program.answers, {operands}, true);
  if (answer.status != 0) return {answer.status, answer.report + "\n"};
  return {0, answer.text};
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
  almanac::page_answer(answer.text.data(), static_cast<int>(answer.text.size()));
  return answer.status;
}
