#include "model/bezier_dots.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

Bezier Vector(Point start, Point control, Point end, Extended pointCount) {
  return Bezier{.start = start, .control = control, .end = end, .pointCount = pointCount, .arrow = true};
}

// The start-up view of the 640x480 screen: 3 pixels a unit, the origin at row 477.
const PixelGrid kGrid = FileGrid();

// A curve that hooks back at its end, so that every dot near the end, and the tangent,
// points another way: only the dot at t = 0.85 (i = 34 of n = 40) gives the slope.
TEST(BezierDotsTest, AnArrowheadFollowsTheDotsAFewStepsBeforeTheEnd) {
  // From the dot (181, 329) to the end (180, 327); the dots at t = 0.9 and 0.95 would
  // give (-2, 1) and (-1, 0), the control point (-1, 0).
  Bezier curve = Vector({20, 20}, {65, 50}, {60, 50}, 80);
  EXPECT_EQ(ArrowheadSlope(curve, kGrid), (LatexSlope{-1, 2}));
  // The end moved down: from (181, 340) to (180, 342).
  curve.end.y = 45;
  EXPECT_EQ(ArrowheadSlope(curve, kGrid), (LatexSlope{-1, -2}));
}

// Below ten points no dot lies far enough back from the end; the arrow then follows the
// control point to the end point, (40, 0) here, and not the dot before the last, which
// for 8 points is (30, 50) and would give (3, 1).
TEST(BezierDotsTest, AnArrowheadOfFewPointsPointsFromControlToEnd) {
  for (const Extended pointCount : {0.0L, 8.0L, 9.99L}) {
    EXPECT_EQ(ArrowheadSlope(Vector({20, 20}, {20, 60}, {60, 60}, pointCount), kGrid), (LatexSlope{1, 0}))
        << static_cast<double>(pointCount);
  }
}

// Confirmed without a drag, the control point lies on the end and the dots crowd there:
// the arrow runs from the start to the end, (30, 10) here.
TEST(BezierDotsTest, AStraightCurvePointsFromItsStartToItsEnd) {
  EXPECT_EQ(ArrowheadSlope(Vector({10, 10}, {40, 20}, {40, 20}, 128), kGrid), (LatexSlope{3, 1}));
}

// The dots land on other pixels at another zoom, and with them the direction.
TEST(BezierDotsTest, TheDotsFallOnTheGridsPixels) {
  const Bezier curve = Vector({0, 0}, {10, 0}, {10, 10}, 20);
  std::vector<ScreenPoint> dots;
  PlotBezierDots(curve, kGrid, [&](ScreenPoint dot) { dots.push_back(dot); });
  // B(t) = (20t - 10t², 10t²) at t = 0, 0.2, ..., 1, three pixels a unit up from row 477.
  EXPECT_EQ(dots, (std::vector<ScreenPoint>{{0, 477}, {11, 476}, {19, 472}, {25, 466}, {29, 458}, {30, 447}}));
}

}  // namespace
}  // namespace pondra
