// Any keys typed into any of the three programs: the dialogue ends normally or through a console
// error (most often the keys running out), and never crashes, hangs or throws anything else.
// The first byte picks the program; the rest are the bytes a pipe would deliver.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/console_error.h"
#include "console/host.h"
#include "console/key_decoder.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "monthview/monthview_dialogue.h"
#include "tools/year_file_text.h"

namespace {

// Keys from the bytes, and a display that shows nothing: the screens of a long run are not kept.
class FuzzHost : public almanac::Display, public almanac::Keyboard {
 public:
  explicit FuzzHost(std::string_view bytes) {
    while (const std::optional<almanac::DecodedKey> key = almanac::decode_key(bytes, true)) {
      keys_.push_back(key->key);
      bytes.remove_prefix(key->used);
    }
  }
  void show(const almanac::Screen&, almanac::Moment) override {}
  std::optional<almanac::Key> next_key() override {
    if (keys_.empty()) return std::nullopt;
    const almanac::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<almanac::Key> keys_;
};

almanac::YearLines generated_file(almanac::ClassNumber class_number) {
  return almanac::year_file_lines(almanac::YearClass::from_number(class_number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzHost host(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  almanac::Console console(host, host);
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
