#pragma once
// A drawing of many mixed objects, the same on every machine for the same seed: 40 %
// free-slope lines 5 to 100 units long, 15 % each framed boxes with a text, texts,
// circles 4 to 60 units across and Bezier curves spanning up to 20 units, over an area
// of 200 x 200 units (in emTeX mode, 20 000 objects take some 109 000 \emline lines). Its
// coordinates have two decimals, so that the file gives them back exactly. The tests
// and the benchmarks measure how large a picture TeX can take with it.

#include <cmath>
#include <random>

#include "model/picture_object.h"

namespace pondra::testing {

inline void AppendMixedDrawing(ObjectList& objects, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> hundredths(0, 20000);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto coordinate = [&] { return hundredths(random) / 100.0L; };
  const auto twoDecimals = [](long double value) { return std::nearbyint(value * 100) / 100; };
  for (int i = 0; i < count; ++i) {
    const int kind = percent(random);
    const Point at{coordinate(), coordinate()};
    const auto shape = [&]() -> Shape {
      if (kind < 40) {
        const long double length = 5 + 95 * unit(random);
        const long double angle = 2 * 3.14159265358979323846L * unit(random);
        const Point end{twoDecimals(at.x + length * std::cos(angle)), twoDecimals(at.y + length * std::sin(angle))};
        return Line{.start = at, .end = end, .anySlope = true};
      }
      if (kind < 55) {
        const Size size{twoDecimals(5 + 25 * unit(random)), twoDecimals(5 + 10 * unit(random))};
        return Box{.corner = at, .size = size, .text = "box", .justification = "cc"};
      }
      if (kind < 70) return Text{.at = at, .text = "label", .justification = "lb"};
      if (kind < 85) return Circle{.centre = at, .radius = twoDecimals((4 + 56 * unit(random)) / 2)};
      const auto near = [&](long double from) { return twoDecimals(from - 10 + 20 * unit(random)); };
      Bezier curve{.start = at};
      curve.control.x = near(at.x);
      curve.control.y = near(at.y);
      curve.end.x = near(at.x);
      curve.end.y = near(at.y);
      curve.pointCount = BezierPointCount(curve);
      return curve;
    };
    objects.push_back(PictureObject{.shape = shape()});
  }
}

}  // namespace pondra::testing
