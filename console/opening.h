// The opening sequence shared by the three programs: the colour question once per run, then a
// framed title screen at the start of every pass.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace almanac {

struct TitleLine {
  int row;
  int col;
  std::string_view text;
};

// Writes a yes-or-no question at its place and reads one key, not echoed: true for "Y" or "y",
// false for any other key.
bool ask_yes_no(Console& console, int row, int col, std::string_view question);

// Asks "DO YOU HAVE A COLOR MONITOR? (Y/N)": 4 (red) after Y or y, 3 (cyan) after any other key.
int ask_colour(Console& console);

// hide_key_line, set_error_trap, ask_colour; returns the colour_choice.
int begin_program(Console& console);

// Clears the screen, draws the frame and graphic in colour_choice and the title lines in cyan.
// Returns with the colours 3 on black and the cursor at row 20, column 1.
void draw_title_screen(Console& console, int colour_choice, std::span<const TitleLine> title_lines);

}  // namespace almanac
