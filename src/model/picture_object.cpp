#include "model/picture_object.h"

#include <cmath>

namespace pondra {

void MoveObject(PictureObject& object, Extended dx, Extended dy) {
  object.decimals = 0;
  object.x += dx;
  object.y += dy;
  switch (object.kind) {
    case ObjectKind::Line:
    case ObjectKind::Vector:
      object.x2 += dx;
      object.y2 += dy;
      break;
    case ObjectKind::Oval:
      object.cornerX += dx;
      object.cornerY += dy;
      break;
    case ObjectKind::Bezier:
    case ObjectKind::BezierVector:
      object.x2 += dx;
      object.y2 += dy;
      object.x3 += dx;
      object.y3 += dy;
      break;
    default:
      break;
  }
}

Extended BezierPointCount(const PictureObject& curve) {
  const Extended polygon =
      Distance(curve.x2 - curve.x, curve.y2 - curve.y) + Distance(curve.x3 - curve.x2, curve.y3 - curve.y2);
  return 4 * std::nearbyint(polygon);
}

}  // namespace pondra
