#include "model/bezier_dots.h"

namespace pondra {

LatexSlope ArrowheadSlope(const Bezier& curve, const PixelGrid& grid) {
  ScreenPoint from;
  ScreenPoint to;
  if (curve.control == curve.end) {
    // A curve whose control point lies on its end (confirmed without a drag) is straight,
    // and its dots crowd together at the end, too close to look back along.
    from = WorldToScreen(grid, curve.start.x, curve.start.y);
    to = WorldToScreen(grid, curve.end.x, curve.end.y);
  } else if (const BezierDotEnds ends = PlotBezierDots(curve, grid, [](ScreenPoint) {}); ends.referencePlotted) {
    from = ends.reference;
    to = ends.last;
  } else {
    // Too few dots to look back along: the curve ends in the direction from its control
    // point to its end point.
    from = WorldToScreen(grid, curve.control.x, curve.control.y);
    to = WorldToScreen(grid, curve.end.x, curve.end.y);
  }
  return NearestLatexSlope(static_cast<Extended>(to.x - from.x), static_cast<Extended>(from.y - to.y), true);
}

}  // namespace pondra
