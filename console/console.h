// The text console: every program writes, positions, colours and asks through it. It keeps the
// screen model, its own or one it is given, and drives a display and a keyboard; it does no I/O
// of its own.
//
// Output lands at the cursor. Writing into column 80 wraps at once to column 1 of the next line;
// a line end on row 24 or 25 scrolls rows 1..24 up and leaves row 25 alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/screen.h"

namespace almanac {

class Console {
 public:
  Console(Display& display, Keyboard& keyboard);
  // A console that draws on `screen`, kept by the caller, from the screen as it stands.
  Console(Display& display, Keyboard& keyboard, Screen& screen);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  const Screen& screen() const { return *screen_; }
  // Goes on drawing on `screen`, kept by the caller, from the screen as it stands there.
  void draw_on(Screen& screen) { screen_ = &screen; }

  void clear_screen();
  // Throws the illegal-function-call error unless 1 <= row <= 25 and 1 <= col <= 80.
  void move_to(int row, int col);
  // fg 0..31 (16 and up blink), bg 0..15 of which only the three low bits count. The foreground
  // is checked and applied before the background is checked.
  void set_colours(int fg, int bg);
  void put_text(std::string_view s);
  void put_number(float x);
  void new_line() { line_end(); }
  void tab_to(int col);
  // move_to, put_text, new_line: one line of text at its place.
  void put_line_at(int row, int col, std::string_view text);

  // Waits for one key, not echoed: its character code, or 0 for a key that has none.
  char read_key();
  // Writes the prompt and "? ", edits a line at the cursor until Enter, ends the line and
  // returns the line as typed.
  std::string read_line(std::string_view prompt);
  // read_line with the text-field rule applied.
  std::string read_text_field(std::string_view prompt);

  // Shows the screen as it stands while the program works on without waiting for a key, so a
  // message such as "one moment" reaches the user before the work starts.
  void show_busy() { display_.show(*screen_, Moment::busy); }
  // Shows the screen as it stands, with the cursor, for the last time.
  void end_program();

 private:
  void put_char(std::uint8_t code);
  void line_end();
  void erase_back();
  Key wait_key(Moment moment);

  Display& display_;
  Keyboard& keyboard_;
  std::optional<Screen> own_screen_;  // none for a console drawing on a screen it was given
  Screen* screen_;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace almanac
