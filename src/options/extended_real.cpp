/*
 * Converts between the options file's 10-byte real and Extended by shifts, ldexp and frexp. Decode
 * assembles the significand and scales it by the exponent. Encode settles NaN, infinity and zero
 * first, rounds the rest to 64 significant bits, corrects any carry, and hands the result to Pack,
 * which lays out the bytes.
 */
#include "options/extended_real.h"

#include <cmath>
#include <limits>

namespace pondra {
namespace {

constexpr int kBias = 16383;
constexpr int kAllOnes = 0x7FFF;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
// Set with the integer bit in the NaN that EncodeExtended writes.
constexpr std::uint64_t kQuietBit = 0x4000000000000000ULL;
// The value of significand bit 0 is 2^(exponent - kBias - 63), and for the exponent 0
// (denormals) that of exponent 1.
constexpr int kSignificandShift = kBias + 63;

ExtendedBytes Pack(bool negative, int exponent, std::uint64_t significand) {
  ExtendedBytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
  const unsigned top = (negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent);
  bytes[8] = static_cast<std::uint8_t>(top & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(top >> 8);
  return bytes;
}

}  // namespace

Extended DecodeExtended(const ExtendedBytes& bytes) {
  std::uint64_t significand = 0;
  // bytes[7] is the most significant byte, so it is shifted in first.
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
  const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  const bool negative = (top & 0x8000u) != 0;
  const int exponent = static_cast<int>(top & 0x7FFFu);
  Extended magnitude = 0;
  if (exponent == kAllOnes) {
    // Only the integer bit alone is an infinity; the rest, pseudo-infinities included,
    // are not numbers.
    magnitude = significand == kIntegerBit ? std::numeric_limits<Extended>::infinity()
                                           : std::numeric_limits<Extended>::quiet_NaN();
  } else {
    // A biased exponent of 16383 with significand 2^63 gives scale -63, so the value is 1.
    const int scale = (exponent == 0 ? 1 : exponent) - kSignificandShift;
    magnitude = std::ldexp(static_cast<Extended>(significand), scale);
  }
  return negative ? -magnitude : magnitude;
}

ExtendedBytes EncodeExtended(Extended value) {
  const bool negative = std::signbit(value);
  // The sign comes from signbit, so -0 and negative NaNs keep their sign.
  if (std::isnan(value)) return Pack(negative, kAllOnes, kIntegerBit | kQuietBit);
  if (std::isinf(value)) return Pack(negative, kAllOnes, kIntegerBit);
  if (value == 0) return Pack(negative, 0, 0);
  const Extended magnitude = std::fabs(value);
  int power = 0;
  // The fraction lies in [0.5, 1), so shifting it by 64 gives [2^63, 2^64): 1.0 gives fraction
  // 0.5, power 1, exponent 16383 and significand 2^63.
  const Extended fraction = std::frexp(magnitude, &power);  // magnitude = fraction · 2^power
  int exponent = power - 1 + kBias;
  Extended significand = exponent >= 1 ? std::nearbyint(std::ldexp(fraction, 64))
                                       : std::nearbyint(std::ldexp(magnitude, kSignificandShift - 1));
  if (exponent < 1) {
    // A denormal, unless rounding carried it up into the smallest normal.
    exponent = significand >= std::ldexp(Extended{1}, 63) ? 1 : 0;
  } else if (significand >= std::ldexp(Extended{1}, 64)) {
    significand = std::ldexp(Extended{1}, 63);
    ++exponent;
  }
  // An exponent reaching all ones would read as infinity or NaN, so an overflow is written as
  // infinity.
  if (exponent >= kAllOnes) return Pack(negative, kAllOnes, kIntegerBit);
  return Pack(negative, exponent, static_cast<std::uint64_t>(significand));
}

}  // namespace pondra
