// Any keys typed into any of the three programs: the dialogue ends normally or through a console
// error (most often the keys running out), and never crashes, hangs or throws anything else.
// The first byte picks the program; the rest are the bytes a pipe would deliver.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/console_error.h"
#include "console/host.h"
#include "console/memory_host.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "monthview/monthview_dialogue.h"
#include "tools/year_file_text.h"

namespace {

// A display that shows nothing: the screens of a long run are not kept.
class Unseen : public almanac::Display {
 public:
  void show(const almanac::Screen&, almanac::Moment) override {}
};

almanac::YearLines generated_file(almanac::ClassNumber class_number) {
  return almanac::year_file_lines(almanac::YearClass::from_number(class_number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  almanac::MemoryHost keys;
  keys.feed(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  Unseen display;
  almanac::Console console(display, keys);
  try {
    switch (data[0] % 3) {
      case 0:
        almanac::monthview_dialogue(console);
        break;
      case 1:
        almanac::halfyear_dialogue(console, generated_file);
        break;
      default:
        almanac::dayfinder_dialogue(console);
        break;
    }
  } catch (const almanac::ConsoleError&) {
  }
  return 0;
}
