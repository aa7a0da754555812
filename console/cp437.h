// Code page 437 glyphs for terminals: each of the 256 codes as UTF-8, or as one printable ASCII
// look-alike where the terminal's charset is not UTF-8. Neither form ever holds a control byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace almanac {

// Code 0 and 255 show as a blank; 1..31 and 127 as their glyphs, never as control bytes.
std::string_view cp437_utf8(std::uint8_t code);
char cp437_ascii(std::uint8_t code);
// Whether the code shows as a blank: 0, 32 and 255, in both forms (cp437.cpp holds the tables to
// it).
constexpr bool cp437_blank(std::uint8_t code) {
  return code == 32 || code == 0 || code == 255;
}
// The glyph in the form asked for: UTF-8 (one to three bytes), or the ASCII look-alike as a text
// of one character.
std::string_view cp437_glyph(std::uint8_t code, bool utf8);

// Writes the glyphs of the cells one after the other at out, which has room for three bytes a
// cell; returns where the writing ended.
char* write_glyphs(std::span<const Cell> cells, bool utf8, char* out);

// One screen row as UTF-8, trailing blanks removed.
std::string screen_row_utf8(const Screen& screen, int row);

}  // namespace almanac
