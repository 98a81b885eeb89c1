#include "edit/hit_test.h"

#include <algorithm>
#include <cmath>

namespace pondra {
namespace {

// Within the ellipse of half-axes a and b about (x, y): a circle where they are equal.
bool Near(Extended x, Extended y, WorldPoint point, Extended a, Extended b) {
  const Extended dx = point.x - x;
  const Extended dy = point.y - y;
  if (a <= 0 || b <= 0) return dx == 0 && dy == 0;
  return Distance(dx / a, dy / b) <= 1;
}

// A box of negative size (drawn from its upper right corner, or read so) reaches from
// its corner to the left or downwards: its extent is the same either way.
bool InGrownBox(Extended x, Extended y, Extended width, Extended height, WorldPoint point,
                const HitTolerance& tolerance) {
  return std::min(x, x + width) - tolerance.x <= point.x && point.x <= std::max(x, x + width) + tolerance.x &&
         std::min(y, y + height) - tolerance.y <= point.y && point.y <= std::max(y, y + height) + tolerance.y;
}

// Measured across the line's direction from the line through its start point, vertically
// for flat lines and horizontally for steep ones; along the major axis the point must lie
// strictly between the ends, moved apart by what the pixels add.
bool HitsLine(const PictureObject& line, WorldPoint point, const HitTolerance& tolerance) {
  const std::int16_t slopeX = line.anySlope ? NintInt16(line.x2 - line.x) : line.slopeX;
  const std::int16_t slopeY = line.anySlope ? NintInt16(line.y2 - line.y) : line.slopeY;
  if (slopeX == 0) {
    return std::fabs(point.x - line.x) <= tolerance.x && std::min(line.y, line.y2) - tolerance.growY < point.y &&
           point.y < std::max(line.y, line.y2) + tolerance.growY;
  }
  Extended m = static_cast<Extended>(slopeY) / slopeX;
  Extended a1 = line.x, b1 = line.y, a2 = line.x2, pa = point.x, pb = point.y;
  Extended across = tolerance.y, along = tolerance.growX;
  if (std::fabs(m) > 1) {
    a1 = line.y;
    b1 = line.x;
    a2 = line.y2;
    pa = point.y;
    pb = point.x;
    m = 1 / m;
    across = tolerance.x;
    along = tolerance.growY;
  }
  return std::min(a1, a2) - along < pa && pa < std::max(a1, a2) + along &&
         std::fabs(pb - b1 - m * (pa - a1)) <= across;
}

bool PointInside(Extended x, Extended y, const PictureRectangle& area) {
  return area.left <= x && x <= area.right && area.bottom <= y && y <= area.top;
}

bool BoxInside(Extended x, Extended y, Extended width, Extended height, const PictureRectangle& area) {
  return area.left <= std::min(x, x + width) && std::max(x, x + width) <= area.right &&
         area.bottom <= std::min(y, y + height) && std::max(y, y + height) <= area.top;
}

}  // namespace

HitTolerance ToleranceAt(Extended units, int pixels, const ViewState& view) {
  const Extended x = std::max(units, pixels / view.scaleX);
  const Extended y = std::max(units, pixels / view.scaleY);
  return HitTolerance{x, y, x - units, y - units};
}

bool HitTest(const PictureObject& object, WorldPoint point, const HitTolerance& tolerance) {
  switch (object.kind) {
    case ObjectKind::Text:
    case ObjectKind::Put:
      return Near(object.x, object.y, point, tolerance.x, tolerance.y);
    case ObjectKind::Box:
      return InGrownBox(object.x, object.y, object.x2, object.y2, point, tolerance);
    case ObjectKind::Line:
    case ObjectKind::Vector:
      return HitsLine(object, point, tolerance);
    case ObjectKind::Circle:
      return Near(object.x, object.y, point, object.radius + tolerance.growX, object.radius + tolerance.growY);
    case ObjectKind::Oval:
      return InGrownBox(object.cornerX, object.cornerY, object.x2, object.y2, point, tolerance);
    case ObjectKind::Bezier:
    case ObjectKind::BezierVector:
      return Near(object.x, object.y, point, tolerance.x, tolerance.y) ||
             Near(object.x3, object.y3, point, tolerance.x, tolerance.y);
    case ObjectKind::Verbatim:
      return false;
  }
  return false;
}

bool InsideArea(const PictureObject& object, const PictureRectangle& area) {
  switch (object.kind) {
    case ObjectKind::Text:
    case ObjectKind::Put:
      return PointInside(object.x, object.y, area);
    case ObjectKind::Box:
      return BoxInside(object.x, object.y, object.x2, object.y2, area);
    case ObjectKind::Line:
    case ObjectKind::Vector:
      return PointInside(object.x, object.y, area) && PointInside(object.x2, object.y2, area);
    case ObjectKind::Circle:
      return area.left <= object.x - object.radius && object.x + object.radius <= area.right &&
             area.bottom <= object.y - object.radius && object.y + object.radius <= area.top;
    case ObjectKind::Oval:
      return BoxInside(object.cornerX, object.cornerY, object.x2, object.y2, area);
    case ObjectKind::Bezier:
    case ObjectKind::BezierVector:
      return PointInside(object.x, object.y, area) && PointInside(object.x3, object.y3, area);
    case ObjectKind::Verbatim:
      return false;
  }
  return false;
}

}  // namespace pondra
