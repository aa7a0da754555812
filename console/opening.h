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

// Clears the screen and asks "DO YOU HAVE A COLOR MONITOR? (Y/N)": the colour_choice is 4 (red)
// after Y or y, 3 (cyan) after any other key.
int begin_program(Console& console);

// Clears the screen, draws the frame and graphic in colour_choice and the title lines in cyan.
// Returns with the colours 3 on black and the cursor at row 20, column 1.
void draw_title_screen(Console& console, int colour_choice, std::span<const TitleLine> title_lines);

}  // namespace almanac
