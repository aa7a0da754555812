// The browser edition's entry: the page names a program, and its dialogue runs on the page's
// terminal with the same trap and exit statuses as on a real terminal.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "console/console.h"
#include "console/console_error.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "halfyear/year_file_host.h"
#include "monthview/monthview_dialogue.h"
#include "web/web_host.h"

namespace almanac {
namespace {

// clang-format off
// The line a terminal program would leave on standard error, for the page to show.
EM_JS(void, page_report, (const char* text), {
  Module.almanacReport(UTF8ToString(text));
});
// clang-format on

// A file of the virtual file system, piece by piece. Its files are in memory: a read never
// waits, so there is no keyboard to watch meanwhile.
PieceSource file_in_memory(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category());
  const std::shared_ptr<int> file(new int(fd), [](const int* held) {
    ::close(*held);
    delete held;
  });
  auto buffer = std::make_shared<std::array<char, 4096>>();
  return [file, buffer]() -> std::string_view {
    const ssize_t got = ::read(*file, buffer->data(), buffer->size());
    if (got < 0) throw std::system_error(errno, std::generic_category());
    return {buffer->data(), static_cast<std::size_t>(got)};
  };
}

// The year files are embedded in the virtual file system's current directory.
void halfyear_from_embedded_files(Console& console) {
  const std::filesystem::path here[] = {"."};
  halfyear_dialogue(console, [&](ClassNumber class_number) {
    return load_year_file(here, class_number, file_in_memory);
  });
}

std::function<void(Console&)> dialogue_named(std::string_view name) {
  if (name == "monthview") return monthview_dialogue;
  if (name == "halfyear") return halfyear_from_embedded_files;
  if (name == "dayfinder") return dayfinder_dialogue;
  return {};
}

int status_of(const ConsoleError& error) {
  switch (error.kind()) {
    case ConsoleError::Kind::interrupted:
      return 130;
    default:
      return 1;
  }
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
  try {
    dialogue(console);
    return 0;
  } catch (const ConsoleError& error) {
    show_last_screen(console);
    if (error.kind() != ConsoleError::Kind::interrupted) {
      page_report((std::string(name) + ": " + error.what()).c_str());
    }
    return status_of(error);
  } catch (const std::exception& error) {
    show_last_screen(console);
    page_report((std::string(name) + ": " + error.what()).c_str());
    return 1;
  }
}

}  // namespace
}  // namespace almanac

// Runs the named program to its end; the page awaits the exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int almanac_run(const char* name) {
  return almanac::run(name);
}
