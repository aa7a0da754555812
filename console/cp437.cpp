// The code page 437 tables, written out from the code page's glyph chart: each code's
// glyph as UTF-8, and its ASCII look-alike.
#include "console/cp437.h"

#include <array>

namespace almanac {
namespace {

// Eight glyphs a row, as code page tables are usually laid out.
// clang-format off
constexpr std::array<std::string_view, 256> utf8_glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•",
    "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨",
    "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'",
    "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç",
    "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù",
    "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",
    "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖",
    "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟",
    "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫",
    "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ",
    "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈",
    "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};
// clang-format on

// The nearest ASCII to each glyph: lines become - = |, their corners and tees +, the shades
// : % #, the blocks # _ [ ] ", letters their base letter. Sixteen codes a row.
// clang-format off
constexpr std::string_view ascii_glyphs =
    " @@vdcs*o0o%%*#*"  // 0..15
    "><|!PS_|^v><L-^v"  // 16..31
    " !\"#$%&'()*+,-./"  // 32..47
    "0123456789:;<=>?"  // 48..63
    "@ABCDEFGHIJKLMNO"  // 64..79
    "PQRSTUVWXYZ[\\]^_"  // 80..95
    "`abcdefghijklmno"  // 96..111
    "pqrstuvwxyz{|}~^"  // 112..127
    "CueaaaaceeeiiiAA"  // 128..143
    "EaAooouuyOUcLYPf"  // 144..159
    "aiounNao?--24!<>"  // 160..175
    ":%#|++++++|+++++"  // 176..191
    "++++-++++++++=++"  // 192..207
    "+++++++++++#_[]\""  // 208..223
    "aBGpSsmtPOOd8pen"  // 224..239
    "=+><()/=o..Vn2# ";  // 240..255
// clang-format on
static_assert(ascii_glyphs.size() == 256);

}  // namespace

std::string_view cp437_utf8(std::uint8_t code) {
  return utf8_glyphs[code];
}

char cp437_ascii(std::uint8_t code) {
  return ascii_glyphs[code];
}

std::string_view cp437_glyph(std::uint8_t code, bool utf8) {
  return utf8 ? utf8_glyphs[code] : ascii_glyphs.substr(code, 1);
}

std::string screen_row_utf8(const Screen& screen, int row) {
  int last = Screen::cols;
  while (last > 0 && cp437_utf8(screen.at(row, last).code) == " ") --last;
  std::string text;
  for (int col = 1; col <= last; ++col) text += cp437_utf8(screen.at(row, col).code);
  return text;
}

}  // namespace almanac
