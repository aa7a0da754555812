// The browser edition's entry: the page names a program, and its dialogue runs on the page's
// terminal with the same trap and exit statuses as on a real terminal.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "console/console.h"
#include "console/console_error.h"
#include "console/trap.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/year_file_host.h"
#include "monthview/monthview_dialogue.h"
#include "web/embedded_files.h"
#include "web/web_host.h"

namespace almanac {
namespace {

// clang-format off
// The line a terminal program would leave on standard error, for the page to show.
EM_JS(void, page_report, (const char* text), {
  Module.almanacReport(UTF8ToString(text));
});
// clang-format on

// A year file built into the module, in one piece.
PieceSource embedded_year_file(const std::filesystem::path& path) {
  const std::optional<std::string_view> bytes = embedded_file(path.filename().string());
  if (!bytes) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
  return [rest = *bytes]() mutable { return std::exchange(rest, {}); };
}

// halfyear with the year files the module holds, looked for by name in the current directory.
void halfyear_from_embedded_files(Console& console) {
  const std::filesystem::path here[] = {"."};
  halfyear_dialogue(console, [&](ClassNumber class_number) {
    return load_year_file(here, class_number, embedded_year_file);
  });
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
  PageKeyboard keyboard;
  Console console(display, keyboard);
  const RunEnd end = run_trapped(name, [&] { dialogue(console); },
                                 {.keep_screen = [&] { show_last_screen(console); }});
  if (!end.report.empty()) page_report(end.report.c_str());
  return end.status;
}

}  // namespace
}  // namespace almanac

// Runs the named program to its end; the page awaits the exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int almanac_run(const char* name) {
  return almanac::run(name);
}
