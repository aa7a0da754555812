// Runs a program's dialogue on a memory host, ending a run whose keys run out as the program's
// trap does: the screen as it stands is shown once more.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/memory_host.h"
#include "console/plain_display.h"  // the pipe tests compare a run's pages with plain_pages
#include "console/screen.h"
#include "tests/support/screen_text.h"  // the dialogue tests read their screens with it

namespace almanac {

using Dialogue = std::function<void(Console&)>;

struct DialogueRun {
  MemoryHost host;
  bool normal_end = false;  // the dialogue returned; false when the keys ran out
};

// Any console error other than the end of the keys goes on to the test. run_dialogue_on runs on
// a host of the caller's and says whether the dialogue returned.
bool run_dialogue_on(MemoryHost& host, const Dialogue& dialogue);
DialogueRun run_dialogue(const Dialogue& dialogue, MemoryHost host);
inline DialogueRun run_dialogue(const Dialogue& dialogue, std::string_view keys) {
  return run_dialogue(dialogue, MemoryHost(keys));
}

}  // namespace almanac
