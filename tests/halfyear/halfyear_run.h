// The pages halfyear writes in a pipe for these keys, from the dialogue on a memory host with
// the year files handed over by the loader.
#pragma once

#include <string>
#include <string_view>

#include "halfyear/halfyear_dialogue.h"
#include "tests/support/dialogue_run.h"

namespace almanac {

inline std::string halfyear_pages(std::string_view keys, const YearFileLoader& load) {
  const DialogueRun run =
      run_dialogue([&](Console& console) { halfyear_dialogue(console, load); }, keys);
  return plain_pages(run.host.waits());
}

}  // namespace almanac
