#pragma once
// The few directions LaTeX's \line and \vector accept, and the nearest one to any
// direction.

#include <array>
#include <cstdint>

#include "model/numbers.h"

namespace pondra {

struct SlopeEntry {
  std::int16_t x = 0;
  std::int16_t y = 0;
  Extended angle = 0;  // atan(y / x) in degrees, 90 for x = 0
};

struct LatexSlope {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const LatexSlope&) const = default;
};

// Every pair of non-negative numbers without common divisor up to 6 (lines) or 4
// (vectors), in the order they are searched.
const std::array<SlopeEntry, 25>& LineSlopes();
const std::array<SlopeEntry, 13>& VectorSlopes();

// The slope pair nearest in angle to (dx, dy), with the signs of dx and dy; a vertical
// direction (dx exactly 0) gives (0, ±1) without a search. On a tie the earlier entry
// wins.
LatexSlope NearestLatexSlope(Extended dx, Extended dy, bool isVector);

}  // namespace pondra
