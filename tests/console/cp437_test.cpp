// The glyph tables: ASCII stands for itself in both, and the ASCII look-alikes keep the shape
// of a frame drawn in lines, so that a page without UTF-8 still shows its box.
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace almanac {
namespace {

TEST(Cp437, AsciiIsItselfAndEveryLookAlikeIsPrintable) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const char ascii = cp437_ascii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 0x20 && ascii <= 0x7E);
    if (code >= 0x20 && code <= 0x7E) {
      EXPECT_EQ(ascii, static_cast<char>(code));
      EXPECT_EQ(cp437_utf8(static_cast<std::uint8_t>(code)), std::string(1, ascii));
    }
  }
}

// Every glyph of the box-drawing block (U+2500..U+257F, E2 94 80 to E2 95 BF in UTF-8): the
// straight lines by their direction, every corner, tee and cross a +.
TEST(Cp437, BoxDrawingLooksLikeABoxInAscii) {
  const std::map<std::string, char> lines = {{"─", '-'}, {"═", '='}, {"│", '|'}, {"║", '|'}};
  int box_glyphs = 0;
  for (int code = 0; code < 256; ++code) {
    const std::string glyph(cp437_utf8(static_cast<std::uint8_t>(code)));
    if (glyph < "\u2500" || glyph > "\u257f") continue;
    ++box_glyphs;
    SCOPED_TRACE(glyph);
    const auto line = lines.find(glyph);
    EXPECT_EQ(cp437_ascii(static_cast<std::uint8_t>(code)),
              line != lines.end() ? line->second : '+');
  }
  EXPECT_EQ(box_glyphs, 40);  // 176..223 less the shades and blocks
}

// Printable ASCII goes eight cells at a time: every run of 1..20 cells from every start, with one
// code from either side of the printable range at each place in the run, must give the glyphs
// cell by cell. The colour bytes are printable letters unlike any code, so that one read for a
// code shows.
TEST(Cp437, WritesARunOfGlyphsAsCellByCell) {
  std::array<Cell, 40> cells{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i] = {static_cast<std::uint8_t>('!' + i), static_cast<std::uint8_t>('a' + i % 13),
                static_cast<std::uint8_t>('n' + i % 13)};
  }
  const std::uint8_t odd_codes[] = {'A', 0, 31, 32, 126, 127, 128, 255};
  std::array<char, 3 * 20 + 1> room{};
  for (const bool utf8 : {true, false}) {
    for (const std::uint8_t odd : odd_codes) {
      for (std::size_t start = 0; start < 20; ++start) {
        for (std::size_t length = 1; length <= 20; ++length) {
          for (std::size_t place = start; place < start + length; ++place) {
            std::array<Cell, 40> run = cells;
            run[place].code = odd;
            std::string expected;
            for (std::size_t i = start; i < start + length; ++i) {
              expected += cp437_glyph(run[i].code, utf8);
            }
            char* const end = write_glyphs({run.data() + start, length}, utf8, room.data());
            ASSERT_EQ(std::string(room.data(), end), expected)
                << "utf8 " << utf8 << ", code " << int{odd} << " at " << place << ", cells "
                << start << ".." << start + length - 1;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace almanac
