// The number format: the exact decimal expansion of a single-precision value, rounded to 16
// significant digits, written in fixed or exponent notation after a sign position.
#include "console/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace almanac {
namespace {

constexpr int kSignificant = 16;

// A decimal value: digits (most significant first, no leading zero) times 10^(exponent) where
// exponent is that of the first digit, as in d.ddd × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Multiplies a little-endian decimal digit vector by a small factor in place.
void multiply(std::vector<std::uint8_t>& digits, unsigned factor) {
  unsigned carry = 0;
  for (std::uint8_t& d : digits) {
    const unsigned product = d * factor + carry;
    d = static_cast<std::uint8_t>(product % 10);
    carry = product / 10;
  }
  for (; carry != 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
}

// The exact decimal expansion of a positive finite float. A float is m × 2^e with m below 2^24;
// for e < 0 that is m × 5^-e / 10^-e, so every digit comes from integer products.
Decimal exact_decimal(float magnitude) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(magnitude);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int exponent2 = -149;  // subnormals
  if (biased != 0) {
    mantissa |= 0x800000u;
    exponent2 = static_cast<int>(biased) - 150;
  }

  std::vector<std::uint8_t> digits;  // little-endian
  for (std::uint32_t m = mantissa; m != 0; m /= 10)
    digits.push_back(static_cast<std::uint8_t>(m % 10));
  for (int i = 0; i < exponent2; ++i) multiply(digits, 2);
  for (int i = 0; i < -exponent2; ++i) multiply(digits, 5);

  Decimal result;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    result.digits.push_back(static_cast<char>('0' + *it));
  }
  const int fraction_digits = exponent2 < 0 ? -exponent2 : 0;
  result.exponent = static_cast<int>(result.digits.size()) - 1 - fraction_digits;
  return result;
}

// Rounds to exactly kSignificant digits, to nearest with ties to even. A carry out of the first
// digit (all nines) moves the exponent up; no float lies close enough below a power of ten for
// that to happen, but the rule stays whole.
Decimal round_significant(Decimal value) {
  std::string& d = value.digits;
  if (d.size() <= kSignificant) {
    d.append(kSignificant - d.size(), '0');
    return value;
  }
  const char next = d[kSignificant];
  const bool beyond_half_nonzero = d.find_first_not_of('0', kSignificant + 1) != std::string::npos;
  const bool last_odd = (d[kSignificant - 1] - '0') % 2 == 1;
  const bool up = next > '5' || (next == '5' && (beyond_half_nonzero || last_odd));
  d.resize(kSignificant);
  if (up) {
    int i = kSignificant - 1;
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d[static_cast<std::size_t>(i)];
    } else {
      d.insert(d.begin(), '1');
      d.resize(kSignificant);
      ++value.exponent;
    }
  }
  return value;
}

std::string without_trailing_zeros(std::string digits) {
  const std::size_t last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 0 : last + 1);
  return digits;
}

// Fixed notation for a rounded value with exponent -1..15: no "0" before the point below 1, and
// no point when nothing is left after it.
std::string fixed_text(const Decimal& rounded) {
  const std::size_t whole = static_cast<std::size_t>(rounded.exponent + 1);
  const std::string fraction = without_trailing_zeros(rounded.digits.substr(whole));
  std::string text = rounded.digits.substr(0, whole);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string exponent_text(const Decimal& rounded) {
  const std::string digits = without_trailing_zeros(rounded.digits);
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += rounded.exponent < 0 ? "E-" : "E+";
  const std::string power = std::to_string(std::abs(rounded.exponent));
  text += std::string(power.size() < 3 ? 3 - power.size() : 0, '0') + power;
  return text;
}

}  // namespace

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
    return sign + std::to_string(static_cast<std::uint64_t>(magnitude));
  }
  // The notation follows the rounded value, so a value that rounds up to 10^16 (or to 0.1) is
  // written like 10^16 (or 0.1) itself.
  const Decimal rounded = round_significant(exact_decimal(magnitude));
  if (rounded.exponent >= -1 && rounded.exponent < kSignificant) return sign + fixed_text(rounded);
  return sign + exponent_text(rounded);
}

}  // namespace almanac
