#include "model/picture_object.h"

#include <cmath>

namespace pondra {

Extended BezierPointCount(const PictureObject& curve) {
  const Extended polygon =
      Distance(curve.x2 - curve.x, curve.y2 - curve.y) + Distance(curve.x3 - curve.x2, curve.y3 - curve.y2);
  return 4 * std::nearbyint(polygon);
}

}  // namespace pondra
