// The number format: sign position, whole numbers, 16-digit rounding of the exact value, and the
// choice between fixed and exponent notation.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"

namespace almanac {
namespace {

struct FormatCase {
  float value;
  std::string text;
};

TEST(NumberTextTest, WritesEachValueInItsNotation) {
  const std::vector<FormatCase> cases = {
      // The examples every program relies on.
      {5, " 5"},
      {31, " 31"},
      {-7, "-7"},
      {1999, " 1999"},
      {5.5f, " 5.5"},
      {0.5f, " .5"},
      {0.1f, " .1000000014901161"},
      {5.1f, " 5.099999904632568"},
      {0.05f, " 5.000000074505806E-002"},
      {1e20f, " 1.000000020040877E+020"},
      // Zero of either sign has a blank sign position.
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {10, " 10"},
      {-65536, "-65536"},
      {4294967040.0f, " 4294967040"},  // the float below 2^32
      {-5.5f, "-5.5"},
      {-0.05f, "-5.000000074505806E-002"},
      // Whole numbers below 10^16 keep all digits; the first float above 10^16 does not.
      {16777216, " 16777216"},
      {9007199254740992.0f, " 9007199254740992"},
      {9999999198822400.0f, " 9999999198822400"},
      {10000000272564224.0f, " 1.000000027256422E+016"},
      {1e17f, " 9.999999843067494E+016"},
      {20971520000000000.0f, " 2.097152E+016"},
      {FLT_MAX, " 3.402823466385289E+038"},
      // The float below 0.1 goes to exponent notation; 0.1 itself stays fixed.
      {0.099999994f, " 9.999999403953552E-002"},
      // Fixed notation drops trailing zeros left by the rounding.
      {0.3f, " .300000011920929"},
      {1.0f / 3.0f, " .3333333432674408"},
      {123456.789f, " 123456.7890625"},
      // Exact ties at the 17th digit go to the even neighbour, down and up.
      {0x1p-24f, " 5.960464477539062E-008"},
      {1234.5678f, " 1234.567749023438"},
      // Exponent notation drops trailing zeros, and the point with them.
      {0x1p-10f, " 9.765625E-004"},
      {1e-5f, " 9.999999747378752E-006"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298464324817E-045"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_text(c.value), c.text);
  }
}

// The whole numbers below 2^32 are written without the general path; at and above it, and for
// every other value, the text is the general one. Either way it ends where asked, the longest
// text too.
TEST(NumberTextTest, WrittenInPlaceAsTheText) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // clang-format off
  const float values[] = {0.0f, -0.0f, 1, -1, 9, 10, 2000, -65536, 8388607.5f, 16777216,
                          4294967040.0f, -4294967040.0f, 4294967296.0f, 1e10f, 0.5f, -2.25f,
                          1e20f, -std::numeric_limits<float>::denorm_min(), inf, -inf, nan};
  // clang-format on
  for (const float value : values) {
    const std::string text = number_text(value);
    SCOPED_TRACE(text);
    std::array<char, number_text_room> room{};
    char* const end = room.data() + room.size();
    const char* start = write_number_text(value, end);
    EXPECT_EQ(std::string_view(start, static_cast<std::size_t>(end - start)), text);
  }
}

TEST(NumberTextTest, NonFiniteValuesGiveAMarker) {
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

}  // namespace
}  // namespace almanac
