#include "latex/curve_output.h"

#include <cmath>
#include <string>

#include "model/number_format.h"

namespace pondra {
namespace {

constexpr Extended kTwoPi = 6.283185307179586476925286766559005768L;
// LaTeX's \circle has no larger sizes; from this radius on a circle is a polygon.
constexpr Extended kCircleLimit = 7.0L;
constexpr Extended kDefaultQuality = 2.0L;
// However large a radius, point count or Quality a file holds, one curve gets at most
// this many samples, so that every save ends in bounded time and size. Normal values
// stay far below it.
constexpr Extended kMostSamples = 100000.0L;

}  // namespace

Extended UsableQuality(const Document& document) {
  const Extended quality = document.Quality;
  return quality > 0 && std::isfinite(quality) ? quality : kDefaultQuality;
}

void WriteCircle(SegmentWriter& writer, const Circle& circle, int decimals, Point origin) {
  const Extended x = circle.centre.x - origin.x;
  const Extended y = circle.centre.y - origin.y;
  const Extended r = circle.radius;
  const std::string centre = Join(FormatKept(x, decimals), ",", FormatKept(y, decimals));
  const std::string diameter = FormatKept(2 * r, decimals);
  // pict2e draws circles of any size.
  if (circle.filled || r < kCircleLimit || writer.document.Mode == OutputMode::Pict2e) {
    writer.out.WriteLine(Join("\\put(", centre, "){\\circle", circle.filled ? "*" : "", "{", diameter, "}}"));
    return;
  }
  writer.out.WriteLine(Join("%\\circle(", centre, "){", diameter, "}"));
  Extended dt = kTwoPi / ((r / 4 + 12) * UsableQuality(writer.document));
  if (dt < kTwoPi / kMostSamples) dt = kTwoPi / kMostSamples;
  // From the top clockwise. A radius that is no number gives a step that is none
  // either, and then no sample: the comparison below is false at once.
  writer.curX = x;
  writer.curY = y + r;
  for (Extended t = dt; t < kTwoPi; t += dt) {
    PolylineStep(writer, t, x + r * std::sin(t), y + r * std::cos(t), dt);
  }
  WriteSegment(writer, x, y + r);
  writer.out.WriteLine("%\\end");
}

void WriteBezierApproximation(SegmentWriter& writer, const Bezier& curve, Point origin) {
  const Extended x0 = curve.start.x - origin.x;
  const Extended y0 = curve.start.y - origin.y;
  const Extended x1 = curve.control.x - origin.x;
  const Extended y1 = curve.control.y - origin.y;
  const Extended x2 = curve.end.x - origin.x;
  const Extended y2 = curve.end.y - origin.y;
  // A point count that is no number counts as the fewest points, like any below 2.
  Extended n = curve.pointCount / 2;
  if (!(n >= 1)) n = 1;
  const Extended m = n + 1;
  const Extended ax = 2 * (x1 - x0);
  const Extended ay = 2 * (y1 - y0);
  const Extended bx = ((x2 - x0) - ax) / n;
  const Extended by = ((y2 - y0) - ay) / n;
  Extended step = std::sqrt(m) / UsableQuality(writer.document);
  if (step < 5.0L) step = 5.0L;
  if (step < m / kMostSamples) step = m / kMostSamples;
  writer.curX = x0;
  writer.curY = y0;
  // An infinite count makes m and the step infinite: no sample, only the closing edge.
  for (Extended t = step; t < m; t += step) {
    PolylineStep(writer, t, x0 + (t * bx + ax) * t / n, y0 + (t * by + ay) * t / n, step);
  }
  WriteSegment(writer, x2, y2);
}

}  // namespace pondra
