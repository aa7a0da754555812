// Running a dialogue on a memory host, and views of the screens it showed.
#include "tests/support/dialogue_run.h"

#include <utility>

#include "console/console_error.h"
#include "tests/support/screen_fixture.h"

namespace almanac {

DialogueRun run_dialogue(const Dialogue& dialogue, MemoryHost host) {
  DialogueRun run{std::move(host)};
  Console console(run.host, run.host);
  try {
    dialogue(console);
    run.normal_end = true;
  } catch (const ConsoleError& error) {
    if (error.kind() != ConsoleError::Kind::input_ended) throw;
    console.end_program();
  }
  return run;
}

std::string plain_pages(const std::vector<Screen>& screens) {
  std::string pages;
  std::string last;
  for (const Screen& screen : screens) {
    const std::string page = screen_text(screen);
    if (page == last) continue;
    pages += page + "\f\n";
    last = page;
  }
  return pages;
}

}  // namespace almanac
