// The probe's dialogue, over the real opening sequence and fields.
#include "tests/terminal/probe_dialogue.h"

#include "console/opening.h"
#include "monthview/title_lines.h"

namespace almanac {

// Asks for a text field and a key on each pass and echoes both, so the output shows what was read;
// the colour is settled once, before the loop.
void probe_dialogue(Console& console) {
  const int colour = begin_program(console);
  for (;;) {
    draw_title_screen(console, colour, monthview_title_lines);
    console.move_to(7, 35);
    const std::string name = console.read_text_field("NAME");
    console.move_to(9, 35);
    console.put_text("GOT [" + name + "]");
    console.move_to(10, 35);
    console.put_text("KEY? ");
    const char key = console.read_key();
    console.put_text("CODE");
    // Going through unsigned char keeps bytes from 128 up positive: 0xE9 gives 233.
    console.put_number(static_cast<float>(static_cast<unsigned char>(key)));
    console.move_to(12, 35);
    console.put_text("AGAIN? (Y/N/E)");
    const char again = console.read_key();
    // Row 26 lies below the 25-row screen.
    if (again == 'E' || again == 'e') console.move_to(26, 1);
    if (again != 'Y' && again != 'y') break;
  }
  console.clear_screen();
  console.end_program();
}

}  // namespace almanac
