#include "edit/hit_test.h"

#include <algorithm>
#include <cmath>

namespace pondra {
namespace {

// Within the ellipse of half-axes a and b about the centre: a circle where they are equal.
bool Near(Point centre, WorldPoint point, Extended a, Extended b) {
  const Extended dx = point.x - centre.x;
  const Extended dy = point.y - centre.y;
  if (a <= 0 || b <= 0) return dx == 0 && dy == 0;
  return Distance(dx / a, dy / b) <= 1;
}

// A box of negative size (drawn from its upper right corner, or read so) reaches from
// its corner to the left or downwards: its extent is the same either way.
bool InGrownBox(Point corner, Size size, WorldPoint point, const HitTolerance& tolerance) {
  const Extended x = corner.x, y = corner.y, width = size.width, height = size.height;
  return std::min(x, x + width) - tolerance.x <= point.x && point.x <= std::max(x, x + width) + tolerance.x &&
         std::min(y, y + height) - tolerance.y <= point.y && point.y <= std::max(y, y + height) + tolerance.y;
}

// Measured across the line's direction from the line through its start point, vertically
// for flat lines and horizontally for steep ones; along the major axis the point must lie
// strictly between the ends, moved apart by what the pixels add.
bool HitsLine(const Line& line, WorldPoint point, const HitTolerance& tolerance) {
  const Point start = line.start, end = line.end;
  const std::int16_t slopeX = line.anySlope ? NintInt16(end.x - start.x) : line.slopeX;
  const std::int16_t slopeY = line.anySlope ? NintInt16(end.y - start.y) : line.slopeY;
  if (slopeX == 0) {
    return std::fabs(point.x - start.x) <= tolerance.x && std::min(start.y, end.y) - tolerance.growY < point.y &&
           point.y < std::max(start.y, end.y) + tolerance.growY;
  }
  Extended m = static_cast<Extended>(slopeY) / slopeX;
  Extended a1 = start.x, b1 = start.y, a2 = end.x, pa = point.x, pb = point.y;
  Extended across = tolerance.y, along = tolerance.growX;
  if (std::fabs(m) > 1) {
    a1 = start.y;
    b1 = start.x;
    a2 = end.y;
    pa = point.y;
    pb = point.x;
    m = 1 / m;
    across = tolerance.x;
    along = tolerance.growY;
  }
  return std::min(a1, a2) - along < pa && pa < std::max(a1, a2) + along &&
         std::fabs(pb - b1 - m * (pa - a1)) <= across;
}


}  // namespace

HitTolerance ToleranceAt(Extended units, int pixels, const ViewState& view) {
  const Extended x = std::max(units, pixels / view.scaleX);
  const Extended y = std::max(units, pixels / view.scaleY);
  return HitTolerance{x, y, x - units, y - units};
}

bool HitTest(const PictureObject& object, WorldPoint point, const HitTolerance& tolerance) {
  const auto nearPoint = [&](Point at) { return Near(at, point, tolerance.x, tolerance.y); };
  return std::visit(Overloaded{
                        [&](const Text& text) { return nearPoint(text.at); },
                        [&](const Box& box) { return InGrownBox(box.corner, box.size, point, tolerance); },
                        [&](const Line& line) { return HitsLine(line, point, tolerance); },
                        [&](const Circle& circle) {
                          return Near(circle.centre, point, circle.radius + tolerance.growX,
                                      circle.radius + tolerance.growY);
                        },
                        [&](const Oval& oval) { return InGrownBox(oval.corner, oval.size, point, tolerance); },
                        [](const Verbatim&) { return false; },
                        [&](const Put& put) { return nearPoint(put.at); },
                        [&](const Bezier& curve) { return nearPoint(curve.start) || nearPoint(curve.end); },
                    },
                    object.shape);
}

bool InsideArea(const PictureObject& object, const Rectangle& area) {
  return std::visit(Overloaded{
                        [&](const Text& text) { return area.Holds(text.at); },
                        [&](const Box& box) { return area.Holds(Rectangle::Spanned(box.corner, box.size)); },
                        [&](const Line& line) { return area.Holds(line.start) && area.Holds(line.end); },
                        [&](const Circle& circle) {
                          const Point c = circle.centre;
                          const Extended r = circle.radius;
                          return area.low.x <= c.x - r && c.x + r <= area.high.x && area.low.y <= c.y - r &&
                                 c.y + r <= area.high.y;
                        },
                        [&](const Oval& oval) { return area.Holds(Rectangle::Spanned(oval.corner, oval.size)); },
                        [](const Verbatim&) { return false; },
                        [&](const Put& put) { return area.Holds(put.at); },
                        [&](const Bezier& curve) { return area.Holds(curve.start) && area.Holds(curve.end); },
                    },
                    object.shape);
}

}  // namespace pondra
