// The number reading rule: "&" forms in base 16, 2 and 8, and decimal numbers with an optional
// exponent, rounded exactly to the nearest single-precision value.
#include "console/number_reading.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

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

// An unsigned integer of any size in base 2^32 limbs, least significant first; just the
// operations that exact rounding of digits × 10^k needs.
struct BigNumber {
  std::vector<std::uint32_t> limbs;
};

BigNumber big_from(std::uint64_t value) {
  BigNumber n;
  for (; value != 0; value >>= 32) n.limbs.push_back(static_cast<std::uint32_t>(value));
  return n;
}

void multiply_small(BigNumber& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n.limbs) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.limbs.push_back(static_cast<std::uint32_t>(carry));
}

void multiply_power_of_ten(BigNumber& n, int power) {
  for (int i = 0; i < power; ++i) multiply_small(n, 10);
}

BigNumber shifted_left(const BigNumber& n, int bits) {
  BigNumber result;
  const std::size_t limb_shift = static_cast<std::size_t>(bits / 32);
  const int bit_shift = bits % 32;
  result.limbs.assign(limb_shift, 0);
  std::uint32_t carry = 0;
  for (const std::uint32_t limb : n.limbs) {
    result.limbs.push_back(bit_shift == 0 ? limb : (limb << bit_shift) | carry);
    carry = bit_shift == 0 ? 0 : limb >> (32 - bit_shift);
  }
  if (carry != 0) result.limbs.push_back(carry);
  return result;
}

int bit_length(const BigNumber& n) {
  std::size_t top = n.limbs.size();
  while (top > 0 && n.limbs[top - 1] == 0) --top;
  if (top == 0) return 0;
  int bits = static_cast<int>(top - 1) * 32;
  for (std::uint32_t limb = n.limbs[top - 1]; limb != 0; limb >>= 1) ++bits;
  return bits;
}

int compare(const BigNumber& a, const BigNumber& b) {
  const std::size_t size = std::max(a.limbs.size(), b.limbs.size());
  for (std::size_t i = size; i-- > 0;) {
    const std::uint32_t x = i < a.limbs.size() ? a.limbs[i] : 0;
    const std::uint32_t y = i < b.limbs.size() ? b.limbs[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// a -= b, where a >= b.
void subtract(BigNumber& a, const BigNumber& b) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < a.limbs.size(); ++i) {
    const std::uint64_t y = (i < b.limbs.size() ? b.limbs[i] : 0) + borrow;
    borrow = a.limbs[i] < y ? 1 : 0;
    a.limbs[i] = static_cast<std::uint32_t>((std::uint64_t{a.limbs[i]} + (borrow << 32)) - y);
  }
}

// digits × 10^scale rounded once, to nearest with ties to even, to a float's 24 bits (fewer for
// subnormals). Returned in double so that a result beyond the float range stays visible.
double rounded_to_float(std::uint64_t digits, int scale) {
  BigNumber numerator = big_from(digits);
  BigNumber denominator = big_from(1);
  multiply_power_of_ten(scale >= 0 ? numerator : denominator, std::abs(scale));

  // Choose shift so that q = floor(numerator × 2^shift / denominator) has 24 bits, but no
  // finer than the smallest subnormal step 2^-149.
  const int log2_estimate = bit_length(numerator) - bit_length(denominator);
  int shift = 24 - log2_estimate;  // q then lies in [2^23, 2^25)
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): numerator and denominator, in order
  const auto scaled = [&](int s, BigNumber& a, BigNumber& b) {
    a = s >= 0 ? shifted_left(numerator, s) : numerator;
    b = s >= 0 ? denominator : shifted_left(denominator, -s);
  };
  BigNumber a;
  BigNumber b;
  scaled(shift, a, b);
  if (compare(a, shifted_left(b, 24)) >= 0) {
    --shift;
    scaled(shift, a, b);
  }
  if (shift > 149) {
    shift = 149;
    scaled(shift, a, b);
  }

  std::uint32_t quotient = 0;
  for (int bit = 24; bit >= 0; --bit) {
    const BigNumber part = shifted_left(b, bit);
    if (compare(a, part) >= 0) {
      subtract(a, part);
      quotient |= std::uint32_t{1} << bit;
    }
  }
  const int half = compare(shifted_left(a, 1), b);
  if (half > 0 || (half == 0 && (quotient & 1u) != 0)) ++quotient;
  return std::ldexp(static_cast<double>(quotient), -shift);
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

  const double magnitude = rounded_to_float(digits, scale);
  if (magnitude > FLT_MAX) return {0, true};
  const float value = static_cast<float>(magnitude);        // exact: already on the float grid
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

}  // namespace almanac
