// Running a dialogue on a memory host, and views of the screens it showed.
#include "tests/support/dialogue_run.h"

#include <utility>

#include "console/console_error.h"

namespace almanac {

bool run_dialogue_on(MemoryHost& host, const Dialogue& dialogue) {
  Console console(host, host);
  try {
    dialogue(console);
    return true;
  } catch (const ConsoleError& error) {
    if (error.kind() != ConsoleError::Kind::input_ended) throw;
    console.end_program();
    return false;
  }
}

DialogueRun run_dialogue(const Dialogue& dialogue, MemoryHost host) {
  DialogueRun run{std::move(host)};
  run.normal_end = run_dialogue_on(run.host, dialogue);
  return run;
}

}  // namespace almanac
