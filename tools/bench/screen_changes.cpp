// The dialogues behind a recording display. Each change is picked out by what its screen shows
// (the first screen that holds a text), so the list keeps up with the dialogues' own steps.
#include "tools/bench/screen_changes.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "console/console.h"
#include "console/console_error.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "dayfinder/dayfinder_dialogue.h"
#include "halfyear/halfyear_dialogue.h"
#include "monthview/monthview_dialogue.h"
#include "terminal/terminal_display.h"
#include "tools/year_file_text.h"

namespace almanac {
namespace {

// One call of show. `start` is the terminal's state before the call and `bytes` what that call
// alone added to the sink.
struct Shown {
  Screen screen;
  Moment moment;
  TerminalState start;
  std::string bytes;
};

// Every show, with the bytes it cost and the terminal's state before it.
class RecordingDisplay : public Display {
 public:
  void show(const Screen& screen, Moment moment) override {
    // The sink gathers the output of the whole run, so its length here marks where this show's
    // bytes begin: if it goes from 500 to 620, the last 120 are kept.
    const std::size_t before = sink_.text.size();
    display_.show(screen, moment);
    // Copied before known_ is overwritten: it still holds what the display knew after the previous
    // show. The first show gets a default TerminalState.
    const TerminalState start = known_;
    known_ = display_.known();
    shows_.push_back({screen, moment, start, sink_.text.substr(before)});
  }
  const std::vector<Shown>& shows() const { return shows_; }

 private:
  std::vector<Shown> shows_;
  // Declared ahead of display_, which is built on it: members are built in this order and
  // destroyed in reverse, so the sink outlives the display.
  StringSink sink_;
  TerminalDisplay display_{sink_,
                           [] {
                             return WindowSize{Screen::rows, Screen::cols};
                           },
                           "bench", true};
  TerminalState known_;
};

std::vector<Shown> run(const std::function<void(Console&)>& dialogue, std::string_view keys) {
  RecordingDisplay display;
  MemoryHost keyboard(keys);
  Console console(display, keyboard);
  dialogue(console);
  return display.shows();
}

// Rows are searched one at a time, so a text that runs over a row's end is not found.
bool holds(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= Screen::rows; ++row) {
    if (screen_row_utf8(screen, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// The change to the first show that matches, from the show before it.
ScreenChange change_to(const std::vector<Shown>& shows, std::string name,
                       const std::function<bool(const Shown&)>& is_it) {
  // Starts at 1 because a change needs a screen before it; a match on the very first show is
  // passed over.
  for (std::size_t i = 1; i < shows.size(); ++i) {
    if (!is_it(shows[i])) continue;
    // The state comes from show i itself, since each Shown carries the state before it; that of i
    // - 1 would be one show too old.
    return {std::move(name), shows[i - 1].screen, shows[i].screen, shows[i].start, shows[i].bytes};
  }
  throw std::logic_error("no screen for " + name);
}

// The returned function keeps only a view of the text, so the characters must outlive it; the
// callers here pass literals.
std::function<bool(const Shown&)> waits_with(std::string_view text) {
  return [text](const Shown& s) { return s.moment == Moment::wait && holds(s.screen, text); };
}

}  // namespace

std::vector<ScreenChange> dialogue_screen_changes() {
  std::vector<ScreenChange> changes;
  const std::vector<Shown> month = run(monthview_dialogue, "n2000\rjan\rn");
  changes.push_back(change_to(month, "title screen", waits_with("PLEASE ENTER YEAR")));
  changes.push_back(
      change_to(month, "one echoed key", [](const Shown& s) { return s.moment == Moment::echo; }));
  changes.push_back(change_to(month, "month page", waits_with("REPEAT OPERATION")));

  const std::vector<Shown> half = run(
      [](Console& console) {
        halfyear_dialogue(console, [](ClassNumber class_number) {
          return year_file_lines(YearClass::from_number(class_number));
        });
      },
      "n1990\r n");
  changes.push_back(change_to(half, "halfyear page 1", waits_with("PRESS SPACE BAR")));
  changes.push_back(change_to(half, "page 2 over page 1", waits_with("REPEAT OPERATION")));

  const std::vector<Shown> day = run(dayfinder_dialogue, "n1989\rjul\r4\rn");
  changes.push_back(change_to(day, "dayfinder result", waits_with(" is on ")));
  return changes;
}

ChangeBounds bounds_of(const ScreenChange& change) {
  // With a non-null `from`, only the cells that look different count towards the glyph bytes.
  return {change.bytes.size(), changed_glyph_bytes(&change.from, change.to, true),
          least_bytes(&change.from, change.to, change.start, true)};
}

}  // namespace almanac
