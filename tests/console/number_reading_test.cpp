// The number reading rule: blanks, decimal forms and their limits, the "&" bases, exact rounding
// to single precision, and the overflow error.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "console/console_error.h"
#include "console/number_reading.h"

namespace almanac {
namespace {

struct ReadingCase {
  std::string text;
  float value;
};

TEST(ScanNumberTest, ReadsTheNumberAtTheStart) {
  const std::vector<ReadingCase> cases = {
      {"  1999  ", 1999},
      {"\t\n 7", 7},
      {"1999abc", 1999},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"1,5", 1},
      {"1 000", 1},
      {"-2.5e1", -25},
      {"+5", 5},
      {"- 5", 0},
      {".5", 0.5f},
      {"-.5", -0.5f},
      {"12.", 12},
      {"12.E1", 120},
      {".", 0},
      {"0.1", 0.1f},
      {"5.1", 5.1f},
      {"1D2", 100},
      {"1d-2", 0.01f},
      {"2.5E+1", 25},
      {"1E0000000000000002", 100},
      // An exponent letter needs a digit, while other letters just end the number.
      {"12E", 0},
      {"12E+", 0},
      {"12Eabc", 0},
      {"12abc", 12},
      {"E5", 0},
      // 18 digits are read, counting leading zeros and fraction digits; 19 are not.
      {"123456789012345678", 123456789012345678.0f},
      {"1234567890123456789", 0},
      {"0.00000000000000001", 1e-17f},
      {"0.000000000000000001", 0},
      {"1234567890.12345678", 1234567890.12345678f},
      {"1234567890.123456789", 0},
      // The exponent may not pass 324 and the scale must stay within -306..306.
      {"1E400", 0},
      {"1E325", 0},
      {"1E307", 0},
      {"1E-307", 0},
      {"1000E-309", 0},
      // Values too small for single precision fade to subnormals or 0 without an error.
      {"1e-50", 0},
      {"-1e-50", 0},
      {"1E-45", std::numeric_limits<float>::denorm_min()},
      {"7.1E-46", std::numeric_limits<float>::denorm_min()},
      {"7E-46", 0},
      // Rounded once from the exact decimal value: ties go to even, and a value just above a
      // halfway point rounds up even though the nearest double is the halfway point itself.
      {"16777217", 16777216},
      {"16777219", 16777220.0f},
      {"1.00000005960464478", 0x1.000002p0f},
      {"1.00000005960464477", 1},
      {"3.4028235E38", FLT_MAX},
      {"-3.4028235E38", -FLT_MAX},
      {"3.402823567797336E38", FLT_MAX},
      // Just below the halfway point above the largest float, where the nearest double is that
      // halfway point.
      {"3.40282356779733661E38", FLT_MAX},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const NumberReading reading = scan_number(c.text);
    EXPECT_FALSE(reading.overflow);
    EXPECT_EQ(reading.value, c.value);
  }
}

TEST(ScanNumberTest, ReadsSixteenBitNumbersInOtherBases) {
  const std::vector<ReadingCase> cases = {
      {"&HFFFF", -1},
      {"&hff", 255},
      {"  &H10", 16},
      {"&H7FFF", 32767},
      {"&H8000", -32768},
      {"&H10000", 0},
      {"&H107D0", 0},  // beyond 16 bits, though its low 16 bits read 2000
      {"&B10000011111010000", 0},
      {"&H000000FF", 255},
      {"&HFFG", 255},
      {"&H", 0},
      {"&B101", 5},
      {"&b1111111111111111", -1},
      {"&B2", 0},
      {"&O17", 15},
      {"&q17", 15},
      {"&O8", 0},
      {"&17", 15},
      {"&177777", -1},
      {"&200000", 0},
      {"&8", 0},
      {"&-5", 0},
      {"&", 0},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const NumberReading reading = scan_number(c.text);
    EXPECT_FALSE(reading.overflow);
    EXPECT_EQ(reading.value, c.value);
  }
}

TEST(ScanNumberTest, ReportsOverflowBeyondTheSinglePrecisionRange) {
  // "1.0E307" has the scale 306 and so is read, unlike "1E307".
  for (const std::string text :
       {"1E39", "-1E39", "3.5E38", "3.402823567797337E38", "3.40282356779733662E38", "1E306",
        "1.0E307", "999999999999999999E21"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_TRUE(scan_number(text).overflow);
  }
}

TEST(NumberValueTest, RaisesTheOverflowError) {
  EXPECT_EQ(number_value(" -2.5e1"), -25);
  EXPECT_EQ(number_value("1E400"), 0);
  try {
    number_value("1E39");
    FAIL() << "no error raised";
  } catch (const ConsoleError& error) {
    EXPECT_EQ(error.kind(), ConsoleError::Kind::overflow);
  }
}

}  // namespace
}  // namespace almanac
