#include "model/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pondra {

namespace {

using Wide = unsigned __int128;

// The magnitude times the multiplier, rounded to the nearest whole number, halves to the
// even one: exactly what the C library's fixed-point output rounds to, without its cost.
// A real is a 64-bit significand times a power of two, so the product is a whole number
// of at most 64 + 20 bits shifted, which 128 bits hold exactly.
std::uint64_t RoundScaled(Extended magnitude, std::uint64_t multiplier) {
  static_assert(std::numeric_limits<Extended>::digits == 64, "the 80-bit real: significand, then exponent");
  std::uint64_t significand = 0;
  std::uint16_t biasedExponent = 0;
  std::memcpy(&significand, &magnitude, sizeof significand);
  std::memcpy(&biasedExponent, reinterpret_cast<const unsigned char*>(&magnitude) + sizeof significand,
              sizeof biasedExponent);
  biasedExponent &= 0x7FFF;  // the magnitude's sign bit is clear anyway
  if (significand == 0) return 0;
  // value = significand * 2^(exponent - 16383 - 63); subnormals have the exponent of 1.
  const int exponent = std::max<int>(biasedExponent, 1) - 16383 - 63;
  const Wide product = static_cast<Wide>(significand) * multiplier;
  // Callers keep the magnitude below 2^63, so a product with no fraction bits fits.
  if (exponent >= 0) return static_cast<std::uint64_t>(product << exponent);
  const int shift = -exponent;
  if (shift >= 128) return 0;  // far below one half
  const Wide whole = product >> shift;
  const Wide rest = product & ((static_cast<Wide>(1) << shift) - 1);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  const bool up = rest > half || (rest == half && (whole & 1) != 0);
  return static_cast<std::uint64_t>(whole + (up ? 1 : 0));
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Fixed-point notation with the given decimals (at most 6), at the end of the buffer.
std::string_view Fixed(Extended value, int decimals, NumberText& buffer) {
  // Every file must read back, so what is no number becomes zero. Magnitudes beyond any
  // drawing (an infinity, or a number of thousands of digits read from a damaged file)
  // are written as the largest coordinate, so that a curve of such a size cannot swell
  // a file to gigabytes.
  if (std::isnan(value)) value = 0;
  Extended magnitude = std::fabs(value);
  if (magnitude > kLargestWrittenCoordinate) magnitude = kLargestWrittenCoordinate;
  std::uint64_t scaled = RoundScaled(magnitude, kPowersOfTen[decimals]);
  // A tiny negative value would otherwise carry a minus sign in front of nothing.
  const bool negative = value < 0 && scaled != 0;
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  for (int i = 0; i < decimals; ++i, scaled /= 10) *--first = static_cast<char>('0' + scaled % 10);
  *--first = '.';
  do {
    *--first = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled != 0);
  if (negative) *--first = '-';
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

}  // namespace

std::string_view FormatR(Extended value, NumberText& buffer) { return Fixed(value, 2, buffer); }

std::string FormatR(Extended value) {
  NumberText buffer;
  return std::string(FormatR(value, buffer));
}

std::string_view FormatKept(Extended value, int decimals, NumberText& buffer) {
  if (decimals <= 2) return Fixed(value, 2, buffer);
  std::string_view text = Fixed(value, std::min(decimals, 6), buffer);
  const std::size_t shortest = text.find('.') + 3;
  while (text.size() > shortest && text.back() == '0') text.remove_suffix(1);
  return text;
}

std::string FormatKept(Extended value, int decimals) {
  NumberText buffer;
  return std::string(FormatKept(value, decimals, buffer));
}

std::string FormatFineR(Extended value) { return FormatKept(value, 6); }

Extended DecimalValue(std::string_view number) {
  DecimalReader reader;
  for (const char c : number) reader.Take(c);
  return reader.Value();
}

Extended WrittenValue(Extended value, int decimals) {
  NumberText buffer;
  return DecimalValue(FormatKept(value, decimals, buffer));
}

Extended WrittenWhole(Extended value) { return DecimalValue(FormatN(value)); }

std::string FormatI(long long value) { return std::to_string(value); }

std::string FormatN(Extended value) {
  if (std::isnan(value)) return "0";
  // Saturated before the conversion, which would be undefined out of range: from
  // 2^63 - 0.5 on, a magnitude rounds to 2^63 or more.
  const Extended limit = -static_cast<Extended>(std::numeric_limits<long long>::min());
  if (std::fabs(value) >= limit - 0.5L) {
    return FormatI(value < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max());
  }
  const auto magnitude = static_cast<long long>(RoundScaled(std::fabs(value), 1));
  return FormatI(value < 0 ? -magnitude : magnitude);
}

}  // namespace pondra
