#pragma once
// The dots by which the screen shows a Bezier curve, about one picture unit of its
// control polygon apart, and the arrowhead of a Bezier vector, which points the way the
// curve's last dots run on the screen.

#include <cmath>

#include "model/latex_slopes.h"
#include "model/picture_object.h"
#include "model/view_state.h"

namespace pondra {

// Half the point count beyond which a curve is not plotted more finely: about a hundred
// thousand pixels already fill any drawing area many times over, and a count read from
// a damaged file must not keep the editor plotting for minutes.
inline constexpr Extended kMostBezierHalves = 200000;

struct BezierDotEnds {
  ScreenPoint last;       // the dot at the end of the curve
  ScreenPoint reference;  // a dot a few steps back from it, where the curve has one
  bool referencePlotted = false;
};

// Calls plot(ScreenPoint) for every dot from the start of the curve to its end.
template <typename Plot>
BezierDotEnds PlotBezierDots(const Bezier& curve, const PixelGrid& grid, Plot&& plot) {
  // n is half the point count, so the dots lie about one picture unit of polygon apart.
  Extended n = curve.pointCount / 2;
  if (!std::isfinite(n) || n < 1) n = 1;
  if (n > kMostBezierHalves) n = kMostBezierHalves;

  const Point start = curve.start;
  const Extended bx = 2 * (curve.control.x - start.x);
  const Extended ax = ((curve.end.x - start.x) - bx) / n;
  const Extended by = 2 * (curve.control.y - start.y);
  const Extended ay = ((curve.end.y - start.y) - by) / n;

  BezierDotEnds ends;
  for (long i = 0; i < n + 1; i += 2) {
    const Extended step = static_cast<Extended>(i);
    const Extended dx = (step * ax + bx) / n * step;
    const Extended dy = (step * ay + by) / n * step;
    ends.last = WorldToScreen(grid, start.x + dx, start.y + dy);
    plot(ends.last);
    // A dot a few steps back from the end gives the arrow its direction; the last two
    // dots alone are too close to tell one LaTeX slope from the next.
    if (n - 7 < step && step <= n - 5) {
      ends.reference = ends.last;
      ends.referencePlotted = true;
    }
  }
  return ends;
}

// The LaTeX \vector slope nearest to the direction, in pixels with y upwards, in which
// the curve's dots on the grid reach its end. Only the file needs it: the screen marks
// the head with a ring.
LatexSlope ArrowheadSlope(const Bezier& curve, const PixelGrid& grid);

}  // namespace pondra
