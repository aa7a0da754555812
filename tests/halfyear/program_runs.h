// Runs halfyear on keys and collects its pages: the real binary in a given folder with the keys
// on a pipe, or the dialogue on a memory host.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "halfyear_dialogue.h"

namespace almanac {

struct BinaryRun {
  int status = -1;                 // the exit status, or -1 when it did not exit normally
  std::vector<std::string> pages;  // the plain pages from stdout, without their form feeds
  std::string errors;              // all of stderr
};

// Starts the binary with the folder as its current directory, writes the keys to its stdin and
// closes it, and waits for it to end.
BinaryRun run_halfyear(const std::filesystem::path& folder, std::string_view keys);

// The pages the binary would write for the same keys and year files: the screens of a memory
// run, as plain text, each one only when it differs from the one before.
std::vector<std::string> memory_pages(std::string_view keys, const YearFileLoader& load);

}  // namespace almanac
