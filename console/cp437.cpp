// The code page 437 tables, written out from the code page's glyph chart: each code's
// glyph as UTF-8, and its ASCII look-alike.
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

// The table above packed at compile time into one run of bytes with each glyph's start, so
// that the glyphs are constant data holding no pointers.
struct PackedGlyphs {
  std::array<char, std::size_t{3} * 256> bytes{};
  std::array<std::uint16_t, 257> starts{};
};

static_assert(std::all_of(utf8_glyphs.begin(), utf8_glyphs.end(), [](std::string_view glyph) {
  return !glyph.empty() && glyph.size() <= 3;
}));

constexpr PackedGlyphs packed_utf8 = [] {
  PackedGlyphs packed;
  std::size_t end = 0;
  for (std::size_t code = 0; code < 256; ++code) {
    packed.starts[code] = static_cast<std::uint16_t>(end);
    for (const char byte : utf8_glyphs[code]) packed.bytes[end++] = byte;
  }
  packed.starts[256] = static_cast<std::uint16_t>(end);
  return packed;
}();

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

constexpr bool blanks_as_the_tables_show() {
  for (std::size_t code = 0; code < 256; ++code) {
    const bool blank = utf8_glyphs[code] == " ";
    if (cp437_blank(static_cast<std::uint8_t>(code)) != blank) return false;
    if (blank && ascii_glyphs[code] != ' ') return false;
  }
  return true;
}
static_assert(blanks_as_the_tables_show());

// Codes 32..126 are their own glyph in both forms, one byte each.
constexpr bool printable_ascii_is_itself() {
  for (std::size_t code = 32; code <= 126; ++code) {
    if (utf8_glyphs[code] != std::string_view(&ascii_glyphs[code], 1)) return false;
    if (ascii_glyphs[code] != static_cast<char>(code)) return false;
  }
  return true;
}
static_assert(printable_ascii_is_itself());

}  // namespace

std::string_view cp437_utf8(std::uint8_t code) {
  const std::size_t start = packed_utf8.starts[code];
  return {packed_utf8.bytes.data() + start, packed_utf8.starts[code + 1] - start};
}

char cp437_ascii(std::uint8_t code) {
  return ascii_glyphs[code];
}

std::string_view cp437_glyph(std::uint8_t code, bool utf8) {
  return utf8 ? cp437_utf8(code) : ascii_glyphs.substr(code, 1);
}

char* write_glyphs(std::span<const Cell> cells, bool utf8, char* out) {
  for (const Cell& cell : cells) {
    const std::string_view glyph = cp437_glyph(cell.code, utf8);
    out = std::copy(glyph.begin(), glyph.end(), out);
  }
  return out;
}

std::string screen_row_utf8(const Screen& screen, int row) {
  int last = Screen::cols;
  while (last > 0 && cp437_blank(screen.at(row, last).code)) --last;
  std::string text(static_cast<std::size_t>(3 * last + 1), '\0');
  const char* end =
      write_glyphs({&screen.at(row, 1), static_cast<std::size_t>(last)}, true, text.data());
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

}  // namespace almanac
