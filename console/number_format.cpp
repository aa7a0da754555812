// The number format: a single-precision value rounded to 16 significant digits of its exact
// value, written in fixed or exponent notation after a sign position.
#include "console/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The browser edition's libc++ (before 14) has no floating-point to_chars; there the C library's
// formatting, which rounds exactly too, gives the digits.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define ALMANAC_DIGITS_FROM_PRINTF 1
#include <cstdio>
#else
#define ALMANAC_DIGITS_FROM_PRINTF 0
#endif

namespace almanac {
namespace {

constexpr int kSignificant = 16;

// Exactly kSignificant digits (most significant first) times 10^exponent, where exponent is that
// of the first digit, as in d.ddd × 10^exponent.
struct Rounded {
  std::string digits;
  int exponent = 0;
};

// A float widens to double exactly, and both to_chars with a precision and the C library's "%.*e"
// round that exact value to nearest, ties to even. Either text is "d.ddddddddddddddde±xx"; only
// its digits and exponent are read, so the point's character does not matter.
Rounded round_significant(float magnitude) {
  std::array<char, 48> buffer{};
  const double value = magnitude;
#if ALMANAC_DIGITS_FROM_PRINTF
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", kSignificant - 1, value);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(length));
#else
  const std::to_chars_result end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::scientific, kSignificant - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end.ptr - buffer.data()));
#endif
  const std::size_t e = text.find('e');

  Rounded rounded;
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') rounded.digits += c;
  }
  for (const char c : text.substr(e + 2)) rounded.exponent = rounded.exponent * 10 + (c - '0');
  if (text[e + 1] == '-') rounded.exponent = -rounded.exponent;
  return rounded;
}

std::string without_trailing_zeros(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  return std::string(digits.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

// Fixed notation for a rounded value with exponent -1..15: no "0" before the point below 1, and
// no point when nothing is left after it.
std::string fixed_text(const Rounded& rounded) {
  const int whole_digits = rounded.exponent + 1;
  const auto whole = static_cast<std::size_t>(whole_digits);
  const std::string fraction =
      without_trailing_zeros(std::string_view(rounded.digits).substr(whole));
  std::string text = rounded.digits.substr(0, whole);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string exponent_text(const Rounded& rounded) {
  const std::string digits = without_trailing_zeros(rounded.digits);
  std::string text(1, digits[0]);
  if (digits.size() > 1) {
    text += '.';
    text.append(digits, 1);
  }
  text += rounded.exponent < 0 ? "E-" : "E+";
  const std::string power = std::to_string(std::abs(rounded.exponent));
  text += std::string(power.size() < 3 ? 3 - power.size() : 0, '0') + power;
  return text;
}

// "00" to "99": two digits a division.
constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// A whole number's text, the sign position and the digits, written backwards from `end`;
// returns where it starts.
template <typename Whole>
char* write_whole(Whole whole, bool negative, char* end) {
  char* start = end;
  for (; whole >= 100; whole /= 100) {
    start -= 2;
    std::copy_n(&digit_pairs[2 * static_cast<std::size_t>(whole % 100)], 2, start);
  }
  if (whole >= 10) {
    start -= 2;
    std::copy_n(&digit_pairs[2 * static_cast<std::size_t>(whole)], 2, start);
  } else {
    *--start = static_cast<char>('0' + whole);
  }
  *--start = negative ? '-' : ' ';
  return start;
}

// Any other number, through its string: kept out of line, so the whole numbers' path has no
// string of its own to set up.
[[gnu::noinline]] char* write_other_number(float x, char* end) {
  const std::string text = number_text(x);
  return std::copy_backward(text.begin(), text.end(), end);
}

}  // namespace

char* write_number_text(float x, char* end) {
  // A float below 2^32 is whole when it survives the round trip through 32 bits: 32-bit
  // arithmetic, and no call to the C library's rounding.
  const float magnitude = std::fabs(x);
  if (magnitude < 4294967296.0F) {
    const auto whole = static_cast<std::uint32_t>(magnitude);
    if (static_cast<float>(whole) == magnitude) return write_whole(whole, x < 0, end);
  }
  return write_other_number(x, end);
}

// Infinity and NaN never come from the programs, which only print values they have read or
// counted; they get a readable "INF" or "NAN" after the sign position rather than digits.
std::string number_text(float x) {
  const std::string sign = x < 0 ? "-" : " ";
  if (std::isnan(x)) return " NAN";
  const float magnitude = std::fabs(x);
  if (std::isinf(magnitude)) return sign + "INF";
  if (magnitude == 0) return " 0";
  // 1e16 is exact in double, and every whole float below it fits in 64 bits.
  if (static_cast<double>(magnitude) < 1e16 && std::trunc(magnitude) == magnitude) {
    // At most 16 digits and the sign: short enough for the string to hold without an allocation.
    std::array<char, 20> text;
    char* start = write_whole(static_cast<std::uint64_t>(magnitude), x < 0, text.end());
    return std::string(start, text.end());
  }
  // The notation follows the rounded value, so a value that rounds up to 10^16 (or to 0.1) is
  // written like 10^16 (or 0.1) itself.
  const Rounded rounded = round_significant(magnitude);
  if (rounded.exponent >= -1 && rounded.exponent < kSignificant) return sign + fixed_text(rounded);
  return sign + exponent_text(rounded);
}

}  // namespace almanac
