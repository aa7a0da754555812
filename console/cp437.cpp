// The code page 437 tables, written out from the code page's glyph chart: each code's
// glyph as UTF-8, and its ASCII look-alike.
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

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

// The table above packed into one run of bytes with each glyph's start, built at compile time:
// a table of views would be 256 pointers that a position-independent program relocates at every
// start.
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

// The same with each glyph as a word whose four bytes in memory are its one to three and then its
// length: one load gives both.
constexpr bool little_endian = std::endian::native == std::endian::little;

constexpr std::array<std::uint32_t, 256> utf8_words = [] {
  std::array<std::uint32_t, 256> words{};
  for (std::size_t code = 0; code < 256; ++code) {
    const std::string_view glyph = utf8_glyphs[code];
    std::array<std::uint32_t, 4> bytes{};
    for (std::size_t i = 0; i < glyph.size(); ++i) bytes[i] = static_cast<unsigned char>(glyph[i]);
    bytes[3] = static_cast<std::uint32_t>(glyph.size());
    for (std::size_t i = 0; i < 4; ++i) words[code] |= bytes[i] << 8 * (little_endian ? i : 3 - i);
  }
  return words;
}();

constexpr std::size_t glyph_length(std::uint32_t word) {
  return little_endian ? word >> 24 : word & 0xFF;
}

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

// One cell's glyph written at out; returns where it ended. UTF-8 stores all four bytes of the
// glyph's word and moves on by its length: a call or a branch per byte was most of a page's cost.
char* put_utf8(const Cell& cell, char* out) {
  const std::uint32_t word = utf8_words[cell.code];
  std::memcpy(out, &word, sizeof word);
  return out + glyph_length(word);
}

char* put_ascii(const Cell& cell, char* out) {
  *out = ascii_glyphs[cell.code];
  return out + 1;
}

// The codes of eight cells as the bytes of one word, first cell lowest as a little-endian load
// has them, from three loads of the cells' 24 bytes. In each load the codes sit three bytes
// apart; masked to them alone, one multiplication adds copies of them shifted up by 0, 2 and 4
// bytes, which meet in no byte, and three bytes of the product hold codes side by side. A fourth
// copy, 7 bytes up, falls out of the word or on a byte not kept: with it the compiler keeps the
// multiplication rather than four shifts and adds.
[[gnu::always_inline]] inline std::uint64_t gathered_codes(const Cell* cells) {
  static_assert(sizeof(Cell) == 3, "cells read as bytes have no padding");
  const auto word = [cells](std::size_t at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(cells) + 8 * at, sizeof bytes);
    return bytes;
  };
  constexpr std::uint64_t spread =
      1 | std::uint64_t{1} << 16 | std::uint64_t{1} << 32 | std::uint64_t{1} << 56;
  const std::uint64_t codes_0_1_2 = ((word(0) & 0x00FF0000FF0000FF) * spread >> 32) & 0xFFFFFF;
  const std::uint64_t codes_3_4_5 = (word(1) & 0xFF0000FF0000FF00) * spread >> 40 << 24;
  const std::uint64_t codes_6_7 = (word(2) & 0x0000FF0000FF0000) * spread & 0xFFFF000000000000;
  return codes_0_1_2 | codes_3_4_5 | codes_6_7;
}

// Whether every byte of the word is in 32..126. Taking 32 from each byte sets the top bit of those
// below 32 and of 160..255; adding 1 sets it in 127..254. Borrows and carries run upwards only,
// out of a byte caught already, so the lowest byte out of range is always caught.
constexpr bool all_printable_ascii(std::uint64_t bytes) {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t tops = 0x8080808080808080;
  return (((bytes - 32 * ones) | (bytes + ones)) & tops) == 0;
}

// The glyphs of the cells, each written by `put`. Most cells of a page are printable ASCII, their
// own glyph in either form: eight such cells go as one word, tested and stored at once, and only
// a block of eight with another code in it goes cell by cell.
template <char* (*put)(const Cell&, char*)>
char* write_run(std::span<const Cell> cells, char* out) {
  const Cell* cell = cells.data();
  if constexpr (little_endian) {
    for (std::size_t blocks = cells.size() / 8; blocks != 0; --blocks, cell += 8) {
      const std::uint64_t codes = gathered_codes(cell);
      if (all_printable_ascii(codes)) {
        std::memcpy(out, &codes, sizeof codes);
        out += sizeof codes;
        continue;
      }
      out = put(cell[0], out);
      out = put(cell[1], out);
      out = put(cell[2], out);
      out = put(cell[3], out);
      out = put(cell[4], out);
      out = put(cell[5], out);
      out = put(cell[6], out);
      out = put(cell[7], out);
    }
  }
  for (const Cell* const end = cells.data() + cells.size(); cell != end; ++cell) {
    out = put(*cell, out);
  }
  return out;
}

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
  return utf8 ? write_run<put_utf8>(cells, out) : write_run<put_ascii>(cells, out);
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
