#include "files/number_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace pondra {

namespace {

std::string Fixed(Extended value, int decimals) {
  // Every file must read back, so what is no number becomes zero. Magnitudes beyond any
  // drawing (an infinity, or a number of thousands of digits read from a damaged file)
  // are written as the largest coordinate, so that a curve of such a size cannot swell
  // a file to gigabytes.
  if (std::isnan(value)) value = 0;
  if (std::fabs(value) > kLargestWrittenCoordinate) {
    value = value < 0 ? -kLargestWrittenCoordinate : kLargestWrittenCoordinate;
  }
  // The C library rounds the exact binary value correctly.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
  std::string text = buffer;
  // A tiny negative value would otherwise carry a minus sign in front of nothing.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

std::string FormatR(Extended value) { return Fixed(value, 2); }

std::string FormatFineR(Extended value) {
  std::string text = Fixed(value, 6);
  const std::size_t shortest = text.find('.') + 3;
  while (text.size() > shortest && text.back() == '0') text.pop_back();
  return text;
}

std::string FormatI(long long value) { return std::to_string(value); }

std::string FormatN(Extended value) {
  if (std::isnan(value)) return "0";
  // nearbyint keeps halves going to the even neighbour; the comparisons against 2^63
  // saturate before the conversion, which would be undefined out of range.
  const Extended rounded = std::nearbyint(value);
  const Extended limit = -static_cast<Extended>(std::numeric_limits<long long>::min());
  if (rounded >= limit) return FormatI(std::numeric_limits<long long>::max());
  if (rounded <= -limit) return FormatI(std::numeric_limits<long long>::min());
  return FormatI(static_cast<long long>(rounded));
}

}  // namespace pondra
