// The number reading rule: "&" forms in base 16, 2 and 8, and decimal numbers with an optional
// exponent, rounded once from their exact value to the nearest single-precision value.
#include "console/number_reading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console_error.h"

namespace almanac {
namespace {

constexpr int kMaxDigits = 18;
constexpr int kMaxExponent = 324;
constexpr int kMaxScale = 306;

// The value of a digit or letter in bases up to 16, or -1 for anything else.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text after "&": a base letter (H, B, O or Q) or else octal digits at once, read while
// valid; a 16-bit pattern read as signed, or 0 without a digit or beyond 16 bits.
float based_number(std::string_view rest) {
  if (rest.empty()) return 0;
  int base = 8;
  switch (upper(rest.front())) {
    case 'H':
      base = 16;
      rest.remove_prefix(1);
      break;
    case 'B':
      base = 2;
      rest.remove_prefix(1);
      break;
    case 'O':
    case 'Q':
      rest.remove_prefix(1);
      break;
    default:
      break;
  }
  std::int32_t value = 0;
  bool any_digit = false;
  bool too_large = false;
  for (const char c : rest) {
    const int d = digit_value(c);
    if (d < 0 || d >= base) break;
    any_digit = true;
    if (!too_large) value = value * base + d;
    if (value > 0xFFFF) too_large = true;
  }
  if (!any_digit || too_large) return 0;
  return static_cast<float>(value >= 0x8000 ? value - 0x10000 : value);
}

// digits × 10^scale rounded once to the nearest float, ties to even; infinity beyond the float
// range and a subnormal or 0 below it. The text has no decimal point, so the locale's does not
// matter.
float rounded_to_float(std::uint64_t digits, int scale) {
  const std::string text = std::to_string(digits) + "e" + std::to_string(scale);
  return std::strtof(text.c_str(), nullptr);
}

// Steps through the decimal form: sign, digits, point, digits, exponent.
struct DecimalScan {
  std::string_view text;
  std::size_t at = 0;

  bool more() const { return at < text.size(); }
  char peek() const { return text[at]; }
};

NumberReading decimal_number(std::string_view text) {
  DecimalScan scan{text};
  bool negative = false;
  if (scan.more() && (scan.peek() == '+' || scan.peek() == '-'))
    negative = scan.text[scan.at++] == '-';

  // Every digit typed counts towards the limit, leading zeros too.
  std::uint64_t digits = 0;
  int digit_count = 0;
  int fraction_digits = 0;
  const auto read_digits = [&](bool after_point) {
    for (; scan.more() && is_digit(scan.peek()); ++scan.at) {
      if (digit_count < kMaxDigits) {
        digits = digits * 10 + static_cast<std::uint64_t>(scan.peek() - '0');
      }
      ++digit_count;
      if (after_point) ++fraction_digits;
    }
  };
  read_digits(false);
  if (scan.more() && scan.peek() == '.') {
    ++scan.at;
    read_digits(true);
  }
  if (digit_count == 0 || digit_count > kMaxDigits) return {};

  int exponent = 0;
  if (scan.more() && (upper(scan.peek()) == 'E' || upper(scan.peek()) == 'D')) {
    ++scan.at;
    bool exponent_negative = false;
    if (scan.more() && (scan.peek() == '+' || scan.peek() == '-')) {
      exponent_negative = scan.text[scan.at++] == '-';
    }
    bool any_digit = false;
    for (; scan.more() && is_digit(scan.peek()); ++scan.at) {
      any_digit = true;
      exponent = exponent * 10 + (scan.peek() - '0');
      if (exponent > kMaxExponent) return {};
    }
    if (!any_digit) return {};
    if (exponent_negative) exponent = -exponent;
  }

  const int scale = exponent - fraction_digits;
  if (scale < -kMaxScale || scale > kMaxScale || digits == 0) return {};

  const float value = rounded_to_float(digits, scale);
  if (std::isinf(value)) return {0, true};
  return {negative && value != 0 ? -value : value, false};  // an underflow reads as plain 0
}

}  // namespace

NumberReading scan_number(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  if (text.front() == '&') return {based_number(text.substr(1)), false};
  return decimal_number(text);
}

float number_value(std::string_view text) {
  const NumberReading reading = scan_number(text);
  if (reading.overflow) throw ConsoleError::overflow();
  return reading.value;
}

std::optional<float> number_answer(std::string_view text) {
  const NumberReading reading = scan_number(text);
  if (reading.overflow) return std::nullopt;
  return reading.value;
}

}  // namespace almanac
