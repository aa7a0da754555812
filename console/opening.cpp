// The opening sequence: the colour question and the framed title screen with its shaded bar
// graphic in columns 69..79.
#include "console/opening.h"

#include <array>
#include <string>

#include "console/questions.h"

namespace almanac {
namespace {

constexpr char full_block = '\xDB';   // 219
constexpr char lower_half = '\xDC';   // 220
constexpr char upper_half = '\xDF';   // 223
constexpr char light_shade = '\xB0';  // 176
constexpr char dark_shade = '\xB2';   // 178

constexpr int first_bar_row = 5;
// How many dark cells start the bar of each row from 5 to 19.
constexpr std::array<int, 15> bar_lengths = {1, 2, 3, 5, 7, 7, 4, 7, 6, 7, 7, 3, 7, 7, 5};

std::string run(int count, char c) {
  return std::string(static_cast<std::size_t>(count), c);
}

void draw_frame(Console& console) {
  const std::string right_edge = std::string(" ") + full_block;
  // Appended in order: GCC 12 warns of a false overlap (-Wrestrict) when a literal is put in
  // front of a temporary string.
  const std::string shaded_corner = std::string(" ").append(run(7, light_shade)).append(right_edge);
  console.put_line_at(1, 1, run(78, upper_half) + full_block);
  console.put_line_at(2, 1, run(77, light_shade) + right_edge);
  console.put_line_at(3, 1, run(69, lower_half) + shaded_corner);
  console.put_line_at(4, 79, {&full_block, 1});
  for (int i = 0; i < static_cast<int>(bar_lengths.size()); ++i) {
    const int dark = bar_lengths[static_cast<std::size_t>(i)];
    console.put_line_at(first_bar_row + i, 69,
                        std::string{full_block, ' '}
                            .append(run(dark, dark_shade))
                            .append(run(7 - dark, light_shade))
                            .append(right_edge));
  }
  console.put_line_at(20, 79, {&full_block, 1});
  console.put_line_at(21, 1, run(69, upper_half) + shaded_corner);
  console.put_line_at(22, 1, run(77, light_shade) + right_edge);
  console.put_line_at(23, 1, run(78, lower_half) + full_block);
}

}  // namespace

// No key-label line to switch off first: the console never shows one, so row 25 is an ordinary
// row from the start.
int begin_program(Console& console) {
  console.clear_screen();
  return ask_yes_no(console, 12, 20, "DO YOU HAVE A COLOR MONITOR? (Y/N)") ? 4 : 3;
}

void draw_title_screen(Console& console, int colour_choice,
                       std::span<const TitleLine> title_lines) {
  console.set_colours(colour_choice, 8);
  console.clear_screen();
  draw_frame(console);
  console.set_colours(3, 8);
  for (const TitleLine& line : title_lines) console.put_line_at(line.row, line.col, line.text);
}

}  // namespace almanac
