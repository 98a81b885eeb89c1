#include "model/latex_line.h"

#include <cmath>
#include <cstdlib>

namespace pondra {

Extended LatexLength(const PictureObject& line) {
  const Extended length = std::fabs(line.x2 - line.x);
  return length != 0 ? length : std::fabs(line.y2 - line.y);
}

void EndOnSlope(PictureObject& line, Extended towardX, Extended towardY) {
  if (std::abs(line.slopeX) >= std::abs(line.slopeY)) {
    line.x2 = towardX;
    line.y2 = line.slopeX == 0 ? line.y : line.y + (towardX - line.x) * line.slopeY / line.slopeX;
  } else {
    line.y2 = towardY;
    line.x2 = line.x + (towardY - line.y) * line.slopeX / line.slopeY;
  }
  line.length = LatexLength(line);
}

}  // namespace pondra
