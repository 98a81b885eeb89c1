#pragma once
// The editor's number types and the one rounding rule it uses everywhere.

#include <cmath>
#include <cstdint>
#include <limits>

namespace pondra {

// Picture coordinates, sizes and the settings' reals.
using Extended = long double;

// The nearest whole number of a magnitude below 2^62, a value exactly halfway going to
// the even neighbour: llrint under the default rounding mode, which compilers turn into
// a single instruction where nearbyint is a call into the library.
inline long long RoundHalfEven(Extended value) { return std::llrint(value); }

// The nearest whole number, a value exactly halfway going to the even neighbour; saturated
// to the 16-bit range (NaN gives 0), so that no real ever converts with undefined
// behaviour. Pixels are signed 16-bit numbers.
inline std::int16_t NintInt16(Extended value) {
  constexpr long lowest = std::numeric_limits<std::int16_t>::min();
  constexpr long highest = std::numeric_limits<std::int16_t>::max();
  if (std::isnan(value)) return 0;
  if (value <= lowest) return static_cast<std::int16_t>(lowest);
  if (value >= highest) return static_cast<std::int16_t>(highest);
  return static_cast<std::int16_t>(RoundHalfEven(value));
}

// A whole number as a 16-bit value, saturated.
inline std::int16_t SaturateInt16(long value) {
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value);
}

// The length of the vector (a, b).
inline Extended Distance(Extended a, Extended b) { return std::sqrt(a * a + b * b); }

}  // namespace pondra
