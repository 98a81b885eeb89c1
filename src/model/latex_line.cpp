/*
 * Keeps a LaTeX line's end and length consistent with its slope pair.
 */
#include "model/latex_line.h"

#include <cmath>
#include <cstdlib>

namespace pondra {

Extended LatexLength(const Line& line) {
  const Extended length = std::fabs(line.end.x - line.start.x);
  return length != 0 ? length : std::fabs(line.end.y - line.start.y);
}

void EndOnSlope(Line& line, Point toward) {
  const Point start = line.start;
  // Slope (1,2) from (0,0) toward (5,3) is steep, so the end is (1.5,3) and the length 1.5.
  if (std::abs(line.slopeX) >= std::abs(line.slopeY)) {
    line.end.x = toward.x;
    // Here slopeX 0 means both are 0.
    line.end.y = line.slopeX == 0 ? start.y : start.y + (toward.x - start.x) * line.slopeY / line.slopeX;
  } else {
    line.end.y = toward.y;
    line.end.x = start.x + (toward.y - start.y) * line.slopeX / line.slopeY;
  }
  line.length = LatexLength(line);
}

}  // namespace pondra
