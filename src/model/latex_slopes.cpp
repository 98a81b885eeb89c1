/*
 * Builds LaTeX's slope tables once, each pair with its angle. Nearest folds a direction into the
 * first quadrant, picks the pair nearest in angle, and gives it the direction's signs.
 */
#include "model/latex_slopes.h"

#include <cmath>

namespace pondra {
namespace {

constexpr Extended kDegreesPerRadian = 180.0L / 3.141592653589793238462643383279502884L;

template <std::size_t N>
std::array<SlopeEntry, N> WithAngles(const std::array<std::array<std::int16_t, 2>, N>& pairs) {
  std::array<SlopeEntry, N> entries{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto [x, y] = pairs[i];
    // A pair with x 0 is vertical: it is set to 90 degrees without dividing.
    const Extended angle = x == 0 ? 90.0L : std::atan(static_cast<Extended>(y) / x) * kDegreesPerRadian;
    entries[i] = SlopeEntry{x, y, angle};
  }
  return entries;
}

template <std::size_t N>
LatexSlope Nearest(const std::array<SlopeEntry, N>& table, Extended dx, Extended dy) {
  // dx is never 0 here, because NearestLatexSlope answers that case first.
  const Extended angle = std::atan(std::fabs(dy) / std::fabs(dx)) * kDegreesPerRadian;
  const SlopeEntry* best = &table[0];
  Extended bestDifference = 180;
  for (const SlopeEntry& entry : table) {
    const Extended difference = std::fabs(angle - entry.angle);
    // The test is strictly greater, so on a tie the earlier entry stays.
    if (bestDifference > difference) {
      best = &entry;
      bestDifference = difference;
    }
  }
  // For dx 3 and dy -1, the angle 18.43 matches (3,1) exactly, and dy's sign makes it (3,-1).
  return LatexSlope{static_cast<std::int16_t>(dx < 0 ? -best->x : best->x),
                    static_cast<std::int16_t>(dy < 0 ? -best->y : best->y)};
}

}  // namespace

const std::array<SlopeEntry, 25>& LineSlopes() {
  // The table is built on the first call, and every later call returns the same one.
  static const std::array<SlopeEntry, 25> table = WithAngles<25>({{
      {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 3}, {2, 5}, {3, 1}, {3, 2},
      {3, 4}, {3, 5}, {4, 1}, {4, 3}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 6}, {6, 1}, {6, 5},
  }});
  return table;
}

const std::array<SlopeEntry, 13>& VectorSlopes() {
  static const std::array<SlopeEntry, 13> table = WithAngles<13>({{
      {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 4}, {4, 1}, {4, 3},
  }});
  return table;
}

LatexSlope NearestLatexSlope(Extended dx, Extended dy, bool isVector) {
  // A zero direction (0,0) comes out as (0,1).
  if (dx == 0) return LatexSlope{0, static_cast<std::int16_t>(dy < 0 ? -1 : 1)};
  return isVector ? Nearest(VectorSlopes(), dx, dy) : Nearest(LineSlopes(), dx, dy);
}

}  // namespace pondra
