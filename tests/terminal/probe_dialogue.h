// The dialogue of the terminal probe: the opening sequence, a text field, a key, and a choice
// to go again, to end, or to make an illegal function call.
#pragma once

#include "console/console.h"

namespace almanac {

// Per pass: the title screen, "NAME? " at row 7, column 35, the field echoed back as
// "GOT [text]", "KEY? " with the code of the key read, then "AGAIN? (Y/N/E)": Y goes again, E
// makes move_to(26, 1), anything else clears the screen and ends.
void probe_dialogue(Console& console);

}  // namespace almanac
