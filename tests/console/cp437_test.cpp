// The glyph tables: ASCII stands for itself in both, and the ASCII look-alikes keep the shape
// of a frame drawn in lines, so that a page without UTF-8 still shows its box.
#include "console/cp437.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace almanac
